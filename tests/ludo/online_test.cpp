/*
 * Runs online Ludo against a game server that the test itself controls, so a test can act on both
 * ends: the player's taps and dialogs, and the server's users, rooms, dice, delays and
 * connections. Most tests seat the player through the lobby or at a private table, play or disturb
 * the game, and then compare what the board shows with the server's own board, wallet or room. A
 * guest starts with 1000, and the ledger must add up after each LudoOnline test.
 */
#include <QJsonArray>

#include "engine/widgets.h"
#include "foundation/profile/game_defaults.h"
#include "ludo/chat/private_room.h"
#include "ludo/ludo_controller.h"
#include "platform/game_server/sfs_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "state/common_systems.h"
#include "support/lobby_roads.h"
#include "support/ludo_friend.h"
#include "support/ludo_player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LudoOnline : public Driver {
protected:
    void SetUp() override { SignInAsGuest(); }
    void TearDown() override { EXPECT_TRUE(server->store.ledger.Check().AddsUp()); }

    void JoinHouseGame(std::deque<int> dice = {}) {
        // Scripted before joining, so that the very first roll at the table already comes from the
        // script. The seats share it in the order in which they roll.
        server->ludoDice.script = std::move(dice);
        LobbyRoads::PlayLudoOnline(*this, 10, 2);
        WaitForMyRoll();
    }

    void OpenPrivateTable(int players) {
        // Created straight in the server's store in the player's own name, which skips the lobby.
        // The values given to the client repeat the same size and stake, and the code stays in the
        // fixture for friends to join with.
        code = server->store.privateTables.Create({Server::Game::Ludo, OwnAccount().id, players, 10});
        GameData::PlayWithFriend(code, players, 10);
        Load("Ludo");
        WaitToSee("waitingSeat");
    }

    void WaitForMyRoll() {
        WaitFor([this] { return CanTap("seat0 > dice"); }, 30, 0.1);
    }

    Server::User& Me() { return *server->zone.FindUser(LudoPlayer::Me()->playerId().Value); }
    // Looked up afresh on each call, so it follows the player to another table. It needs a seated
    // player, and the cast holds because only Ludo tables are joined here.
    Server::Ludo::LudoTable& Table() { return static_cast<Server::Ludo::LudoTable&>(*server->tables.TableOf(Me())); }

    void ExpectTheServersBoard() {
        ludo.WaitForRest();
        // Keyed by slot like the server's board, so the comparison also fails when one side still
        // has a player whom the other has lost.
        std::map<int, LudoPlayer::Positions> shown;
        for (const LudoEntity* player : LudoPlayer::Players()) {
            shown[player->slot().value] = LudoPlayer::PositionsOf(player);
        }
        EXPECT_EQ(shown, Table().GetBoard().players);
        EXPECT_THAT(LudoPlayer::Misplaced(), IsEmpty());
    }

    // Runs for at least 40 seconds and then on to the own turn, so callers can roll straight away.
    void PlayForAWhile() {
        const double until = FrameClock::Time() + 40;
        ludo.PlayUntil([&] { return FrameClock::Time() > until && CanTap("seat0 > dice"); });
    }

    int LitDots(const QString& seat) {
        const auto isLit = [](const QQuickItem* dot) { return dot->property("color").value<QColor>().red() > 200; };
        return std::ranges::count_if(Items(seat + " > timeoutDot"), isLit);
    }

    LudoPlayer ludo{*this};
    QString code;
};

}  // namespace

TEST_F(LudoOnline, APublicTableWaitsCountsDownCollectsTheBootAndStarts) {
    GameDefaults::_vibration = true;
    Preferences::SetString("Character", "Tiger");
    LobbyRoads::PlayLudoOnline(*this, 25, 2);
    EXPECT_TRUE(Sees("Joining public room.."));
    WaitToSee("waitingSeat > " + OwnAccount().name);
    EXPECT_EQ(Items("waitingSeat").size(), 2);
    EXPECT_FALSE(Sees("Start Game") || Sees("Joining public room.."));

    WaitToSee("Game will start in 3 seconds..");
    EXPECT_FALSE(Sees("waitingRoom") || Sees("waitingForPlayers") || sounds.contains("friend_join_room"));
    EXPECT_EQ(TextOf("roomFee"), "Room Fee: ₹25");
    EXPECT_EQ(Me().Variables().Get("characterName"), "Tiger");

    // The first turn begins as the count-down ends, and the new game's reset, heard in that frame, leaves it on show.
    WaitFor([this] { return !Sees("countDown"); });
    EXPECT_TRUE(CanTap("seat0 > dice"));
    EXPECT_EQ(TextOf("seat0 > turnTimer"), "15");
    EXPECT_EQ(device->vibrations, 1);
    // The pot counts up to 2 * 25 = 50, so a smaller sum is seen on the way.
    WaitToSee("pot > ₹20");
    WaitToSee("pot > ₹50");
    EXPECT_THAT(sounds, Contains("collect_coins"));
    EXPECT_EQ(TextOf("seat0 > chips"), "975");
    EXPECT_TRUE(Sees("Tap the dice to roll"));
}

TEST_F(LudoOnline, ThreeMissedTurnsEndTheGameAndLeadToTheLobby) {
    JoinHouseGame();
    WaitToSee("seat0 > turnTimer > 6");
    EXPECT_THAT(sounds.last(2), ElementsAre("be_quick", "timer_alert"));
    // Each missed turn lights one dot, and the third ends the game, so two is the most to wait
    // for.
    WaitFor([this] { return LitDots("seat0") == 2; }, 60, 0.25);
    EXPECT_EQ(LitDots("seat2"), 0);
    WaitToSee("alert > Timeout", 60, 0.25);
    EXPECT_EQ(OwnAccount().wallets.Total(), 990);
    EXPECT_TRUE(Sees("alert > You were dropped from the game for missing your turns. Your stake of ₹10 was kept."));
    Tap("OK");
    WaitForScene("Dashboard");
    // The server's "timeout" is the table's own business, and no player's.
    EXPECT_THAT(log.filter("Unhandled"), IsEmpty());
}

TEST_F(LudoOnline, TheTablePlaysNoMusicAndTheLobbysComesBackAfterIt) {
    sounds.clear();
    JoinHouseGame();
    // A whole missed turn gives music time to start before its absence is checked.
    WaitFor([this] { return LitDots("seat0") == 1; }, 30, 0.25);
    EXPECT_FALSE(sounds.contains("background_music"));
    EXPECT_FALSE(Contexts::sharedInstance().ludo.teenPattiRefs().value.musicAudioSource->IsPlaying());

    sounds.clear();
    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
    EXPECT_THAT(sounds, Contains("dashboard_music"));
}

TEST_F(LudoOnline, TheLeaveDialogWarnsOfTheFeeExactlyWhereLeavingForfeitsIt) {
    const QString warning = "Leaving a running game forfeits your entry fee.";
    enum class Kind { Public, Friends, Computer, PassAndPlay };
    const struct {
        Kind kind;
        int fee;
        bool playing;
        const char* name;
    } cases[] = {
        {Kind::Public, 10, false, "public table counting down"},
        {Kind::Public, 10, true, "public table in play"},
        {Kind::Public, 0, true, "free public table in play"},
        {Kind::Friends, 10, false, "friends' table counting down"},
        {Kind::Friends, 10, true, "friends' table in play"},
        {Kind::Friends, 0, true, "free friends' table in play"},
        {Kind::Computer, 0, true, "game against the computer"},
        {Kind::PassAndPlay, 0, true, "pass and play"},
    };
    for (const auto& [kind, fee, playing, name] : cases) {
        SCOPED_TRACE(name);
        const int wallet = OwnAccount().wallets.Total();
        std::optional<LudoFriend> meera;
        switch (kind) {
            case Kind::Public:
                LobbyRoads::PlayLudoOnline(*this, fee, 2);
                break;
            case Kind::Friends:
                meera.emplace(*this, "Meera");
                code = LobbyRoads::CreateLudoTable(*this, fee, 2);
                LobbyRoads::JoinOwnTable(*this);
                meera->Join(code);
                break;
            case Kind::Computer:
                LobbyRoads::PlayLudoWithRobots(*this, 2);
                break;
            case Kind::PassAndPlay:
                LobbyRoads::PassAndPlay(*this, {"Asha", "Ravi"});
                break;
        }
        playing ? WaitForMyRoll() : WaitToSee("countDown");

        Tap("leave");
        EXPECT_TRUE(Sees("Go back to the lobby?"));
        // Only a paid game already in play costs its fee; leaving during the count-down gives
        // nothing up.
        const bool forfeits = playing && fee > 0;
        EXPECT_EQ(Sees(warning), forfeits);
        Tap("Yes");
        WaitForScene("Dashboard");
        // Leaves the server time to settle before the wallet is read.
        Wait(5);
        EXPECT_EQ(wallet - OwnAccount().wallets.Total(), forfeits ? fee : 0);
    }

    // The words follow the table while the dialog is open.
    LobbyRoads::PlayLudoOnline(*this, 10, 2);
    WaitToSee("countDown");
    // Opened during the count-down, so the dialog starts without the warning and must gain it when
    // play begins behind it.
    Tap("changeTable");
    EXPECT_FALSE(Sees(warning));
    WaitToSee(warning);
    Shot("ludo-leave-with-the-fee");
    Tap("No");
    Tap("leave");
    EXPECT_TRUE(Sees(warning));
}

TEST_F(LudoOnline, AJoinRequestThatIsNeverAnsweredLeavesAWayBack) {
    server->zone.Handle("req::join::ludo", [](Server::User&, const SFSObject&) {});
    LobbyRoads::PlayLudoOnline(*this, 10, 2);
    EXPECT_TRUE(Sees("Joining public room.."));
    WaitToSee("No table answered. Please try again.", 30, 0.5);
    EXPECT_FALSE(Sees("Joining public room.."));
    Tap("waitingRoom > back");
    WaitForScene("Dashboard");
}

TEST_F(LudoOnline, AJoinAnsweredAfterThePlayerGaveUpOnItIsLeftAtOnceAndCostsNothing) {
    const Server::AccountId me = OwnAccount().id;
    // The 25 seconds outlast the player's patience, so the notice that no table answered comes
    // first, and the answer arrives during the 12 seconds spent elsewhere.
    server->zone.SetCommandDelay("req::join::ludo", 25);
    // Where the answer finds the player; a game would begin six seconds after it.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"the lobby", [] {}},
        {"a game against the computer", [this] { LobbyRoads::PlayLudoWithRobots(*this); }},
        {"the next table",
         [this] {
             // Its own answer comes after the one given up on, but before the player would be told it had not.
             server->zone.SetCommandDelay("req::join::ludo", 15);
             LobbyRoads::PlayLudoOnline(*this, 10, 2);
         }},
    };
    for (const auto& [where, road] : roads) {
        SCOPED_TRACE(where);
        LobbyRoads::PlayLudoOnline(*this, 10, 2);
        WaitToSee("No table answered. Please try again.", 30, 0.5);
        Tap("waitingRoom > back");
        WaitForScene("Dashboard");
        road();
        // Ends while the second request of the last road, delayed by 15 seconds, is still open, so
        // no table is expected there either. That road has to come last, because the lines after
        // the loop play on at its table.
        Wait(12, 0.25);
        EXPECT_EQ(server->tables.TableOf(OwnUser()), nullptr);
        EXPECT_EQ(OwnAccount().wallets.Total(), 1000);
        if (GameData::Offline) Load("Dashboard");
    }

    WaitForMyRoll();
    EXPECT_EQ(OwnAccount().wallets.Total(), 990);
    EXPECT_EQ(GameServerClient()->LastJoinedRoom()->name, server->tables.TableOf(OwnUser())->GetRoom().Settings().name);
    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
    Wait(1);
    // The joins given up on left no pot behind; only the game left just now did.
    EXPECT_EQ(server->store.pots.History(me, Server::Game::Ludo).size(), 1);
}

TEST_F(LudoOnline, ASeatGivenUpOnWhileTheLineWasDownIsLeftOnComingBack) {
    server->zone.Handle("req::join::ludo", [](Server::User&, const SFSObject&) {});
    // A server that keeps the seat all the same, and offers it at the next sign-in.
    Server::Room& kept = server->zone.CreateRoom({.name = "Ludo 1", .group = "Ludo", .maxUsers = 2, .isGame = true});
    // Called at the next sign-in; it seats the player in the kept room before reporting the
    // rejoin.
    server->lobby.rejoin = [&kept](Server::User& user) {
        kept.Join(user);
        return std::optional(Server::Lobby::Rejoined{false});
    };
    LobbyRoads::PlayLudoOnline(*this, 10, 2);
    // With resuming refused, the cut leads through a new sign-in, which is where the kept seat is
    // offered.
    server->zone.SetResumingRefused(true);
    server->zone.CutConnections();
    WaitForScene("Login", 60);
    WaitForScene("Dashboard", 60);
    Wait(1);
    EXPECT_THAT(kept.Users(), IsEmpty());
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
}

TEST_F(LudoOnline, ChangingTableJoinsAnotherOfTheSameStake) {
    JoinHouseGame();
    const QString first = TextOf("roomCode");
    Tap("changeTable");
    Tap("Yes");
    WaitToSee("waitingRoom");
    WaitForMyRoll();
    EXPECT_NE(TextOf("roomCode"), first);
    EXPECT_EQ(TextOf("roomFee"), "Room Fee: ₹10");
    // Two stakes are gone, 1000 - 10 - 10, since the first game was already in play.
    EXPECT_EQ(TextOf("seat0 > chips"), "980");
}

// As when the answer to an earlier join request comes late: the server moves the open table's player on.
TEST_F(LudoOnline, ATableThatThePlayerIsMovedOnFromLeavesNothingOnTheBoard) {
    JoinHouseGame();
    const QString first = TextOf("roomCode");
    // The bubble gives the old table something visible that it could leave behind.
    Tap("openChat");
    Type("message", "Hello");
    Tap("send");
    WaitToSee("seat0 > bubble");

    GameServerClient()->SendExtension("req::join::ludo", {{"boot_amount", 10}, {"max_players", 2}});
    // Both conditions are needed: the new code shows that the board has moved on, and two users
    // mean that the new table is full.
    WaitFor([&] { return TextOf("roomCode") != first && Table().GetRoom().Users().size() == 2; }, 30, 0.1);
    WaitForMyRoll();
    QStringList seated, atTheTable;
    for (const LudoEntity* player : LudoPlayer::Players()) seated << player->playerId().Value;
    for (const Server::User* user : Table().GetRoom().Users()) atTheTable << user->Name();
    EXPECT_THAT(seated, testing::UnorderedElementsAreArray(atTheTable));
    // Counts entities rather than seats, so a player left over from the old table shows up.
    EXPECT_EQ(Contexts::sharedInstance().ludo.GetEntities(LudoMatcher::PlayerId()).size(), atTheTable.size());
    ExpectTheServersBoard();
    EXPECT_FALSE(Sees("bubble"));
}

TEST_F(LudoOnline, AfterARestartThePlayerRejoinsAndChangeTableLeadsToTheLobby) {
    // The script gives the own seat a six and a three, then the opponent a six and a four, so both
    // have a token on the track early.
    JoinHouseGame({6, 3, 6, 4});
    PlayForAWhile();
    // One missed turn puts a mark on the seat that the rejoined table has to show again.
    WaitFor([this] { return LitDots("seat0") == 1; }, 20, 0.25);
    WaitForMyRoll();

    Start();
    WaitForScene("Ludo");
    WaitForMyRoll();
    EXPECT_FALSE(Sees("waitingRoom"));
    EXPECT_EQ(LitDots("seat0"), 1);
    ExpectTheServersBoard();
    PlayForAWhile();
    ExpectTheServersBoard();

    Tap("changeTable");
    Tap("Yes");
    WaitForScene("Dashboard");
}

TEST_F(LudoOnline, ACutConnectionResumesToTheServersState) {
    JoinHouseGame({6, 3, 6, 4});
    // From a cut that heals at once to one of 22 seconds, longer than a turn of 15.
    for (const double outage : {0.0, 3.0, 22.0}) {
        SCOPED_TRACE(outage);
        PlayForAWhile();
        server->zone.SetReachable(false);
        // The roll is made while the server can't be reached, so the client is ahead of the server
        // when the line is cut.
        Tap("seat0 > dice");
        server->zone.CutConnections();
        WaitToSee("noInternet");
        Wait(outage, 0.25);
        server->zone.SetReachable(true);
        WaitFor([this] { return !Sees("noInternet"); });
        PlayForAWhile();
        ExpectTheServersBoard();
    }
}

TEST_F(LudoOnline, AConnectionLostForGoodGoesThroughSignInBackToTheTable) {
    JoinHouseGame({6, 3, 6, 4});
    PlayForAWhile();
    server->zone.SetResumingRefused(true);
    server->zone.CutConnections();
    WaitForScene("Login");
    WaitForScene("Ludo");
    WaitForMyRoll();
    ExpectTheServersBoard();
}

TEST_F(LudoOnline, ARollOrAMoveThatComesTooLateIsTakenBack) {
    // The own seat misses its first turn, so the one goes to the house player and the six to the
    // own seat's next roll.
    JoinHouseGame({1, 6});
    const DiceView& dice = *LudoPlayer::Me()->ludoPlayerView().value->diceView;
    const auto missTheTurn = [this] {
        // The lag holds back the news while the server alone runs through the 15 seconds of the
        // turn, so the client still offers a turn that is over.
        server->zone.SetLag(1);
        server->Step(15);
    };
    missTheTurn();
    Tap("seat0 > dice");
    server->zone.SetLag(0);
    WaitToSee("It is not your turn to roll.");
    WaitFor([&] { return dice.diceImage->isVisible(); }, 3);

    Tap("seat0 > dice");
    WaitToSee("Tap a token to move");
    missTheTurn();
    ludo.TapToken(LudoPlayer::Me(), 2);
    // The client moves the token out at once, before the server has answered; the refusal then has
    // to take it back.
    EXPECT_EQ(LudoPlayer::PositionsOf(LudoPlayer::Me())[2], 1);
    server->zone.SetLag(0);
    WaitToSee("It is not your turn to move.");
    WaitForMyRoll();
    ExpectTheServersBoard();
}

TEST_F(LudoOnline, ALoneHintSentTwiceGivesOneMoveRequest) {
    JoinHouseGame({6, 2});
    Tap("seat0 > dice");
    ludo.TapToken(LudoPlayer::Me(), 0);
    Tap("seat0 > dice");
    WaitFor([] { return LudoPlayer::Me()->isMoveToken(); });
    // Replaces the tokens with an equal list, so the same hint is announced again while the
    // automatic move is pending.
    LudoPlayer::Me()->ReplaceTokens(Ludo::TokenList(LudoPlayer::Me()->tokens().Value));
    WaitForMyRoll();
    // One request for the six and one for the two, taking the token from 0 to 1 and then to 3.
    EXPECT_EQ(log.filter("Extension Request: control.move_token").size(), 2);
    EXPECT_THAT(LudoPlayer::PositionsOf(LudoPlayer::Me()), ElementsAre(3, 0, 0, 0));
}

TEST_F(LudoOnline, BadInputIsLoggedAndTheTableGoesOn) {
    JoinHouseGame({6});
    const SFSObject hintWithoutData{{"id", 0},      {"position", 0}, {"prevPosition", 0},
                                    {"hint", true}, {"move", false}, {"delayCount", 0}};
    Me().SetVariables({{"slot", 7},
                       {"lastDiceNumber", 9},
                       {"enableRoll", "no"},
                       {"tokens", SFSArray{hintWithoutData}},
                       {"mood", "fine"}});
    Table().GetRoom().SetVariables({{"boot", "free"}});
    Me().Send("notification");
    Me().Send("notification", {{"game-state", "Dancing"}});
    Me().Send("user_leaved", {{"username", "nobody"}});
    Me().Send("send_emoji", {{"username", "nobody"}, {"data", SFSObject{{"isTextEmoji", true}, {"text", "Boo"}}}});
    Me().Send("send_emoji", {{"username", Me().Name()}, {"data", 5}});
    Me().Send("send_emoji", {{"username", Me().Name()}, {"data", SFSObject{{"emojiId", "../board"}}}});
    Wait(0.2);

    // Four of the player's variables, slot, lastDiceNumber, enableRoll and tokens, and the room's
    // boot. The unknown mood is logged differently, as unhandled.
    EXPECT_EQ(log.filter("Bad Variable").size(), 5);
    EXPECT_THAT(log, Contains("Unhandled Variable [Name:mood, Value:fine]"));
    EXPECT_EQ(log.filter("Message dropped").size(), 2);
    EXPECT_THAT(Item("emojiFlights")->childItems(), IsEmpty());
    Tap("seat0 > dice");
    ludo.TapToken(LudoPlayer::Me(), 1);
    WaitForMyRoll();
    ExpectTheServersBoard();
}

TEST_F(LudoOnline, AnErrorLeadsToTheLobbyOnlyWhenItSaysSoAndOnlyFromItsOwnTable) {
    JoinHouseGame();
    // Carries no back_to_lobby, so the message shows and the table stays.
    Me().Send("error", {{"message", "Not now"}});
    WaitToSee("Not now");
    Wait(3);
    Me().Send("error", {{"message", "Closing"}, {"back_to_lobby", true}});
    WaitToSee("Closing");
    // Changes table while the return to the lobby asked for by the last error is still pending. If
    // that return outlived the table, the wait for the next own roll would fail.
    Component<Ludo::InputManager>()->OnChangeTable();
    WaitToSee("waitingRoom");
    WaitForMyRoll();

    Me().Send("error", {{"message", "Closing"}, {"back_to_lobby", false}});
    Wait(1.8);
    EXPECT_EQ(Scenes::ActiveName(), "Ludo");
    WaitForScene("Dashboard", 1);
}

TEST_F(LudoOnline, TheLabelsFollowTheRoomAndAnOldPotNeverStays) {
    OpenPrivateTable(2);
    Server::Room& room = Table().GetRoom();
    // 75 seconds read as minutes and seconds, 3661 as hours and minutes, and a negative time as
    // zero.
    for (const auto& [seconds, shown] : {std::pair{75, "01:15"}, {3661, "01:01"}, {-4, "00:00"}}) {
        room.SetVariables({{"time", seconds}});
        WaitToSee(QString("clock > ") + shown);
    }
    EXPECT_EQ(TextOf("roomCode"), "Room Code: " + code);

    room.SetVariables({{"amount", 5000}});
    WaitToSee("pot > ₹1,250");
    // Arrives while the label is still counting towards 5000; after three seconds the old count
    // must not have written over the zero.
    room.SetVariables({{"amount", 0}});
    Wait(3);
    EXPECT_EQ(TextOf("pot"), "₹0");

    room.SetVariables({{"amount", 30}});
    WaitToSee("pot > ₹7");
    room.Broadcast("notification", {{"game-state", "Result"}, {"time", 0}});
    Wait(3);
    EXPECT_EQ(TextOf("pot"), "--");
}

TEST_F(LudoOnline, TheWaitingScreenFollowsWhoComesAndGoesAndListsFriends) {
    LudoFriend meera(*this, "Meera");
    OpenPrivateTable(4);
    const QString me = OwnAccount().name;
    Tap("Start Game");
    WaitToSee("Wait for a friend to join.");
    meera.Join(code);
    Wait(0.2);
    // Lists the seats in order, with an empty name for a free one.
    const auto seated = [this] {
        QStringList names;
        for (QQuickItem* seat : Items("waitingSeat"))
            names << Text(Find<UIWaitPrivateRoomPlayer>(seat)->playerNameText);
        return names;
    };
    EXPECT_THAT(seated(), ElementsAre(me, "Meera", "", ""));
    EXPECT_THAT(sounds, Contains("friend_join_room"));
    meera.Leave();
    Wait(0.2);
    EXPECT_THAT(seated(), ElementsAre(me, "", "", ""));
    EXPECT_EQ(Items("inviteFacebook").size(), 2);

    Settings::Set("providers.facebookFriends", QJsonArray{"Kabir", "Tara"});
    // A second visit must not add the two friends to the list again.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("Friends");
        Wait(0.5);
        EXPECT_EQ(Items("friend").size(), 2);
        Tap("Invite");
        EXPECT_TRUE(Sees("Coming soon..."));
        Back();
    }
    Back();
    WaitForScene("Dashboard");
}

TEST_F(LudoOnline, SeatsFollowTheOwnSlotAndOneWhoLeavesIsTakenOffTheBoard) {
    LudoFriend meera(*this, "Meera"), kabir(*this, "Kabir", "Dragon");
    code = server->store.privateTables.Create({Server::Game::Ludo, meera.Account().id, 3, 10});
    meera.Join(code);
    kabir.Join(code);
    LobbyRoads::JoinLudoByCode(*this, code);
    WaitForMyRoll();
    // The own slot is 1, between Meera's 0 and Kabir's 2.
    EXPECT_EQ(TextOf("seat1 > name"), "Kabir");
    // Seats count on from the own slot: Kabir's is 2 - 1 = 1 and Meera's is (0 - 1 + 4) % 4 = 3.
    EXPECT_EQ(TextOf("seat3 > name"), "Meera");
    PlayForAWhile();
    ExpectTheServersBoard();

    // Fetched while Kabir still sits, as the look-up goes through the player; the item outlives
    // the leaving and is only made invisible.
    QQuickItem* token = LudoPlayer::TokenItem(LudoPlayer::Player(kabir.Id()), 0);
    kabir.Leave();
    WaitToSee("seat1 > Left the table");
    EXPECT_EQ(token->opacity(), 0);
    ExpectTheServersBoard();
    meera.Leave();
    // The last player left takes the prize, the pot of 3 * 10 = 30 less a tenth.
    WaitToSee("prize > 27");
}

TEST_F(LudoOnline, EachSeatsBubbleHidesFourSecondsAfterItsOwnLastMessage) {
    LudoFriend meera(*this, "Meera");
    OpenPrivateTable(2);
    meera.Join(code);
    Tap("openChat");
    Type("message", "   ");
    Tap("send");
    EXPECT_TRUE(Sees("Enter message!"));
    // Tags are shown as typed, not turned into bold text.
    Type("message", "<b>Hello</b>");
    Tap("send");
    WaitToSee("seat0 > bubble > <b>Hello</b>");
    EXPECT_FALSE(Sees("chat"));

    meera.Say("Hi");
    Wait(2);
    meera.Say("Good luck");
    // By now the own bubble and Meera's first message are both over four seconds old, but her
    // second, 2.3 seconds old, has started the time anew for her seat alone.
    Wait(2.3);
    EXPECT_FALSE(Sees("seat0 > bubble"));
    EXPECT_EQ(TextOf("seat2 > bubble"), "Good luck");
    Wait(2);
    EXPECT_FALSE(Sees("bubble"));

    Tap("openChat");
    Tap("cool");
    WaitToSee("emojiFlights > cool");
    Wait(2.3);
    EXPECT_THAT(Item("emojiFlights")->childItems(), IsEmpty());
    EXPECT_EQ(meera.heard.back().Get("emojiId"), "cool");
}

// Uses Driver itself and signs nobody in, so the scene has no connection to join a table with.
TEST_F(Driver, ATableWithoutAGameServerConnectionSendsThePlayerToSignIn) {
    Start();
    GameData::PlayOnline(2, 10);
    Load("Ludo");
    WaitForScene("Login");
    Frame();
    EXPECT_FALSE(Sees("Joining public room.."));
    EXPECT_TRUE(CanTap("guest"));
}
