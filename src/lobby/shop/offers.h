/*
 * Declares the page that lists offers and coupons, and the record component that draws one of its
 * rows. The page owns the row data and hands a row to a record through Bind, while clicks come
 * back to the page as an index into that data. Requests are tied to an object that is replaced
 * when the page is disabled, so a late reply does not reach a closed page.
 */
#pragma once

#include <QQmlComponent>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "foundation/kit/long_list.h"

class MyNotificationRecords;

/// The back end's table offers and add-money coupons.
class NotificationScreen : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* noDataObj MEMBER NoDataObj REQUIRED)
    Q_PROPERTY(QQuickItem* canvas MEMBER Canvas REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* defaultObj MEMBER defaultObj REQUIRED)

public:
    /// An empty `title` or `section_type` means something else than a missing one.
    struct NotificationDetail {
        QString _id;
        std::optional<QString> title;
        QString description;
        QString offer_type;
        // Passed to the online stake screen when an offer is opened.
        int lower_limit = 0;
        int max_rainge = 0;
        /// "offer" or "coupon".
        std::optional<QString> section_type;
        // Goes with coupon_value to the payment page when a coupon is opened.
        QString coupon_code;
        int coupon_value = 0;
        QString coupon_title;

        JSON_FIELDS(_id, title, description, offer_type, lower_limit, max_rainge, section_type, coupon_code,
                    coupon_value, coupon_title)
        ROW_NEEDS(description, section_type)
    };

    Q_INVOKABLE void onShow();
    Routine setData();
    // Binds the rows already held once more, without a request, and clears the failure flag on the
    // way.
    void setNotificationData();
    // Takes an index into the rows last shown. One out of range is ignored, as is a row that is
    // neither an offer nor a coupon.
    void Action_Notification_Open(int OfferIndex);

    QQuickItem* NoDataObj = nullptr;
    QQuickItem* Canvas = nullptr;
    QQuickItem* container = nullptr;
    QQmlComponent* defaultObj = nullptr;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override { _visit = std::make_unique<QObject>(); }

private:
    void Replace(std::vector<NotificationDetail> rows);
    void Fail();

    /// The rows, with their records' components and the records.
    RowsOf<MyNotificationRecords, NotificationDetail> NotificationElements;
    /// Ends when the page closes, and with it the load that the page waits for.
    std::unique_ptr<QObject> _visit = std::make_unique<QObject>();
};

class MyNotificationRecords : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textTitle MEMBER textTitle REQUIRED)
    Q_PROPERTY(QQuickItem* textDetail MEMBER textDetail REQUIRED)
    Q_PROPERTY(QQuickItem* btnView MEMBER btnView REQUIRED)
    Q_PROPERTY(bool isCoupon MEMBER _isCoupon NOTIFY bound)

public:
    void Bind(const NotificationScreen::NotificationDetail& data);

    QQuickItem* textTitle = nullptr;
    QQuickItem* textDetail = nullptr;
    QQuickItem* btnView = nullptr;

Q_SIGNALS:
    void bound();

private:
    bool _isCoupon = false;
    // Where the template placed the detail text. It is empty until the first Bind, which must save
    // it before moving the text.
    std::optional<QPointF> _detailPosition;
};
