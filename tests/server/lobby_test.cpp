/*
 * Drives a running local server as the game's clients do, over the game socket and over HTTP, and
 * checks what the lobby grants, charges and refuses. Each test begins with one guest, already
 * connected as lobby. Commands go out through the base fixture, answers are read from the messages
 * the client recorded, and wallets are also read straight from the server's store. Days pass when
 * a test steps the server. A payment takes two requests: the page hands out a ticket, and posting
 * that ticket with an amount and a result ends at a message page.
 */
#include <QRegularExpression>

#include "local_server_fixture.h"

namespace Server {
namespace {

constexpr double kDay = 24 * 60 * 60;

class LobbyTest : public LocalServerTest {
protected:
    // Reads the last profile the first connection received and asks for nothing itself, so a test
    // must first cause the server to send a fresh one. A key that is absent makes value() throw
    // and the test fail.
    int Profile(const char* key) { return lobby.Last("sync_profile").GetInt(key).value(); }

    /// Comes back with a new token and connection.
    RecordingClient& NextDay() {
        // The step comes before the new token is issued, so the token's life starts on the new
        // day. Neither player.token nor lobby is replaced: a test goes on with the returned
        // client, as the old connection still holds yesterday's token.
        Step(kDay);
        const QString identity = server->store.accounts.Find(player.id)->identity;
        return Connect(server->identities.Issue(identity, TokenKind::Id));
    }

    QString PaymentPath() const { return "/api/testtxn/" + QString::number(player.id); }

    /// As the game's web view opens it, with the player's token in the cookie "session" unless another is given.
    Reply OpenPage(const QString& query = {}, const QByteArray& cookies = {}) {
        // No bearer token is passed to To, so the cookie is the sole proof of who opens the page.
        QNetworkRequest request = To(PaymentPath() + query);
        // isNull, not isEmpty: a default argument is null and gets the player's cookie, while ""
        // is empty but not null and is sent as it stands, which lets a test open the page with an
        // empty cookie.
        request.setRawHeader("Cookie", cookies.isNull() ? "session=" + player.token.toUtf8() : cookies);
        return Await(network.get(request));
    }

    QByteArray OpenPaymentPage(const QString& query = {}) { return TicketOf(OpenPage(query)); }

    static QByteArray TicketOf(const Reply& page) {
        // Without a ticket field in the page the match fails and captured(1) is empty, so a
        // refused page yields an empty ticket and no error here.
        return QRegularExpression(R"re(name="ticket" value="(\w+)")re").match(page.body).captured(1).toUtf8();
    }

    // Joins type, status and amount of each row, so a paid 250 reads "PS250", a cancelled 100
    // "PC100" and a failed 100 "PF100". The order is the server's own, and the tests expect the
    // oldest row first.
    QStringList History(const Player& owner) {
        QStringList rows;
        for (const QJsonValue row : Post("/api/transactions_history", owner.token).Rows()) {
            rows << row["txn_type"].toString() + row["status"].toString() + row["txn_amount"].toString();
        }
        return rows;
    }

    /// The message that the page ends with.
    QString Pay(const QByteArray& ticket, const QByteArray& amount, const QByteArray& result = "pay") {
        // Goes out with neither bearer token nor cookie, so the ticket has to carry the right to
        // pay.
        const Reply reply = Post(PaymentPath(), {}, {{"ticket", ticket}, {"amount", amount}, {"result", result}});
        EXPECT_EQ(reply.httpStatus, 200);
        // The reply's address is the one reached after redirects. From
        // "/api/testtxn/message/cancel" the part behind "/message/" is "cancel"; an answer that
        // did not lead to a message page gives an empty string.
        return reply.url.path().section("/message/", 1);
    }

    // Must stay above lobby: members are initialised in the order of declaration, and the
    // connection needs this player's token.
    Player player = Guest();
    RecordingClient& lobby = Connect(player.token);
};

TEST_F(LobbyTest, ALoginLeadsIntoTheLobbyWithAProfileThatFollowsTheGames) {
    EXPECT_EQ(lobby.Last("room_joined").GetBool("rejoined"), false);
    Command(lobby, "join_lobby");
    EXPECT_EQ(Profile("numeric_id"), player.id);
    EXPECT_EQ(Profile("mainWallet"), 1000);
    const QImage picture = QImage::fromData(Get(GetText(lobby.Last("sync_profile"), "imageUrl").value()).body);
    ASSERT_FALSE(picture.isNull());
    // The centre must differ from a corner, so a plain one-colour image does not pass.
    EXPECT_NE(picture.pixel(picture.rect().center()), picture.pixel(0, 0));

    // Each game costs a stake of 100 from the main wallet, 1000 - 2 * 100 = 800, and the one win
    // adds 180 to the win wallet. The chips are the sum, 800 + 180 = 980. The second game is Rummy
    // and lost, so it counts in the Rummy totals but not in the wins.
    Play(player, Game::Ludo, true);
    Play(player, Game::Rummy, false);
    Command(lobby, "sync_profile_reload");
    const std::pair<const char*, int> expected[] = {{"mainWallet", 800},      {"winWallet", 180},
                                                    {"total_match", 1},       {"total_win", 1},
                                                    {"rummy_total_match", 1}, {"rummy_total_win", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Profile(key), value) << key;
    Command(lobby, "chips");
    // The same field is read as an int and as a double, since both ways of reading have to find
    // the amount.
    EXPECT_EQ(lobby.Last("chips").GetInt("chips"), 980);
    EXPECT_EQ(lobby.Last("chips").GetDouble("chips"), 980);
}

TEST_F(LobbyTest, ACommandWithoutThePlayersOwnLiveTokenDoesNothingAndEndsTheSession) {
    // Shortens the life of tokens issued from here on; the player's own token was issued before
    // and outlasts the two seconds stepped below.
    server->settings.tokenSeconds = 1;
    const QString expired = server->identities.Issue(server->store.accounts.Find(player.id)->identity, TokenKind::Id);
    Step(2);
    // No token, the player's own token after its end, and a valid token of somebody else.
    for (const QString& token : {QString(), expired, Guest().token}) {
        // The connection is made with the good token and the bad one is put in afterwards. Command
        // sends whatever client.token holds, so the refusal concerns the command and not the
        // login.
        RecordingClient& connection = Connect(player.token);
        ASSERT_TRUE(server->lobby.IsOnline(player.id));
        connection.token = token;
        Command(connection, "add_coins", {{"coins", 100}});
        EXPECT_FALSE(server->lobby.IsOnline(player.id));
    }
    EXPECT_EQ(WalletsOf(player), Wallets{1000});
}

TEST_F(LobbyTest, TellsOfARejoinAndOfThoseWhoWait) {
    // The lobby asks these two hooks about tables. Replacing them lets the test dictate the
    // answers without seating anybody.
    server->lobby.rejoin = [](User&) { return Lobby::Rejoined{.isPrivate = true}; };
    EXPECT_EQ(Connect(Guest().token).Last("room_joined"), (SFSObject{{"rejoined", true}, {"isPrivate", true}}));

    server->lobby.waiting = [] { return std::vector<Tables::Waiting>{{4, 50, 3}}; };
    Step(1);
    EXPECT_EQ(lobby.LastList("waiting_count", "data"),
              (QJsonArray{QJsonObject{{"players", 4}, {"roomFee", 50}, {"count", 3}}}));
    // The hook still gives the same list, and a list that has not changed is not sent a second
    // time.
    lobby.responses.clear();
    Step(1);
    EXPECT_TRUE(lobby.responses.empty());
}

TEST_F(LobbyTest, FreeCoinsComeOnceADay) {
    server->settings.dailyCoins = 25;
    Command(lobby, "join_lobby");
    EXPECT_EQ(lobby.Last("show_collect").GetInt("coins"), 25);
    EXPECT_EQ(lobby.Last("sync_profile").GetBool("collectable"), true);

    // Cleared so that the checks below cannot read the answers to the first visit.
    lobby.responses.clear();
    Command(lobby, "join_lobby");
    EXPECT_EQ(lobby.Last("show_collect").Size(), 0);
    EXPECT_EQ(lobby.Last("sync_profile").GetBool("collectable"), false);
    // 1000 + 25 after two visits on one day: the second paid nothing. The visit on the next day
    // brings 1050.
    EXPECT_EQ(Profile("mainWallet"), 1025);

    Command(NextDay(), "join_lobby");
    EXPECT_EQ(WalletsOf(player), Wallets{1050});
}

TEST_F(LobbyTest, AFinishedTaskPaysItsOwnRewardOnce) {
    const auto collect = [&](const char* key) {
        // The client claims a reward of 99999, which must have no effect: the task pays its own
        // 10.
        Command(lobby, "collect_task_reward", {{"taskKey", key}, {"reward", 99999}});
        return WalletsOf(player).main;
    };
    // A share of an unknown type does not finish the task, so collecting still leaves 1000.
    Command(lobby, "app_share", {{"type", "pigeon"}});
    EXPECT_EQ(collect("share_app"), 1000);
    EXPECT_EQ(collect("no such task"), 1000);
    Command(lobby, "app_share", {{"type", "whatsapp"}});
    EXPECT_EQ(collect("share_app"), 1010);
    EXPECT_EQ(collect("share_app"), 1010);
    EXPECT_EQ(lobby.LastList("get_daily_task").last()["collected"], true);

    Play(player, Game::Rummy, true);
    // 1010 less the stake of 100. One game is progress of 1 but does not finish this task, so
    // nothing is added.
    EXPECT_EQ(collect("play_rummy"), 910);
    EXPECT_EQ(lobby.LastList("get_daily_task").at(1)["progress"], 1);

    RecordingClient& tomorrow = NextDay();
    Command(tomorrow, "get_daily_task");
    // The share task was finished and collected the day before, and starts again unfinished.
    EXPECT_EQ(tomorrow.LastList("get_daily_task").last()["completed"], false);
}

TEST_F(LobbyTest, TheWheelPaysOnlyItsPrizesAndOnlyTheDailyAllowanceAndAnswersEachClaim) {
    const auto claim = [&](int coins) {
        Command(lobby, "add_coins", {{"coins", coins}});
        // Each claim gets an answer that repeats the coins asked for, refused or not. A missing
        // "fail" reads as false and a missing "spinsLeft" as -1, a count that no expectation below
        // contains.
        const SFSObject answer = lobby.Last("add_coins");
        EXPECT_EQ(answer.GetInt("coins"), coins);
        return std::tuple(answer.GetBool("fail").value_or(false), answer.GetInt("spinsLeft").value_or(-1));
    };
    Command(lobby, "sync_profile_reload");
    EXPECT_EQ(Profile("spinsLeft"), kSpinsPerDay);
    // Zero, a negative, an amount between prizes and a huge one are refused, and none of them uses
    // up a spin.
    for (int coins : {0, -5, 7, 100000}) EXPECT_EQ(claim(coins), std::tuple(true, kSpinsPerDay)) << coins;
    EXPECT_TRUE(GetText(lobby.Last("add_coins"), "message").has_value());
    EXPECT_EQ(WalletsOf(player), Wallets{1000});

    for (int spin = 1; spin <= kSpinsPerDay; ++spin) {
        EXPECT_EQ(claim(20), std::tuple(false, kSpinsPerDay - spin));
        // The profile is not asked for here: a paid claim must bring an updated one by itself.
        EXPECT_EQ(Profile("spinsLeft"), kSpinsPerDay - spin);
    }
    EXPECT_EQ(claim(20), std::tuple(true, 0));
    EXPECT_EQ(GetText(lobby.Last("add_coins"), "message"), "No prizes are left today. Come back tomorrow!");
    // The claim beyond the allowance added nothing, so the sum counts exactly kSpinsPerDay prizes
    // of 20.
    EXPECT_EQ(Profile("mainWallet"), 1000 + 20 * kSpinsPerDay);

    RecordingClient& tomorrow = NextDay();
    Command(tomorrow, "sync_profile_reload");
    // Read from the new connection, since Profile looks at the messages of the old one.
    EXPECT_EQ(tomorrow.Last("sync_profile").GetInt("spinsLeft"), kSpinsPerDay);
}

TEST_F(LobbyTest, TheShopChargesItsOwnPricesOnce) {
    // Leaves 600 in main and puts 900 in win, so that a purchase which main cannot cover is not
    // saved by the win wallet unnoticed.
    server->store.ledger.Post(player.id, EntryType::Admin, {.main = -400, .win = 900});
    const struct {
        const char* item;
        int coins;
        bool sold;
        int mainWallet;
    } purchases[] = {{"Ninja", 1, false, 600},  {"Dragon", 200, false, 600}, {"Ninja", 200, true, 400},
                     {"Ninja", 200, true, 400}, {"Tiger", 500, false, 400},  {"Girl", 0, true, 400}};
    // The client sends a price, and a wrong one is refused: the Ninja is not sold for 1 but for
    // 200, 600 - 200 = 400. Buying it again is answered as sold and leaves 400. The Tiger at 500
    // is refused although win holds 900, and the Girl is had for 0.
    for (const auto& [item, coins, sold, mainWallet] : purchases) {
        Command(lobby, "unlock_item", {{"coins", coins}, {"category", "Character"}, {"subcategory", item}});
        EXPECT_EQ(lobby.Last("unlock_item").ContainsKey("fail"), !sold) << item;
        EXPECT_EQ(lobby.Last("unlock_item").GetString("subcategory"), item);
        EXPECT_EQ(Profile("mainWallet"), mainWallet);
    }
}

TEST_F(LobbyTest, TheLeaderboardRanksThoseWhoPlayed) {
    Command(lobby, "leaderboard");
    EXPECT_TRUE(lobby.LastList("leaderboard").isEmpty());
    // The player wins two of three games and the house player opposite wins one, so two rows
    // appear with the player on top.
    for (bool won : {true, false, true}) Play(player, Game::Ludo, won);
    Command(lobby, "leaderboard");
    const QJsonArray rows = lobby.LastList("leaderboard");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["id"], player.id);
    EXPECT_GT(rows[0]["points"].toInt(), rows[1]["points"].toInt());
    // The house player's picture must be reachable too.
    EXPECT_EQ(Get(rows[1]["profileUrl"].toString()).httpStatus, 200);
}

TEST_F(LobbyTest, OffersApplyToPublicTablesAndReadingThemClearsTheBadge) {
    const auto discounted = [&](const char* type) {
        QList<int> fees;
        for (const QJsonValue row : Post("/api/offer/join_table_offer", player.token, {{"table_type", type}}).Rows()) {
            // A row without an offer has an empty offer_id; the others carry the discounted fee.
            if (row["offer_id"] != "") fees << row["room_fee"].toInt();
        }
        return fees;
    };
    EXPECT_EQ(discounted("public"), QList{250});
    EXPECT_TRUE(discounted("private").isEmpty());

    // This profile must be fetched before the offers are read, because reading them sets the count
    // to zero. Profile still holds the earlier count in the comparison below.
    Command(lobby, "sync_profile_reload");
    const QJsonArray offers = Get("/api/offer/offer_history", player.token).Rows();
    EXPECT_EQ(offers.size(), Profile("notificationCount"));
    EXPECT_EQ(offers.first()["lower_limit"], 250);
    Command(lobby, "sync_profile_reload");
    EXPECT_EQ(Profile("notificationCount"), 0);
}

TEST_F(LobbyTest, APrivateTableNeedsListedTermsAndMoneyThatCounts) {
    // Leaves 400 in main beside 1000 in extra, to show that extra money does not simply count in
    // full.
    server->store.ledger.Post(player.id, EntryType::Admin, {.main = -600, .extra = 1000});
    const auto ludo = [&](const char* players, const char* fee) {
        // The body names user 1, yet the table must belong to the account of the token, as the
        // owner check below shows.
        return Post("/api/game/create_table", player.token,
                    {{"user_id", "1"}, {"no_of_players", players}, {"room_fee", fee}});
    };
    const auto rummy = [&](const char* point) {
        return Post("/api/game/create_rummy_private_room", player.token, {{"point", point}});
    };
    // Too many seats, a negative fee, a fee that is no number, 500 against a main wallet of 400,
    // and points below and above the accepted range. Status 0 is an explicit refusal; an answer
    // without a status would read as -1.
    for (const Reply& refused :
         {ludo("5", "10"), ludo("2", "-10"), ludo("2", "x"), ludo("2", "500"), rummy("0"), rummy("11")}) {
        EXPECT_EQ(refused.Status(), 0);
    }

    const QJsonValue created = ludo("3", "20")["data"];
    // The answer carries the fee as text, while the stored table holds the number 20.
    EXPECT_EQ(created["room_fee"], "20");
    PrivateTables& tables = server->store.privateTables;
    const PrivateTable table = tables.Find(Game::Ludo, created["room"].toString()).value();
    EXPECT_EQ(std::tuple(table.owner, table.players, table.fee), std::tuple(player.id, 3, 20));
    EXPECT_EQ(tables.Find(Game::Rummy, rummy("6")["data"]["code"].toString()).value().fee, 6);
    // With extra back at 0, the same table for 6 points that was granted a moment ago is refused.
    server->store.ledger.Post(player.id, EntryType::Admin, {.extra = -1000});
    EXPECT_EQ(rummy("6").Status(), 0);
}

TEST_F(LobbyTest, ThePaymentPagePaysAListedAmountOncePerTicket) {
    const QByteArray ticket = OpenPaymentPage();
    // Neither a made-up ticket nor, further down, an amount that is not offered leaves a row in
    // the history.
    EXPECT_EQ(Pay("forged", "100"), "failed");
    EXPECT_EQ(Pay(ticket, "250"), "sucess");
    EXPECT_EQ(Pay(ticket, "250"), "sucess") << "a step sent again, as after a lost answer, hears the first outcome";
    const QByteArray cancelled = OpenPaymentPage();
    EXPECT_EQ(Pay(cancelled, "100", "cancel"), "cancel");
    EXPECT_EQ(Pay(OpenPaymentPage(), "99999"), "failed");
    EXPECT_EQ(Pay(OpenPaymentPage(), "100", "fail"), "failed");
    EXPECT_EQ(Pay(OpenPaymentPage(), "100", "cancel"), "cancel");
    // Five tickets and one repeat, but a single payment: 1000 + 250.
    EXPECT_EQ(Profile("mainWallet"), 1250);

    EXPECT_EQ(History(player).join(' '), "BS1000 PS250 PC100 PF100 PC100");
    EXPECT_EQ(Get("/api/testtxn/" + QString::number(Guest().id)).httpStatus, 403);

    // Outcomes must outlive the server: the used ticket still answers with its first result and a
    // cancelled one cannot be turned into a payment. Restart clears the clients, lobby among them,
    // so the wallet is read from the store afterwards.
    Restart();
    EXPECT_EQ(Pay(ticket, "250"), "sucess");
    EXPECT_EQ(Pay(cancelled, "100", "pay"), "cancel");
    EXPECT_EQ(WalletsOf(player).main, 1250);
}

TEST_F(LobbyTest, AnotherOpeningOfThePaymentPageLeavesAnOpenPageAbleToPay) {
    const QByteArray first = OpenPaymentPage(), coupon = OpenPaymentPage("?CouponCode=BONUS50&amount=500");
    std::vector<QByteArray> others;
    // Many later openings must neither use up nor push out the two tickets taken first.
    for (int opening = 0; opening < 50; ++opening) others.push_back(OpenPaymentPage());
    EXPECT_EQ(Pay(first, "100"), "sucess");
    EXPECT_EQ(Pay(coupon, "500"), "sucess");
    EXPECT_EQ(Pay(others.back(), "250"), "sucess");
    EXPECT_EQ(Pay(others.front(), "100", "cancel"), "cancel");
    // 1000 + 100 + 500 + 250 = 1850 in main, and the coupon's 50 in extra.
    EXPECT_EQ(WalletsOf(player), (Wallets{1850, 0, 50}));

    // A ticket pays only for its own account and its own coupon.
    const Player stranger = Guest();
    // The stranger is online, so being absent from the lobby cannot be the reason for the refusal
    // below.
    Connect(stranger.token);
    ASSERT_TRUE(server->lobby.IsOnline(stranger.id));
    const QString strangersPage = "/api/testtxn/" + QString::number(stranger.id);
    const Reply elsewhere = Post(strangersPage, {}, {{"ticket", others[1]}, {"amount", "100"}, {"result", "pay"}});
    EXPECT_EQ(elsewhere.url.path().section("/message/", 1), "failed");
    // Changes the last character whatever it is: a '0' becomes '1' and anything else becomes '0'.
    EXPECT_EQ(Pay(others[1].left(others[1].size() - 1) + (others[1].endsWith('0') ? "1" : "0"), "100"), "failed");
    // Appending a coupon's name to a ticket issued without a coupon must not add that coupon.
    EXPECT_EQ(Pay(OpenPaymentPage() + "BONUS150", "1000"), "failed");
    // The stranger's one row is the 1000 every guest starts with.
    EXPECT_EQ(Post("/api/transactions_history", stranger.token).Rows().size(), 1);
    EXPECT_EQ(WalletsOf(stranger).main, 1000);
    EXPECT_EQ(WalletsOf(player), (Wallets{1850, 0, 50}));
}

TEST_F(LobbyTest, OnlyThePlayersOwnPageCanPayOrWriteToTheirHistory) {
    const Player stranger = Guest();
    Connect(stranger.token);
    // As long as a real token, so that length alone cannot tell it apart.
    const QByteArray forged(player.token.size(), 'a');
    const QByteArray strangers[] = {"",
                                    "session=",
                                    "session=" + forged,
                                    "session=" + stranger.token.toUtf8(),
                                    "session=" + player.token.toUtf8().chopped(1),
                                    "other=" + player.token.toUtf8()};
    for (const QByteArray& cookies : strangers) {
        SCOPED_TRACE(cookies.constData());
        const Reply page = OpenPage({}, cookies);
        EXPECT_EQ(page.httpStatus, 403);
        EXPECT_TRUE(page.body.contains("Open this page from the game's lobby."));
        const QByteArray ticket = TicketOf(page);
        EXPECT_EQ(ticket, "");
        // Without a ticket even "fail" and "cancel" write nothing, which the history below
        // confirms with its single row.
        EXPECT_EQ(Pay(ticket, "100", "fail"), "failed");
        EXPECT_EQ(Pay(ticket, "100", "cancel"), "failed");
        EXPECT_EQ(Pay(ticket, "100"), "failed");
    }
    EXPECT_EQ(History(player).join(' '), "BS1000");
    EXPECT_EQ(WalletsOf(player), (Wallets{1000, 0, 0}));
    EXPECT_EQ(WalletsOf(stranger), (Wallets{1000, 0, 0}));

    // The session cookie must be found between other cookies.
    EXPECT_EQ(Pay(TicketOf(OpenPage({}, "theme=dark; session=" + player.token.toUtf8() + "; x=1")), "100"), "sucess");
    EXPECT_EQ(Pay(OpenPaymentPage(), "250", "fail"), "failed");
    EXPECT_EQ(History(player).join(' '), "BS1000 PS100 PF250");

    // A token that has run out no longer opens the page; the one the game has now does.
    Step(kDay);
    const QString identity = server->store.accounts.Find(player.id)->identity;
    // Puts the new token into player.token, which OpenPage uses by default, and keeps the old one
    // for the check that it is now refused.
    const QString expired = std::exchange(player.token, server->identities.Issue(identity, TokenKind::Id));
    Connect(player.token);
    ASSERT_TRUE(server->lobby.IsOnline(player.id));
    EXPECT_EQ(OpenPage({}, "session=" + expired.toUtf8()).httpStatus, 403);
    EXPECT_EQ(Pay(OpenPaymentPage(), "500"), "sucess");
    // 1000 + 100 + 500; the failed 250 in between moved no money.
    EXPECT_EQ(WalletsOf(player).main, 1600);
}

TEST_F(LobbyTest, NoStepOfAPaymentMayBeStored) {
    // Covers granted and refused pages alike: Get sends no cookie, so its two requests for a
    // payment page are refusals. For the posted payment the headers are those of the message page
    // it ends at.
    const Reply pages[] = {
        OpenPage(),
        OpenPage("?CouponCode=BONUS50&amount=500"),
        Get(PaymentPath()),
        Post(PaymentPath(), {}, {{"ticket", OpenPaymentPage()}, {"amount", "100"}, {"result", "pay"}}),
        Get("/api/testtxn/message/cancel"),
        Get("/api/testtxn/" + QString::number(Guest().id)),
    };
    for (const Reply& page : pages) {
        SCOPED_TRACE(page.url.toString().toStdString());
        EXPECT_EQ(page.Header("Cache-Control"), "no-store");
        EXPECT_EQ(page.Header("Pragma"), "no-cache");
    }
    // An ordinary page carries no such header, so the rule belongs to the payment pages.
    EXPECT_EQ(Get("/rummy-guide").Header("Cache-Control"), "");
}

TEST_F(LobbyTest, ACouponPaysItsBonusForItsOwnAmountOnceADay) {
    // The query decodes to "<script>". The word must not appear in the page in any form, escaped
    // or not, while the page still offers a ticket.
    const Reply page = OpenPage("?CouponCode=%3Cscript%3E&amount=%3Cscript%3E");
    EXPECT_FALSE(TicketOf(page).isEmpty());
    EXPECT_FALSE(page.body.contains("script"));
    // BONUS50 belongs to a payment of 500, so with 100 the whole payment fails instead of going
    // through without the bonus.
    EXPECT_EQ(Pay(OpenPaymentPage("?CouponCode=BONUS50&amount=100"), "100"), "failed");
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Pay(OpenPaymentPage("?CouponCode=BONUS50&amount=500"), "500"), "sucess");
    }
    // Both payments of 500 count, 1000 + 2 * 500 = 2000, but the second one on the same day brings
    // no further 50.
    EXPECT_EQ(WalletsOf(player), (Wallets{2000, 0, 50}));
}

}  // namespace
}  // namespace Server
