/*
 * Loads the offers and coupons from the back end and shows them as rows, either when the page
 * opens or when the app regains focus with the page visible. A load ends in Replace with the new
 * rows or in Fail, which empties the list and flags the failure. Clicking a row leads to the
 * online stake screen for an offer or to the payment page for a coupon.
 */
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
    // The page may have been hidden during the frame's wait, and then neither the overlay nor the
    // request is wanted.
    if (!Canvas->isVisible()) co_return;
    Loading::ShowLeavable("Loading..");
    RestClient::Get(
        _visit.get(), "offer/offer_history",
        [this](const BaseResponse<>& reply) {
            Loading::Hide();
            // A status other than 1 and rows that cannot be read both end up as nullopt, and so
            // share one failure path.
            const auto rows = reply.status == 1
                                  ? ReadRows<NotificationDetail>(reply.data, Order::AsReceived, "offer/offer_history")
                                  : std::nullopt;
            if (!rows) return Fail();
            // The server has counted the offers as read.
            RequestProfile();
            Replace(std::move(*rows));
        },
        [this](const QString& error) {
            Loading::Hide();
            Fail();
            Toast::ShowError(error);
        });
}

void NotificationScreen::Replace(std::vector<NotificationDetail> rows) {
    NoDataObj->setVisible(rows.empty());
    NoDataObj->setProperty("failed", false);
    NotificationElements.Show(container, defaultObj, std::move(rows),
                              [this](MyNotificationRecords& record, const NotificationDetail& row, int i) {
                                  // Records are reused, so the handler of an earlier binding has
                                  // to go first, or one click would open several offers.
                                  RemoveClickHandlers(record.btnView, this);
                                  OnClick(record.btnView, this, [this, i] { Action_Notification_Open(i); });
                                  record.Bind(row);
                              });
}

void NotificationScreen::Fail() {
    // Offers of an earlier load may have ended since, so none stay to be taken up.
    Replace({});
    // Set after Replace, which resets the flag to false. An empty list thus reads as "no offers"
    // after a good load and as a failure here.
    NoDataObj->setProperty("failed", true);
}

void NotificationScreen::setNotificationData() { Replace(NotificationElements.Records()); }

void NotificationScreen::Action_Notification_Open(int OfferIndex) {
    const auto& rows = NotificationElements.Records();
    // The handler holds an index, not a row, and the list may have become shorter since it was
    // bound.
    if (OfferIndex < 0 || OfferIndex >= std::ssize(rows)) return;
    const NotificationDetail& row = rows[size_t(OfferIndex)];
    if (row.section_type == "offer") UIPlayOnline::Instance->onShowForOffer(row.lower_limit, true);
    if (row.section_type == "coupon") PaytmController::Instance->opnePaytm(row.coupon_code, row.coupon_value);
}

void MyNotificationRecords::Bind(const NotificationScreen::NotificationDetail& data) {
    _isCoupon = data.section_type == "coupon";
    if (data.section_type == "offer") SetText(textTitle, data.title.value_or(""));
    if (_isCoupon) SetText(textTitle, data.coupon_title);
    SetText(textDetail, data.description);
    btnView->setVisible(data.section_type != "");
    // A row is reused for other offers, so it starts from how its template made it.
    if (!_detailPosition) _detailPosition = textDetail->position();
    // A missing title compares unequal to "", so its text item stays visible, while an empty one
    // hides the item and moves the detail text to (85, 0).
    textTitle->setVisible(data.title != "");
    if (data.title == "") {
        SetLocalPosition(textDetail, {85, 0});
    } else {
        textDetail->setPosition(*_detailPosition);
    }
    Q_EMIT bound();
}
