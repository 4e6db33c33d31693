#include "lobby/shop/offers.h"

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/kit/ui_kit.h"
#include "lobby/dashboard.h"
#include "lobby/play/stake_pickers.h"
#include "lobby/shop/paytm_controller.h"
#include "platform/rest_client.h"

void NotificationScreen::onShow() {
    ShowPanel(Canvas);
    setData();
}

void NotificationScreen::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && Canvas->isVisible()) setData();
}

Routine NotificationScreen::setData() {
    co_await NextFrame();
    Loading::Show("Loading..");
    RestClient::Get<std::vector<NotificationDetail>>(
        this, "offer/offer_history",
        [this](const auto& reply) {
            Loading::Hide();
            if (reply.status != 1) return NoDataObj->setVisible(true);
            // The server has counted the offers as read.
            RequestProfile();
            Replace(reply.data);
        },
        [this](const QString& error) {
            Loading::Hide();
            NoDataObj->setVisible(lstOfNotificationDetail.empty());
            Toast::ShowError(error);
        });
}

void NotificationScreen::Replace(const std::vector<NotificationDetail>& rows) {
    for (QQuickItem* row : std::exchange(lstOfNotificationRecordObj, {})) DestroyImmediate(row);
    NotificationElements.clear();
    lstOfNotificationDetail = rows;
    NoDataObj->setVisible(rows.empty());
    setNotificationData();
}

void NotificationScreen::setNotificationData() {
    for (int i = 0; i < std::ssize(lstOfNotificationDetail); ++i) {
        auto* record = Instantiate<MyNotificationRecords>(defaultObj, container);
        NotificationElements << record;
        lstOfNotificationRecordObj << record->item();
        OnClick(record->btnView, this, [this, i] { Action_Notification_Open(i); });
        record->Bind(lstOfNotificationDetail[i]);
    }
}

void NotificationScreen::Action_Notification_Open(int OfferIndex) {
    const NotificationDetail& row = lstOfNotificationDetail.at(OfferIndex);
    if (row.section_type == "offer") UIPlayOnline::Instance->onShowForOffer(row.lower_limit, true);
    if (row.section_type == "coupon") PaytmController::Instance->opnePaytm(row.coupon_code, row.coupon_value);
}

void MyNotificationRecords::Bind(const NotificationScreen::NotificationDetail& data) {
    _isCoupon = data.section_type == "coupon";
    if (data.section_type == "offer") SetText(textTitle, data.title.value_or(""));
    if (_isCoupon) SetText(textTitle, data.coupon_title);
    SetText(textDetail, data.description);
    btnView->setVisible(data.section_type != "");
    if (data.title == "") {
        textTitle->setVisible(false);
        SetLocalPosition(textDetail, {85, 0});
    }
    Q_EMIT bound();
}
