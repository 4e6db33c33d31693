/*
 * Lets the player step through stakes, then joins a public table or creates a private one. Showing
 * a picker resets it to the first row; Ludo then loads its rows from the back end, while Rummy
 * builds them on the spot. `OnAmountSelect` follows a change of row and sets the `_fee` that the
 * checks and joins use. `PlayNowClick` tests the wallet and the region before it branches on the
 * public flag.
 */
#include "lobby/play/stake_pickers.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/profile_data.h"
#include "foundation/profile/region_check.h"
#include "lobby/play/private_tables.h"
#include "platform/rest_client.h"
#include "state/game_data.h"

void StakePicker::onShow(bool isPublic) {
    _isPublicTable = isPublic;
    _amountIndex = 0;
    Q_EMIT changed();
    ShowPanel(Canvas);
}

void StakePicker::Step(int by) {
    // Without rows the upper bound below would be -1, under the lower bound of 0, which
    // `std::clamp` does not allow. With ten rows, a step up from index 9 stays at 9.
    if (!HasRow()) return;
    _amountIndex = std::clamp<int>(_amountIndex + by, 0, lstOfCreateRoomDetail.size() - 1);
    OnAmountSelect();
}

void StakePicker::OnAmountSelect() {
    ButtonPlus->setEnabled(_amountIndex + 1 < std::ssize(lstOfCreateRoomDetail));
    ButtonMinus->setEnabled(_amountIndex > 0);
    // Without a row `_fee` keeps its old value; `PlayNowClick` returns early in that case, so the
    // old fee is not played.
    if (HasRow()) _fee = Row().room_fee;
    Q_EMIT changed();
}

void StakePicker::reactiveDetailObj() {
    DetailObj->setVisible(false);
    DetailObj->setVisible(true);
}

void StakePicker::PlayNowClick() {
    if (!HasRow()) return;
    if (!ProfileData::Initialized) return Toast::ShowError("Some thing went wrong! Try again.");
    // This must come before the joins, since the Ludo version also copies the player count that
    // they use.
    if (!CheckWallet()) return;
    RegionCheck::WhenOpen(this, _fee > 0, [this] { _isPublicTable ? publicRoomJoin() : privateRoomJoin(); });
}

void UIPlayOnline::onShow(bool isPublic) {
    Scenes::Prepare("Ludo");
    // The base stores the public flag, which `setData` reads for its buttons and its request.
    StakePicker::onShow(isPublic);
    SetOn(blueToggle, true);
    GameData::SelectedColor = Ludo::Data::Color::Blue;
    setData();
}

void UIPlayOnline::onShowForOffer(int minRange, bool isPublic) {
    // Set before `onShow`, because the redraw after the load uses it up.
    offerRange = minRange;
    onShow(isPublic);
}

Routine UIPlayOnline::setData() {
    Log::Error(Format("setData >>>>> {0}", _isPublicTable ? "True" : "False"));
    ButtonWaitingRoom->setVisible(_isPublicTable);
    noTables->setVisible(false);
    co_await NextFrame();
    // The picker may have been closed during the awaited frame. Then neither the overlay nor the
    // request starts.
    if (!item()->isVisible()) co_return;

    Loading::ShowLeavable("Loading..");
    // Rows that stay from an earlier reply are redrawn too, since the picker is back on the first of them.
    RestClient::Post(
        _visit.get(), "offer/join_table_offer",
        {{"token", GameDefaults::AUTH_KEY()}, {"table_type", _isPublicTable ? "public" : "private"}},
        [this](const auto& reply) {
            if (reply.status == 1) TakeRows(reply.data);
            OnAmountSelect();
            Loading::Hide();
        },
        [this](const QString& error) {
            OnAmountSelect();
            ShowRequestFailure(error);
        });
    reactiveDetailObj();
}

void UIPlayOnline::TakeRows(const QJsonValue& rows) {
    _amountIndex = 0;
    lstOfCreateRoomDetail.clear();
    // Null is not treated as an error: the list stays empty and `OnAmountSelect` shows `noTables`.
    if (rows.isNull()) return;
    if (!Json::Read(rows, lstOfCreateRoomDetail)) {
        Log::Error("The tables on offer could not be read");
        lstOfCreateRoomDetail.clear();
        return;
    }
    // A row without its fee would pass for a free table.
    lstOfCreateRoomDetail = ReadRows<CreateRoomDetail>(rows, Order::AsReceived, "offer/join_table_offer")
                                .value_or(std::vector<CreateRoomDetail>());
}

void UIPlayOnline::OnAmountSelect() {
    // The exchange resets the wish to -1, so later steps are not pulled back to it. With fees of
    // 10, 50 and 100, a lowest fee of 30 selects index 1, and 200 leaves the index as it was.
    if (const int lowest = std::exchange(offerRange, -1); lowest >= 0) {
        const auto row =
            std::ranges::find_if(lstOfCreateRoomDetail, [=](auto& each) { return each.room_fee >= lowest; });
        if (row != lstOfCreateRoomDetail.end()) _amountIndex = row - lstOfCreateRoomDetail.begin();
    }
    // The base sets `_fee` for the row just chosen, so it has to run before the amounts below.
    StakePicker::OnAmountSelect();
    noTables->setVisible(!HasRow());
    if (!HasRow()) return;

    // A fee of 50 with four players makes a pot of 200; an admin fee of 10 percent would leave a
    // prize of 180.
    const double pot = double(_fee) * GameData::PlayerCount;
    SetText(entryAmountTxt, _fee == 0 ? "Free" : ConvertWholeMoneyFormate(_fee));
    SetText(offerAmountTxt, ConvertWholeMoneyFormate(Row().cut_off_price));
    SetText(winAmountTxt, _fee <= 0 ? "0" : Rupees(pot - pot * GameDefaults::Admin_fee / 100));
    offerAmountTxt->setVisible(Row().offer_amount != 0);
    redLine->setVisible(Row().offer_amount != 0);
    Log::Error(Format("Admin Fee ::: {0} :: {1}", GameDefaults::Admin_fee, _fee));
}

void UIPlayOnline::onPlayerUpdate() {
    // The redraw reads `GameData::PlayerCount`, which a `PlayerCountToggle` writes in its own
    // handler. The short delay lets that happen first.
    FrameClock::After(this, 0.01, [this] { OnAmountSelect(); });
}

QString UIPlayOnline::ConvertWholeMoneyFormate(float Number) {
    // The larger unit is tested first, or 250000 would read 250 K instead of 2.5 L.
    if (Number >= 100000) return Format("{0} L", Number / 100000);
    if (Number >= 1000) return Format("{0} K ", Number / 1000);
    return Format("{0}", Number);
}

bool UIPlayOnline::CheckWallet() {
    _playerCount = GameData::PlayerCount;
    const bool isOffer = Row().offer_id != QString("");
    // With a fee of 100 and a cut-off price of 60, a wallet of 70 is enough for an offer but not
    // for an ordinary row.
    if (ProfileData::TotalWalletAmount >= (isOffer ? Row().cut_off_price : _fee)) return true;
    AlertDialog::Show("Failed", "Not enough amount");
    return false;
}

void UIPlayOnline::publicRoomJoin() {
    Loading::Show("Loading..");
    GameData::PlayOnline(_playerCount, _fee);
    StartLudo();
}

void UIPlayOnline::privateRoomJoin() {
    // `CreateLudoTable` tests the funds again by the rule for private tables, so it can still turn
    // down a player who passed `CheckWallet`.
    CreateLudoTable(JoinOwnRoomUI, _playerCount, _fee,
                    [](const QString& message) { AlertDialog::Show("Alert", message); });
}

void UIPlayOnline::StartLudo() { Scenes::Load("Ludo"); }

void RummyPlayOnline::onShow(bool isPublic) {
    Scenes::Prepare("Rummy");
    StakePicker::onShow(isPublic);
    lstOfCreateRoomDetail.clear();
    for (int pointValue = 1; pointValue <= 10; ++pointValue) lstOfCreateRoomDetail.push_back({.room_fee = pointValue});
    // The base has set the index to 0, so this redraw starts at a point value of 1. It must follow
    // the loop, which supplies the row it reads.
    OnAmountSelect();
    reactiveDetailObj();
}

void RummyPlayOnline::OnAmountSelect() {
    StakePicker::OnAmountSelect();
    SetText(winAmountTxt, Format("{0:N00}", _fee));
    SetText(minimumTxt, Rupees(RummyMinimum(_fee)));
}

bool RummyPlayOnline::CheckWallet() {
    // The test uses the minimum, not the point value itself: 10 per point needs 800.
    if (ProfileData::TotalWalletAmount >= RummyMinimum(_fee)) return true;
    AlertDialog::Show("Alert", Format("Min Amount Required to Play is ₹{0}", RummyMinimum(_fee)));
    return false;
}

void RummyPlayOnline::publicRoomJoin() {
    Loading::Show("Loading..");
    GameData::PlayRummyOnline(_fee);
    StartRummy();
}

void RummyPlayOnline::privateRoomJoin() { CreateRummyTable(JoinOwnRoomUI, _fee); }

void RummyPlayOnline::StartRummy() { Scenes::Load("Rummy"); }

// Being static, this runs without making the picker, and no wallet or region check comes before
// it.
void RummyPlayOnline::StartTutorial() {
    Loading::Show("Loading..");
    Scenes::Load("RummyTutorial");
}
