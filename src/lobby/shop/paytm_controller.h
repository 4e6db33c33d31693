#pragma once

#include <QUrl>

#include "engine/scene_component.h"

/// Shows the back end's add-money page in a web view that fills this component's item.
///
/// The page sends a message by navigating to a path that ends in "message/" and the message.
class PaytmController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void opnePaytm(const QString& coupneCode, int couponAmount);
    /// Without a coupon, whatever the code.
    Q_INVOKABLE void Action_OpenPaytm(const QString& /*coupneCode*/) { opnePaytm({}, -1); }
    Q_INVOKABLE void Action_OpenPaytmForOffer(const QString& CoupneCode, int couponAmount) {
        opnePaytm(CoupneCode, couponAmount);
    }

    Q_INVOKABLE void OnNavigation(const QUrl& url);
    /// Money may have arrived however the page ends, so this also asks for the profile.
    Q_INVOKABLE void Close();

    static QString PageUrl(const QString& couponCode, int couponAmount);

    static inline QPointer<PaytmController> Instance;

protected:
    void Awake() override;

private:
    /// Null while no page is open.
    QPointer<QQuickItem> _webView;
};
