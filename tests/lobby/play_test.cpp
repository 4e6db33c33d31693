/*
 * Follows a player from the lobby's tiles to a table, by public stake, private code, robots or
 * pass and play, and checks what GameData holds when the scene changes. The Play tests shape both
 * sides: ShowWallets changes the amounts that the client knows, and Answer replaces what the
 * server returns for a route, so refusals and failures can be produced one at a time. The Region
 * tests do the same with the check on where the player is, which stands before each table that
 * costs money. Screens stay open between steps, so the calls to Back are part of the path.
 */
#include <climits>

#include "foundation/profile/profile_data.h"
#include "lobby/play/stake_pickers.h"
#include "lobby/play/waiting_list.h"
#include "state/game_data.h"
#include "support/lobby_roads.h"

namespace {

using namespace LobbyRoads;
using Ludo::Data::Color;
using testing::ElementsAre;

// Answer puts "/api/" in front of these two paths. The server's held and lostAnswers take the
// whole route, so tests that use them add the prefix themselves.
constexpr auto Offers = "offer/join_table_offer";
constexpr auto CreateTable = "game/create_table";

class Play : public Driver {
protected:
    void SetUp() override {
        SignInAsGuest();
        Wait(0.5);
    }

    /// Only the client is told, so the refusals that follow are its own.
    void ShowWallets(int main, int win = 0, int extra = 0) {
        OwnUser().Send("sync_profile", {{"mainWallet", main}, {"winWallet", win}, {"extraWallet", extra}});
        Wait(0.1);
    }

    // The answer stays in force until it is replaced or cleared, so later requests in the same
    // test get it too.
    void Answer(const QString& path, const QByteArray& body, int status = 200) {
        server->http.overrides["/api/" + path] = Server::Response{status, body};
    }

    // Without rows the last answer set for the route stays, or the server's own if none was set. A
    // picker that is already open is closed first, because only opening it asks for the tables
    // again.
    void OpenLudoPicker(const QByteArray& rows = {}) {
        if (!rows.isEmpty()) Answer(Offers, R"({"status":1,"data":)" + rows + "}");
        if (Sees("ludoPicker")) Back();
        Tap("ludoOnline");
        Wait(0.5);
    }

    // Besides reading the message this proves that the refused player is still in the lobby.
    void ExpectAlert(const QString& message) {
        WaitToSee(message);
        Tap("OK");
        EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
    }

    QString SharedText() {
        Tap("shareCode");
        Tap("Copy");
        return device->clipboard;
    }

    /// The scene and the switches of GameData that are on.
    static QString Mode() {
        return Scenes::ActiveName() + (GameData::PrivateRoom ? " private" : "") +
               (GameData::Offline ? " offline" : "") + (GameData::Robot ? " robot" : "") +
               (GameData::Reconnect ? " reconnect" : "");
    }

    // Player count, entry fee and colour, in that order, as the game scene will find them.
    static auto Table() { return std::tuple(GameData::PlayerCount, GameData::EntryFee, GameData::SelectedColor); }
};

TEST_F(Play, PublicLudoTakesTheChosenStakePlayersAndColour) {
    PlayLudoOnline(*this, 100, 4, "yellow");
    EXPECT_EQ(Mode(), "Ludo");
    EXPECT_EQ(Table(), std::tuple(4, 100, Color::Yellow));
}

TEST_F(Play, ThePickerStepsWithinItsRowsAndShowsThePrize) {
    // The prize is the stakes of all players less a tenth: 2 x 100 gives 180, and with four
    // players 1,500 gives 5,400. The last row wins 7,200,000,000, which does not fit in 32 bits.
    OpenLudoPicker(R"([{"room_fee":0},{"room_fee":100},{"room_fee":1500,"offer_amount":1,"cut_off_price":1200},
                       {"room_fee":150000},{"room_fee":2000000000}])");
    EXPECT_FALSE(CanTap("minus"));
    EXPECT_EQ(TextOf("fee") + "|" + TextOf("result"), "Free|0");
    Tap("plus");
    EXPECT_EQ(TextOf("result"), "₹180");
    Tap("4 Players");
    Wait(0.1);

    // The picker still stands on the row of 100 after the switch to four players, so the walk
    // begins there. Only the row with an offer has a third part, its reduced price behind the red
    // line. The spaces after K are part of the label.
    for (const char* expected : {"100|₹360", "1.5 K |₹5,400|1.2 K ", "1.5 L|₹540,000", "20000 L|₹7,200,000,000"}) {
        EXPECT_EQ(TextOf("fee") + "|" + TextOf("result") + (Sees("redLine") ? "|" + TextOf("offerPrice") : ""),
                  expected);
        EXPECT_EQ(Sees("offerPrice"), Sees("redLine"));
        if (CanTap("plus")) Tap("plus");
    }
    EXPECT_FALSE(CanTap("plus"));
    EXPECT_FALSE(Item("result")->property("truncated").toBool());
}

TEST_F(Play, AnOfferOpensThePickerAboveOtherScreensOnItsFeeOnce) {
    Tap("wallet");
    // No row costs 40; the picker lands on 50, with 25 one step below.
    UIPlayOnline::Instance->onShowForOffer(40, true);
    Wait(0.5);
    EXPECT_EQ(TextOf("fee"), "50");
    Tap("minus");
    EXPECT_EQ(TextOf("fee"), "25");

    // A fee that no row can match leaves the picker on the free table, not on the row of the offer
    // before.
    UIPlayOnline::Instance->onShowForOffer(INT_MAX, true);
    Wait(0.5);
    EXPECT_EQ(TextOf("fee"), "Free");
}

TEST_F(Play, AnOfferRowIsTestedAtItsPriceAndJoinedAtItsFee) {
    // The three wallets hold 90 together, and all of it counts here: a price of 91 is refused and
    // one of 90 just passes. The table still joins at its full fee of 100, not at the price.
    ShowWallets(30, 30, 30);
    for (const char* rows : {R"([{"room_fee":100,"cut_off_price":80,"offer_id":""}])",
                             R"([{"room_fee":100,"cut_off_price":91,"offer_id":"x"}])"}) {
        OpenLudoPicker(rows);
        Tap("play");
        ExpectAlert("Not enough amount");
    }
    OpenLudoPicker(R"([{"room_fee":100,"cut_off_price":90}])");
    Tap("play");
    EXPECT_EQ(Mode(), "Ludo");
    EXPECT_EQ(GameData::EntryFee, 100);
}

TEST_F(Play, WithoutRowsThePickerSaysSoAndOffersNothing) {
    // An empty list is a proper answer, while a fee of the wrong type spoils the whole list and a
    // text is no list at all. That is why only two of the three are logged as unreadable.
    for (const char* rows : {"[]", R"([{"room_fee":10},{"room_fee":[]}])", R"("none")"}) {
        // Good rows come first in each round, so the empty picker is a change and not what was
        // there before.
        OpenLudoPicker(R"([{"room_fee":10},{"room_fee":20}])");
        ASSERT_TRUE(CanTap("play") && !Sees("No table is on offer"));
        OpenLudoPicker(rows);
        EXPECT_TRUE(Sees("No table is on offer")) << rows;
        EXPECT_FALSE(CanTap("plus") || CanTap("minus") || CanTap("play") || Sees("fee")) << rows;
    }
    EXPECT_EQ(log.filter("could not be read").size(), 2);
}

TEST_F(Play, ATableOnOfferWithoutItsFeeIsLeftOutAndLogged) {
    // A missing fee costs only its own row, unlike a fee of the wrong type, which costs the list.
    // The row of 20 becomes the first, so there is nothing below it.
    OpenLudoPicker(R"([{"cut_off_price":0,"offer_id":""},{"room_fee":20}])");
    EXPECT_EQ(TextOf("fee"), "20");
    EXPECT_FALSE(CanTap("minus"));
    EXPECT_EQ(log.filter("left out a row, since it has no \"room_fee\"").size(), 1);
}

TEST_F(Play, AFailedRequestKeepsTheOldRowsAndFreesTheScreen) {
    // A refusal inside a 200 answer is passed over silently, while a 500 raises a toast. The
    // silent case runs first, so no toast from the other can still be showing in it.
    for (const int httpStatus : {200, 500}) {
        OpenLudoPicker(R"([{"room_fee":10},{"room_fee":20}])");
        Tap("plus");
        Answer(Offers, R"({"status":0,"message":"No"})", httpStatus);
        OpenLudoPicker();
        // The rows are the old ones, but the picker is back on the first of them although it had
        // been moved to 20.
        EXPECT_EQ(TextOf("fee"), "10");
        EXPECT_TRUE(CanTap("play"));
        EXPECT_EQ(Sees("toast"), httpStatus == 500);
    }
}

TEST_F(Play, BackLeavesThePickerWhileItsTablesLoadAndTheirAnswerIsGivenUp) {
    const QString route = QString("/api/") + Offers;
    // The route holds its answer until Release, which keeps the picker loading for as long as the
    // test needs.
    server->http.held.insert(route);
    Tap("ludoOnline");
    Wait(0.3);
    ASSERT_TRUE(Sees("Loading.."));
    Back();
    EXPECT_FALSE(Sees("ludoPicker") || Sees("Loading.."));
    // The answer arrives after the screen was left. It must neither reopen the picker nor raise a
    // toast, and the next opening must work as usual.
    server->http.Release(route);
    Wait(0.5);
    EXPECT_FALSE(Sees("ludoPicker") || Sees("Loading..") || Sees("toast"));
    OpenLudoPicker(R"([{"room_fee":10},{"room_fee":20}])");
    EXPECT_TRUE(CanTap("play"));
}

TEST_F(Play, NoTableStartsBeforeTheProfileHasArrived) {
    ProfileData::Clear();
    OpenLudoPicker();
    Tap("play");
    EXPECT_TRUE(Sees("Some thing went wrong! Try again."));
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
}

TEST_F(Play, PublicRummyNeedsEightyTimesThePointValue) {
    // 199 + 100 + 100 is 399, one short of the 400 that a point value of 5 needs. Bonus money
    // counts at a public table, so raising the main wallet to 200 is enough.
    ShowWallets(199, 100, 100);
    Tap("rummyOnline");
    ChooseStake(*this, "10");
    EXPECT_FALSE(CanTap("plus"));
    Back();
    Tap("rummyOnline");
    ChooseStake(*this, "5");
    Tap("play");
    ExpectAlert("Min Amount Required to Play is ₹400");

    Back();
    ShowWallets(200, 100, 100);
    PlayRummyOnline(*this, 5);
    EXPECT_EQ(Mode(), "Rummy");
    EXPECT_EQ(GameData::Points, 5);
}

TEST_F(Play, ACreatedLudoTableIsSharedAndJoined) {
    const QString code = CreateLudoTable(*this, 50, 3);
    EXPECT_EQ(server->store.privateTables.Find(Server::Game::Ludo, code).value().fee, 50);
    EXPECT_EQ(SharedText().simplified(),
              "Let's play together at 3 Players Private Table on 🇮🇳Zerinth! Entry: ₹50 Table code: " + code);

    // Private tables leave bonus money out: 25 + 24 is 49, one short of the fee, and the 500 extra
    // does not help.
    ShowWallets(25, 24, 500);
    Tap("joinTable");
    ExpectAlert("Not enough amount");
    ShowWallets(25, 25);
    JoinOwnTable(*this);
    EXPECT_EQ(Mode(), "Ludo private");
    EXPECT_EQ(GameData::PrivateCode, code);
    EXPECT_EQ(Table(), std::tuple(3, 50, Color::Blue));
}

TEST_F(Play, ACreatedRummyTableHasItsOwnMinimumAndInvitation) {
    // A Ludo table comes first so that its four players and fee of 500 are there to leak into the
    // Rummy game. The -1 values at the end show that they do not.
    CreateLudoTable(*this, 500, 4);
    Back();
    Back();
    const QString code = CreateRummyTable(*this, 3);
    EXPECT_EQ(server->store.privateTables.Find(Server::Game::Rummy, code).value().fee, 3);
    EXPECT_EQ(SharedText().simplified(),
              "Let's play together at a Rummy Private Table on 🇮🇳Zerinth! Entry: ₹3 per point Table code: " + code);

    // The minimum is 80 times the point value, 3 x 80 = 240, and again without bonus money. So 239
    // is refused and 240 passes.
    ShowWallets(239, 0, 500);
    Tap("joinTable");
    ExpectAlert("Not enough amount");
    ShowWallets(240);
    JoinOwnTable(*this);
    EXPECT_EQ(Mode(), "Rummy private");
    EXPECT_EQ(std::tuple(GameData::PrivateCode, GameData::PlayerCount, GameData::EntryFee), std::tuple(code, -1, -1));
}

TEST_F(Play, ARummyTableThatOnlyBonusMoneyCoversIsRefusedAloud) {
    // The ledger is changed along with the client, so both sides hold 1,000 in bonus money and
    // nothing else.
    server->store.ledger.Post(OwnAccount().id, Server::EntryType::Admin, {.main = -1000, .extra = 1000});
    ShowWallets(0, 0, 1000);
    CreateRummyTable(*this);
    Tap("joinTable");
    ExpectAlert("Not enough amount");
}

TEST_F(Play, ThePrivatePickerCreatesALudoTableAfterARummyOne) {
    CreateRummyTable(*this);
    // The Rummy path leaves three screens open, and the Ludo tile is reached only after all of
    // them are closed.
    for (int open = 3; open > 0; --open) Back();
    Tap("ludoFriends");
    Tap("moreChoices");
    Tap("green");
    EXPECT_FALSE(Sees("waitingList"));
    Tap("play");
    EXPECT_TRUE(SharedText().contains("one-on-one Private Table on 🇮🇳Zerinth!\nEntry: Free"));
    JoinOwnTable(*this);
    EXPECT_EQ(Mode(), "Ludo private");
    EXPECT_EQ(Table(), std::tuple(2, 0, Color::Green));
}

TEST_F(Play, ATableThatCannotBeCreatedSaysWhy) {
    // The two wallets that count hold 9, which is below the stake that the screen starts with; the
    // 500 extra is not counted.
    ShowWallets(5, 4, 500);
    Tap("ludoFriends");
    Tap("create");
    EXPECT_TRUE(Sees("Not enough amount in both wallet to create the game."));
    Wait(3.1);

    ShowWallets(1000);
    Answer(CreateTable, R"({"status":0,"message":"Closed for today"})");
    Tap("create");
    WaitToSee("refusal > Closed for today");
    // This failure carries no reason from the server, so the toast speaks and the earlier reason
    // must disappear from the screen.
    Answer(CreateTable, "", 503);
    Tap("create");
    WaitToSee("toast");
    EXPECT_EQ(TextOf("refusal"), "");

    // The same refusal asked for from the picker has no place of its own on the screen, so it
    // comes as an alert, and no table page opens.
    Answer(CreateTable, R"({"status":0,"message":"Still closed"})");
    Tap("moreChoices");
    Tap("play");
    ExpectAlert("Still closed");
    EXPECT_FALSE(Sees("privateTable"));
}

// Each round loses the answer to a request in a different way. The client asks again by itself,
// and the count in the database shows whether the server took the second ask for the same table.
// Once the player has seen a table, the next tap must make another one.
TEST_F(Play, ATableWhoseAnswerIsLostIsAskedForAgainAndNeverMadeTwice) {
    const auto tables = [&] {
        return server->store.database.First("SELECT COUNT(*) FROM private_tables")->front().toInt();
    };
    const QString path = QString("/api/") + CreateTable;
    const struct {
        const char* name;
        std::optional<Server::Response> answer;
        double seconds;
    } lost[] = {
        {"an error page", Server::Response{500, "<html><body>Internal error</body></html>", "text/html"}, 0},
        {"a cut body", Server::Response{200, R"({"status":1,"data":{"ro)"}, 0},
        {"no answer", std::nullopt, 30.3},
    };
    Tap("ludoFriends");
    for (const auto& [name, answer, seconds] : lost) {
        SCOPED_TRACE(name);
        const int before = tables();
        server->http.lostAnswers[path] = answer;
        Tap("create");
        // The first answer is lost, and the second ask comes a second later.
        Wait(seconds + 0.2, 0.1);
        // This must come before the second ask, or that answer would be lost as well and no table
        // would show.
        server->http.lostAnswers.clear();
        WaitToSee("privateTable");
        EXPECT_FALSE(Sees("toast"));
        EXPECT_EQ(tables(), before + 1) << "the second ask gave the table that the first one made";
        const QString code = TextOf("tableCode");
        Back();
        ASSERT_FALSE(Sees("privateTable"));

        Tap("create");
        WaitToSee("privateTable");
        EXPECT_NE(TextOf("tableCode"), code) << "a table asked for after a known outcome is a new one";
        EXPECT_EQ(tables(), before + 2);
        Back();
    }

    const int before = tables();
    // Here the repeated ask fails too, so the player is told that the outcome is unknown and may
    // try again. Whatever became of those asks, the next tap must leave exactly one more table.
    server->http.overrides[path] = Server::Response{503};
    Tap("create");
    WaitToSee("toast > The table could not be confirmed. Please try again.");
    EXPECT_FALSE(Sees("privateTable"));
    EXPECT_TRUE(CanTap("create"));
    server->http.overrides.clear();
    Tap("create");
    WaitToSee("privateTable");
    EXPECT_EQ(tables(), before + 1);
}

TEST_F(Play, AFriendsCodeMustBeANumberAndTravelsAsTyped) {
    // Spaces count as nothing typed, and eleven nines are digits but too large for a 32-bit
    // number. The expected messages alternate, so the text left by one code cannot pass for the
    // answer to the next.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "Enter private code!!"},
        {"12a", "Enter valid private code!!"},
        {"   ", "Enter private code!!"},
        {"99999999999", "Enter valid private code!!"},
    };
    Tap("ludoFriends");
    for (const auto& [code, message] : refusals) {
        Type("code", code);
        Tap("join");
        EXPECT_TRUE(Sees(message)) << code;
    }
    Back();
    // The code is trimmed but stays text: as a number it would lose its leading zero and name
    // another table.
    JoinLudoByCode(*this, " 012345 ");
    EXPECT_EQ(Mode(), "Ludo private");
    EXPECT_EQ(GameData::PrivateCode, "012345");
    EXPECT_EQ(Table(), std::tuple(2, 10, Color::Blue));
}

TEST_F(Play, AFriendsRummyCodeLeadsToRummy) {
    JoinRummyByCode(*this, "654321");
    EXPECT_EQ(Mode(), "Rummy private");
    EXPECT_EQ(GameData::PrivateCode, "654321");
}

TEST_F(Play, TheTutorialTileStartsTheTutorial) {
    Tap("rummyTutorial");
    EXPECT_EQ(Scenes::ActiveName(), "RummyTutorial");
}

TEST_F(Play, TheRobotScreenPlaysWhatItShowsOnEachVisit) {
    Tap("ludoComputer");
    // These choices are dropped on leaving. The next visit shows blue, and GameData must agree
    // with what is shown.
    Tap("red");
    Tap("4 Players");
    Back();
    Tap("ludoComputer");
    EXPECT_TRUE(Item("blue")->property("checked").toBool());
    EXPECT_EQ(GameData::SelectedColor, Color::Blue);
    Back();

    PlayLudoWithRobots(*this, 4, "red");
    EXPECT_EQ(Mode(), "Ludo offline robot");
    EXPECT_EQ(Table(), std::tuple(4, 0, Color::Red));
}

TEST_F(Play, PassAndPlayForTwoTakesOnlyTheChosenPair) {
    Tap("ludoPass");
    Tap("Red & Yellow");
    EXPECT_FALSE(CanTap("blueName"));
    // Blue does not play in this pair, so its empty name must not stop the game. The blank name of
    // yellow, who does play, must.
    Item("blueName")->setProperty("text", "");
    Type("yellowName", "  ");
    Tap("play");
    EXPECT_TRUE(Sees("Enter valid player name.."));
    Type("yellowName", "मीरा");

    // The robot screen chooses blue meanwhile.
    Back();
    Tap("ludoComputer");
    Back();
    Tap("ludoPass");
    // The robot screen has set the shared colour to blue, so this screen has to set its own again
    // when play starts; otherwise the table would not be red.
    Tap("play");
    EXPECT_EQ(Mode(), "Ludo offline");
    EXPECT_EQ(Table(), std::tuple(2, 0, Color::Red));
    EXPECT_THAT(GameData::offlineNames, ElementsAre("Player1", "मीरा"));
}

TEST_F(Play, PassAndPlayForFourNumbersEverySeat) {
    Tap("ludoPass");
    Tap("Red & Yellow");
    // Going back to four players numbers the seats anew, so yellow is Player3 here although only
    // two seats were in play a moment ago.
    Tap("4 Players");
    EXPECT_FALSE(Sees("Red & Yellow"));
    EXPECT_EQ(TextOf("yellowName"), "Player3");
    Tap("play");
    EXPECT_EQ(Table(), std::tuple(4, 0, Color::Blue));
    EXPECT_THAT(GameData::offlineNames, ElementsAre("Player1", "Player2", "Player3", "Player4"));
}

TEST_F(Play, TheWaitingListKeepsEarlierRowsRecyclesCellsAndSurvivesBadData) {
    const auto announce = [&](const SFSValue& data) {
        OwnUser().Send("waiting_count", {{"data", data}});
        Wait(0.2);
    };
    QStringList rows;
    for (int i = 0; i < 500; ++i) rows << QString(R"({"players":4,"roomFee":%1,"count":3})").arg(i);
    // The rows arrive before the picker or its list has been opened, and must still be there when
    // the player looks. The data is JSON in a text, not a nested object.
    announce("[" + rows.join(',') + "]");
    OpenLudoPicker();
    Tap("waitingList");
    QQuickItem* list = Item("myScroller");
    EXPECT_EQ(Texts("myScroller").mid(0, 3), QStringList({"0", "4 Player", "3"}));

    // Each step gets its own frame, so the view really passes over the rows and has cells to
    // reuse. Of 500 rows fewer than 50 may have a cell at the end.
    for (int step = 1; step <= 10; ++step) {
        list->setProperty("contentY", step * 1050);
        Frame();
    }
    EXPECT_TRUE(Sees("myScroller > 105") && !Sees("myScroller > 5"));
    EXPECT_LT(FindAll<OnlinePlayerCellView>(list).size(), 50);

    // The list as a whole cannot be read, or none of its rows can: only an empty list says that nobody waits.
    for (const auto& [bad, unreadable] : {std::pair{SFSValue("[{"), true},
                                          {SFSValue(R"([{"count":{}, "players":4, "roomFee":1}])"), true},
                                          {SFSValue(R"([{"players":4, "roomFee":1}])"), true},
                                          {SFSValue(7), true},
                                          {SFSValue("null"), true},
                                          {SFSValue(R"({"data": []})"), true},
                                          {SFSValue("[]"), false}}) {
        // A good row before each bad answer makes the empty list a change, so the notice cannot be
        // left over from the round before.
        announce("[" + rows[7] + "]");
        EXPECT_FALSE(Sees("noData"));
        EXPECT_THAT(Texts("myScroller"), ElementsAre("7", "4 Player", "3"));
        announce(bad);
        EXPECT_TRUE(Sees("noData") && Texts("myScroller").isEmpty());
        EXPECT_EQ(Sees("This list could not be loaded"), unreadable);
        EXPECT_EQ(Sees("Nobody is waiting"), !unreadable);
    }
    // Six of the seven answers are unreadable; only the empty list is not. Two of the six are
    // lists whose single row lacks a usable count, and those also log the row left out.
    EXPECT_EQ(log.filter("could not be read").size(), 6);
    EXPECT_EQ(log.filter("The waiting list left out a row").size(), 2);
}

TEST_F(Play, TheWaitingListsRowsAndTheirCountChangeTogetherWhileItIsHidden) {
    const auto announce = [&](int count) {
        QStringList rows;
        for (int i = 0; i < count; ++i) rows << QString(R"({"players":2,"roomFee":%1,"count":1})").arg(i);
        OwnUser().Send("waiting_count", {{"data", "[" + rows.join(',') + "]"}});
        Wait(0.2);
    };
    announce(300);
    OpenLudoPicker();
    Tap("waitingList");
    QQuickItem* list = Item("myScroller");
    ASSERT_EQ(list->property("count").toInt(), 300);
    // The page may be hidden before the list is told, and the list is then emptied while hidden.
    Item("waitingListPage")->setVisible(false);
    Component<OnlinePlayerScreen>()->Hide();
    EXPECT_EQ(list->property("count").toInt(), 0);
    // Scrolling the emptied list makes the view lay itself out where rows used to be, which would
    // ask for rows that are gone if the count were out of date.
    for (const double y : {2000.0, 0.0}) {
        list->setProperty("contentY", y);
        Frame();
    }

    // Answers that come while it is hidden, and a view that lays out its rows meanwhile, find rows to fill.
    for (const int count : {2, 0, 40}) {
        announce(count);
        // The list may lag behind with fewer rows than were announced, but never claim more, since
        // the view would then ask for a row that does not exist.
        EXPECT_LE(list->property("count").toInt(), count);
        for (const double y : {0.0, 2000.0, 20000.0}) {
            list->setProperty("contentY", y);
            Frame();
        }
    }
    Tap("waitingList");
    EXPECT_EQ(list->property("count").toInt(), 40);
    // Opening the list brings it back to its start, although it was last scrolled to 20,000 while
    // hidden.
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble());
    EXPECT_EQ(Texts("myScroller").mid(0, 3), QStringList({"0", "2 Player", "1"}));
}

}  // namespace

namespace {

class Region : public Driver {
protected:
    static constexpr auto CheckState = "/api/check_state";
    static constexpr auto Unchecked =
        "We could not check that play for money is allowed where you are. Check your connection and try again.";
};

TEST_F(Region, PlayForMoneyWaitsForACheckThatSucceeds) {
    // The device stands inside the refused region, so only a failed check could let it play.
    server->settings.refusedRegion = {72, 19, 1, 1};
    // Set before signing in, so that no earlier check can have succeeded by the time a table is
    // chosen.
    server->http.overrides[CheckState] = Server::Response{500, "<html>"};
    SignInAsGuest();
    Wait(5);

    // Each way to a table for money is tried, since each must wait for the check by itself. Public
    // tables need a stake and private ones a code before their button can be used.
    const std::pair<QString, std::function<void()>> tables[] = {
        {"ludoOnline", [this] { ChooseStake(*this, "10"); }},
        {"rummyOnline", [this] { ChooseStake(*this, "1"); }},
        {"ludoFriends", [this] { Type("code", "123456"); }},
        {"rummyFriends", [this] { Type("code", "123456"); }},
    };
    for (const auto& [tile, choose] : tables) {
        Tap(tile);
        Wait(1);
        choose();
        Tap(tile.endsWith("Friends") ? "join" : "play");
        WaitToSee(Unchecked);
        EXPECT_EQ(Scenes::ActiveName(), "Dashboard") << tile.toStdString();
        Tap("Cancel");
        Back();
        Wait(1);
    }

    // A check that answers at last refuses, and the game goes no further than the refusal.
    server->http.overrides.erase(CheckState);
    Tap("ludoOnline");
    Wait(1);
    ChooseStake(*this, "10");
    Tap("play");
    WaitToSee(Unchecked);
    Tap("Retry");
    WaitToSee("alert > Zerinth cannot be played from your state.");
    Wait(1);
    EXPECT_FALSE(Sees(Unchecked));
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
}

TEST_F(Region, AFreeTableNeedsNoCheck) {
    server->http.overrides[CheckState] = Server::Response{500, "<html>"};
    SignInAsGuest();
    Wait(5);
    // The fee of 0 is what lets this through: the check fails here just as in the test above.
    PlayLudoOnline(*this, 0);
}

TEST_F(Region, ACheckThatAnswersLateLetsThePlayerOnOnceItHasAllowedIt) {
    // An empty entry means that the server never answers, unlike the 500 above, which fails at
    // once.
    server->http.overrides[CheckState] = std::nullopt;
    SignInAsGuest();
    Wait(1);
    Tap("ludoOnline");
    Wait(1);
    ChooseStake(*this, "10");
    Tap("play");
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Dashboard");
    EXPECT_TRUE(Sees("Loading.."));
    // The loading notice gives way to the question only when the request is given up, hence the
    // long limit.
    WaitToSee(Unchecked, 40, 0.5);
    server->http.overrides.erase(CheckState);
    // The refused region is not set in this test, so the repeated check allows play, and the game
    // goes on to the chosen table without another tap on play.
    Tap("Retry");
    WaitForScene("Ludo");
}

}  // namespace
