#pragma once

#include <QUrl>

#include "engine/scene_component.h"

/// Shows the back end's add-money page in a web view that fills this component's item.
///
/// The page sends a message by navigating to a path that ends in "message/" and the message.
class PaytmController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// What a page that could not be loaded says.
    Q_PROPERTY(QString failureText READ FailureText NOTIFY stepChanged)
    Q_PROPERTY(QString failureHint READ FailureHint NOTIFY stepChanged)

public:
    void opnePaytm(const QString& coupneCode, int couponAmount);
    /// Without a coupon, whatever the code.
    Q_INVOKABLE void Action_OpenPaytm(const QString& /*coupneCode*/) { opnePaytm({}, -1); }
    Q_INVOKABLE void Action_OpenPaytmForOffer(const QString& CoupneCode, int couponAmount) {
        opnePaytm(CoupneCode, couponAmount);
    }

    Q_INVOKABLE void OnNavigation(const QUrl& url);
    /// A load that starts once the first page has loaded is a step of the payment, whose outcome is unknown until the
    /// page ends. `page` is the item that shows the view, for a closed one may still be loading.
    Q_INVOKABLE void OnLoad(QQuickItem* page, bool started, bool succeeded);
    /// Money may have arrived however the page ends, so this also asks for the profile.
    Q_INVOKABLE void Close();

    static QString PageUrl(const QString& couponCode, int couponAmount);
    QString FailureText() const;
    QString FailureHint() const;

    static inline QPointer<PaytmController> Instance;

Q_SIGNALS:
    void stepChanged();

protected:
    void Awake() override;

private:
    void SetStepUnderWay(bool isUnderWay);

    /// Null while no page is open.
    QPointer<QQuickItem> _webView;
    bool _hasLoaded = false;
    bool _isStepUnderWay = false;
};
