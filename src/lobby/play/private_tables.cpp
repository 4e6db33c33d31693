/*
 * Creates private Ludo and Rummy tables through the back end, shows the new table's code, and
 * joins tables by code. Both kinds of creation go through `RequestTable`, which opens the dialog
 * and then has it filled from the reply. Joining passes `RegionCheck::WhenOpen`, stores the table
 * in `GameData` and then loads the game's scene. Both kinds also share one pending request id, so
 * asking again after a lost answer still refers to the same table.
 */
#include "lobby/play/private_tables.h"

#include <QUuid>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/game_defaults.h"
#include "foundation/profile/profile_data.h"
#include "foundation/profile/region_check.h"
#include "lobby/play/stake_pickers.h"
#include "platform/device.h"
#include "platform/rest_client.h"
#include "state/game_data.h"

namespace {

/// Bonus money does not count at a private table.
qint64 PrivateTableFunds() { return qint64(ProfileData::MainWallet) + ProfileData::WinWallet; }

/// A table asked for whose outcome is unknown: asking again with its id gives the table that the server made for it, if
/// it made one, and makes none beside it.
struct UnconfirmedTable {
    // The path and form fields as one text, without the id. It decides whether a later request
    // counts as the same one.
    QString request;
    QString id;
};
UnconfirmedTable unconfirmedTable;
/// A moment for a link that has just lost an answer.
constexpr double RetrySeconds = 1;

// Sends the form with an id added, and repeats it once by calling itself with `isSecondAsk` set.
// `created` runs on status 1, and `refused`, if given, on any other status.
void RequestTable(LazyPanel* dialog, const QString& path, const Http::Form& form,
                  std::function<void(const PrivateRoomCreateData&)> created,
                  std::function<void(const QString&)> refused = {}, bool isSecondAsk = false) {
    QString request = path;
    for (const Http::Field& field : form) request += '&' + field.name + '=' + field.content;
    // The id is kept while path and fields stay the same. After a failure, asking again for a fee
    // of 10 reuses it, while a fee of 20 gives a different text and so a new id.
    if (unconfirmedTable.request != request) {
        unconfirmedTable = {request, QUuid::createUuid().toString(QUuid::WithoutBraces)};
    }
    Http::Form sent = form;
    sent.append({"request_id", unconfirmedTable.id});

    Loading::Show("Loading..");
    const auto answered = [=](const BaseResponse<PrivateRoomCreateData>& reply) {
        // Any answer settles the request, a refusal included. The next one gets a new id, so a
        // player can create a second table with the same stake.
        unconfirmedTable = {};
        Loading::Hide();
        if (reply.status == 1) {
            // The dialog opens before `created` runs, because `created` goes through
            // `JoinOwnRoomDialog::Instance`, which is null until that component's `Awake`.
            dialog->Open();
            created(reply.data);
        } else if (refused) {
            refused(reply.message);
        }
    };
    // The failure is in the log already.
    const auto failed = [=](const QString&) {
        // The first failure leaves the loading overlay up during the wait. Neither failure clears
        // `unconfirmedTable`, so the repeat, and a later try by the player with the same fields,
        // carry the same id.
        if (!isSecondAsk) {
            FrameClock::After(dialog, RetrySeconds, [=] { RequestTable(dialog, path, form, created, refused, true); });
            return;
        }
        ShowRequestFailure("The table could not be confirmed. Please try again.");
    };
    RestClient::Post<PrivateRoomCreateData>(dialog, path, sent, answered, failed);
}

}  // namespace

void ShowRequestFailure(const QString& error) {
    Loading::Hide();
    Toast::ShowError(error);
}

void CreateLudoTable(LazyPanel* dialog, int playerCount, int fee, std::function<void(const QString&)> refused) {
    // With 30 in one wallet and 25 in the other, a fee of 55 passes and 56 is turned down before
    // any request is sent.
    if (PrivateTableFunds() < fee) return Toast::ShowError("Not enough amount in both wallet to create the game.");
    const Http::Form form{{"token", GameDefaults::AUTH_KEY()},
                          {"user_id", ProfileData::USERID},
                          {"no_of_players", playerCount},
                          {"room_fee", fee},
                          {"is_private", "true"}};
    const auto created = [](const auto& data) { JoinOwnRoomDialog::Instance->SetData(data); };
    RequestTable(dialog, "game/create_table", form, created, std::move(refused));
}

// The point value is carried over from the request, because `SetRummyData` takes only the code
// from the reply.
void CreateRummyTable(LazyPanel* dialog, int pointValue) {
    RequestTable(dialog, "game/create_rummy_private_room", {{"token", GameDefaults::AUTH_KEY()}, {"point", pointValue}},
                 [=](const auto& data) { JoinOwnRoomDialog::Instance->SetRummyData(data, pointValue); });
}

// The fee and player count of the reply, not those that were asked for, are shown here and used
// later by `JoinRoom`.
void JoinOwnRoomDialog::SetData(const PrivateRoomCreateData& data) {
    isLudo = true;
    _roomCode = data.room;
    _roomFee = data.room_fee.toInt();
    _noOfPlayer = data.no_of_players.toInt();
    SetText(txtCode, _roomCode);
    SetText(txtStake, Format("Ludo  •  {0} Players  •  {1}", _noOfPlayer, StakeText()));
}

// `_noOfPlayer` keeps its earlier value, which the Rummy branches of this class do not read.
void JoinOwnRoomDialog::SetRummyData(const PrivateRoomCreateData& data, int pointValue) {
    isLudo = false;
    _roomCode = data.code;
    _roomFee = pointValue;
    SetText(txtCode, _roomCode);
    SetText(txtStake, "Rummy  •  " + StakeText());
}

QString JoinOwnRoomDialog::StakeText() const {
    if (!isLudo) return Format("₹{0} per point", _roomFee);
    return _roomFee == 0 ? "Free" : Format("₹{0}", _roomFee);
}

void JoinOwnRoomDialog::CreatedRoomShare() {
    QString players = "one-on-one Private Table";
    if (!isLudo) {
        players = "together at a Rummy Private Table";
    } else if (_noOfPlayer == 3 || _noOfPlayer == 4) {
        players = Format("together at {0} Players Private Table", _noOfPlayer);
    }
    const GameConstants& constants = *GameConstants::Instance();
    const QString text = constants.CodeShareText(players, StakeText(), "🇮🇳" + constants.gameName, _roomCode, "");
    Log::Error("Share : " + text);
    Platform::shareSheet->Share(this, {.text = text, .title = "Zerinth", .subject = " "});
}

void JoinOwnRoomDialog::JoinRoom() {
    // For Rummy `_roomFee` is the point value, so a table at 5 per point needs 80 * 5 = 400.
    if (PrivateTableFunds() < (isLudo ? _roomFee : RummyMinimum(_roomFee))) {
        return AlertDialog::Show("Failed", "Not enough amount");
    }
    const auto join = [this] {
        Loading::Show("Loading..");
        Log::Error(Format("Join Priate Room ::: {0}", isLudo ? "True" : "False"));
        if (isLudo) {
            GameData::PlayWithFriend(_roomCode, _noOfPlayer, _roomFee);
            StartLudo();
        } else {
            GameData::PlayWithFriend(_roomCode, -1, -1);
            StartRummy();
        }
    };
    // The flag is true for Rummy and for a Ludo table with a fee, and false for a free Ludo table.
    RegionCheck::WhenOpen(this, !isLudo || _roomFee > 0, join);
}

void JoinOwnRoomDialog::StartLudo() { Scenes::Load("Ludo"); }
void JoinOwnRoomDialog::StartRummy() { Scenes::Load("Rummy"); }

void FriendsScreen::OnAmountSelect() {
    // The amount is parsed from the displayed text, so the entries must be plain whole numbers:
    // `toInt` turns a text such as "₹50" into 0. A screen without this drop-down keeps its amount.
    if (dropDownofAmount) _selectedEntryAmount = dropDownofAmount->property("currentText").toString().toInt();
}

void FriendsScreen::OnPlayerSelect(QQuickItem* dropDown) {
    // Index 0 stands for two players, so index 2 gives four.
    _playerCount = dropDown->property("currentIndex").toInt() + 2;
}

void FriendsScreen::OnJoinRoomClick() {
    const QString code = Text(privateCodeInput).trimmed();
    if (code.isEmpty()) return Toast::ShowError("Enter private code!!");
    bool isInteger = false;
    // The number serves only as a test, which also fails beyond the range of an int. The code is
    // passed on as text, so "0042" keeps its zeros.
    code.toInt(&isInteger);
    if (!isInteger) return Toast::ShowError("Enter valid private code!!");
    // The fee of a friend's table is known only once it is joined.
    RegionCheck::WhenOpen(this, true, [this, code] {
        GameData::PlayWithFriend(code, 2, _selectedEntryAmount);
        StartGame();
    });
}

void UIPlayWithFriends::OnCreatePrivateTableClick() {
    OnAmountSelect();
    // Clears the refusal of an earlier attempt, so a message that appears afterwards belongs to
    // this one.
    SetText(txtCreatedRoomInfo, {});
    CreateLudoTable(JoinOwnRoomUI, _playerCount, _selectedEntryAmount,
                    [this](const QString& message) { SetText(txtCreatedRoomInfo, message); });
}

void UIPlayWithFriends::OnDisable() { SetText(txtCreatedRoomInfo, {}); }
void UIPlayWithFriends::StartLudo() { Scenes::Load("Ludo"); }

// False marks the table as private, so the picker's play button ends in `CreateRummyTable`.
void RummyUIPlayWithFriends::OnCreatePrivateTableClick() { RummyPlayOnline::Instance->onShow(false); }

void RummyUIPlayWithFriends::StartRummy() {
    Loading::Show("Loading..");
    Scenes::Load("Rummy");
}
