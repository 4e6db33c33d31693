/*
 * Plays Ludo through the whole server: clients ask for a table, get a seat, roll and move by
 * commands, and read the game from the variables and messages that reach them. Time is simulated,
 * so waiting means stepping in small amounts until a condition holds. Dice can be scripted for one
 * exact position, or left to a generator with a fixed seed. The tests follow a table from matching
 * and count-down through the stakes to the payout, including players who leave, lose their line or
 * return. After each test the ledger must balance.
 */
#include "server/local_server.h"
#include "support/zone_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Server::Ludo {
namespace {

/// Real clients at the local server's Ludo tables. The books must add up after every test.
class LudoTableTest : public ClientsFixture {
protected:
    // Reads everything from the client's side, so the checks concern what this player was actually
    // told. The client is a pointer because a new sign-in replaces the connection while the
    // account and token stay.
    struct Player {
        AccountId account;
        QString token;
        RecordingClient* client;

        QString Name() const { return QString::number(account); }
        const SFSValue& Own(const char* name) const { return client->MySelf()->variables.Get(name); }
        const SFSValue& OfRoom(const char* name) const { return client->LastJoinedRoom()->variables.Get(name); }
        bool Is(const char* name) const { return Own(name).AsBool().value_or(false); }
        bool IsAtTable() const { return client->LastJoinedRoom()->isGame; }
        std::vector<const SFSUser*> Table() const { return client->LastJoinedRoom()->PlayerList(); }
        // Needs an "error" answer to be there. It takes the first one, which is the latest
        // request's because Request and Command clear the answers before sending.
        QString LastError() const { return GetText(client->Responses("error").at(0), "message").value(); }
    };

    // A fixed seed makes unscripted throws and choices repeat from run to run.
    LudoTableTest() { server.clock.Random().seed(1); }
    void TearDown() override { EXPECT_TRUE(server.store.ledger.Check().AddsUp()); }
    Zone& GetZone() override { return server.zone; }

    Player NewPlayer(int money = 1000) {
        const QString identity = server.identities.Create();
        // Creates the account directly in the store, with a chosen sum in main and without any
        // HTTP request.
        const AccountId account =
            server.store.accounts.Create({.name = "Someone", .wallets = {.main = money}, .identity = identity});
        const QString token = server.identities.Issue(identity, TokenKind::Id);
        return {account, token, &Connect(token)};
    }

    void Request(const Player& player, const QString& command, const SFSObject& parameters) {
        player.client->responses.clear();
        player.client->SendExtension(command, parameters);
        Settle();
        // As the game's own table does once it shows a seat.
        if (command.startsWith("req::join") && player.IsAtTable()) {
            player.client->SetUserVariables({{"characterName", "Boy"}});
            Settle();
        }
    }

    Player Joined(int fee, int seats) {
        const Player player = NewPlayer();
        Request(player, "req::join::ludo", {{"boot_amount", fee}, {"max_players", seats}});
        return player;
    }

    void JoinByCode(const Player& player, const QString& code) {
        // The stake of 1 is a mere filler: the table's own fee applies, as when a guest with such
        // a code pays 20.
        Request(player, "req::join::private", {{"boot_amount", 1}, {"private_code", code}});
    }

    void Command(const Player& player, const QString& name, SFSObject parameters = {}) {
        player.client->responses.clear();
        // Goes to the room joined last, so a player who has been sent back to the lobby no longer
        // addresses the table.
        player.client->SendExtension("control." + name, parameters.Put("token", player.token),
                                     player.client->LastJoinedRoom());
        Settle();
    }

    void Leave(const Player& player) {
        player.client->LeaveRoom(*player.client->LastJoinedRoom());
        Settle();
    }

    void WaitUntil(const std::function<bool()>& condition, double limit = 60) {
        // Looks before it waits, so a condition that already holds costs no time. The limit is in
        // simulated seconds, and running out of it throws, which ends the test at once.
        for (; !condition(); limit -= 0.1) {
            if (limit < 0) throw std::runtime_error("The table did not get there");
            Wait(0.1);
        }
    }

    void Roll(const Player& player, int face) {
        WaitUntil([&] { return player.Is("enableRoll"); });
        // Scripted after the wait and right before the command, so that no throw made by someone
        // else in the meantime takes this face.
        server.ludoDice.script = {face};
        Command(player, "roll_dice");
    }

    void Play(const Player& player, int face, int token = 0) {
        Roll(player, face);
        // A throw without a legal move does not ask for one, for example a 1 while all tokens are
        // in the yard. The turn then simply passes.
        if (player.Is("moveToken")) Command(player, "move_token", {{"token_number", token}});
    }

    static SFSObject Token(const SFSUser* owner, int id) {
        return *owner->variables.Get("tokens").AsArray()->at(id).AsObject();
    }

    // The token as a client should see it, with no hint. position and prevPosition are counted
    // from the owner's start.
    static SFSObject TokenAt(int id, int position, int from, bool move = false, int delayCount = 0) {
        return {{"id", id},      {"position", position}, {"prevPosition", from},
                {"hint", false}, {"move", move},         {"delayCount", delayCount}};
    }

    static std::vector<std::string> States(const Player& player) {
        std::vector<std::string> states;
        // Collects the states since the player's answers were last cleared, in order of arrival.
        for (const SFSObject& each : player.client->Responses("notification")) {
            states.push_back(each.GetString("game-state").value());
        }
        return states;
    }

    Wallets WalletsOf(const Player& player) { return server.store.accounts.Find(player.account)->wallets; }

    LocalServer server;
};

TEST_F(LudoTableTest, MatchesByStakeAndSizeThenTakesTheBoot) {
    // The three differ in stake or size, so none of them may share a table and three tables wait.
    const Player ann = Joined(50, 2), otherStake = Joined(25, 2), otherSize = Joined(50, 4);
    EXPECT_EQ(server.tables.WaitingForLudo().size(), 3u);
    const Player bob = Joined(50, 2);
    EXPECT_EQ(ann.Table().size(), 2u);
    // One player at each of the two other tables.
    EXPECT_EQ(otherStake.Table().size() + otherSize.Table().size(), 2u);
    // The first player has slot 0; with two at the table the second gets 2 and not 1.
    EXPECT_EQ(bob.Own("slot"), SFSValue(2)) << "opposite the first player";
    EXPECT_THAT(ann.client->events, Contains(bob.Name() + ".slot=2"));

    // Replaces the "Boy" that Joined set. The other client must see the change, while Ann's own
    // character stays.
    bob.client->SetUserVariables({{"characterName", "Tiger"}});
    WaitUntil([&] { return ann.Is("turn"); });
    EXPECT_THAT(States(ann), ElementsAre("Stop", "CountDown", "Start", "CollectBootAmount", "Running"));
    EXPECT_EQ(ann.Table()[1]->variables.Get("characterName"), SFSValue("Tiger"));
    EXPECT_EQ(ann.Own("characterName"), SFSValue("Boy"));
    // Two stakes of 50 make the pot, and each player is left with 1000 - 50 = 950.
    EXPECT_EQ(ann.OfRoom("amount"), SFSValue(100));
    EXPECT_EQ(ann.Own("chips"), SFSValue(950));
    EXPECT_EQ(WalletsOf(bob).Total(), 950);
}

TEST_F(LudoTableTest, TheFirstTurnBeginsAsTheCountDownEnds) {
    const Player ann = Joined(10, 2), bob = Joined(10, 2);
    ASSERT_EQ(ann.OfRoom("gameState"), SFSValue("CountDown"));
    const double countDownEnds = server.clock.Seconds() + ann.OfRoom("time").AsInt().value();
    WaitUntil([&] { return ann.Is("turn"); });
    // WaitUntil looks every 0.1 seconds, so the turn is noticed up to that much late.
    EXPECT_NEAR(server.clock.Seconds(), countDownEnds, 0.15);
    EXPECT_EQ(ann.Own("chips"), SFSValue(990)) << "the fee is taken on the way";
}

TEST_F(LudoTableTest, LeavingTheCountDownCostsNothingAndTheHouseStepsIn) {
    const Player ann = Joined(50, 2), bob = Joined(50, 2);
    Wait(2);
    Leave(bob);
    // Bob's leaving cancels the count-down and the table waits again. No house player is there
    // after 2.5 seconds, but one has come a second later.
    Wait(2.5);
    EXPECT_EQ(ann.Table().size(), 1u);
    EXPECT_EQ(ann.OfRoom("gameState"), SFSValue("Stop"));
    Wait(1);
    ASSERT_EQ(ann.Table().size(), 2u);
    const SFSVariables& house = ann.Table()[1]->variables;
    EXPECT_THAT(house.Get("displayName").AsString().value(), testing::HasSubstr("House"));
    EXPECT_TRUE(house.Contains("characterName") && house.Contains("imageUrl"));

    Leave(ann);
    Wait(10);
    // Nobody paid a stake, and a table left with just a house player is closed.
    EXPECT_EQ(WalletsOf(ann).Total() + WalletsOf(bob).Total(), 2000);
    EXPECT_EQ(server.tables.Count(), 0u);
}

TEST_F(LudoTableTest, RefusesJoinsThatCannotBe) {
    const Player ann = NewPlayer(40);
    // With 40 in the wallet: a stake too high, a negative one, one sent as text, too many seats,
    // and a code that no table has.
    const std::pair<const char*, SFSObject> cases[] = {
        {"req::join::ludo", {{"boot_amount", 50}, {"max_players", 2}}},
        {"req::join::ludo", {{"boot_amount", -10}, {"max_players", 2}}},
        {"req::join::ludo", {{"boot_amount", "10"}, {"max_players", 2}}},
        {"req::join::ludo", {{"boot_amount", 10}, {"max_players", 5}}},
        {"req::join::private", {{"private_code", "000000"}}},
    };
    for (const auto& [command, parameters] : cases) {
        ann.client->Take();
        Request(ann, command, parameters);
        // Each refusal comes twice: as a failed join, and as an error that tells the client to go
        // back to the lobby.
        EXPECT_TRUE(ann.client->events.value(0).startsWith("join error 21"));
        EXPECT_TRUE(ann.client->Responses("error").at(0).ContainsKey("back_to_lobby"));
        EXPECT_FALSE(ann.IsAtTable());
    }
}

TEST_F(LudoTableTest, AFriendWhoMistypesACodeGetsInButNobodyCanWalkTheCodes) {
    const Player owner = NewPlayer(), friendOf = NewPlayer(), walker = NewPlayer();
    const QString code = server.store.privateTables.Create({Game::Ludo, owner.account, 2, 10});
    // No code is made below 100000.
    const auto wrong = [](int guess) { return QString("%1").arg(guess, 6, 10, QChar('0')); };
    for (int guess = 0; guess < 3; ++guess) JoinByCode(friendOf, wrong(guess));
    JoinByCode(friendOf, code);
    EXPECT_TRUE(friendOf.IsAtTable());

    for (int guess = 0; guess < Tables::kWrongCodesAllowed; ++guess) {
        JoinByCode(walker, wrong(guess));
        // Each of the allowed guesses still gets the ordinary answer; the limit shows from the
        // next attempt on.
        EXPECT_EQ(walker.LastError(), "There is no table with this code.") << guess;
    }
    // The first code is right and is refused all the same, or the answer would tell the guesser
    // about it. The Rummy join is refused as well, so both games share one count.
    const std::pair<const char*, SFSObject> joins[] = {
        {"req::join::private", {{"boot_amount", 1}, {"private_code", code}}},
        {"req::join::rummy::private", {{"points", 1}, {"private_code", code}}},
    };
    for (const auto& [command, parameters] : joins) {
        walker.client->Take();
        Request(walker, command, parameters);
        EXPECT_TRUE(walker.client->events.value(0).startsWith("join error 21")) << command;
        EXPECT_EQ(walker.LastError(), Tables::TooManyWrongCodes) << command;
        EXPECT_FALSE(walker.IsAtTable());
    }

    // After this time guesses count anew, and a wrong code gets the ordinary answer again.
    Wait(Tables::kWrongCodeSeconds);
    JoinByCode(walker, wrong(0));
    EXPECT_EQ(walker.LastError(), "There is no table with this code.") << "the old guesses have run out";
}

TEST_F(LudoTableTest, SendsAwayAPlayerWhoSpentTheStakeDuringTheCountDown) {
    const Player ann = Joined(100, 2), bob = Joined(100, 2);
    // Leaves Bob 50, too little for the stake of 100 that is taken when the count-down ends.
    ASSERT_TRUE(server.store.ledger.Post(bob.account, EntryType::Other, {.main = -950}));
    Wait(3.5);
    EXPECT_FALSE(bob.IsAtTable());
    EXPECT_EQ(bob.LastError(), Tables::TooPoor);
    // Ann is alone again, so the game does not begin and she keeps her whole 1000.
    EXPECT_EQ(ann.OfRoom("gameState"), SFSValue("Stop"));
    EXPECT_EQ(WalletsOf(ann).Total(), 1000);
}

TEST_F(LudoTableTest, AGameBeginsWithoutAPlayerWhoseLineIsDownAndTakesNothingFromThem) {
    const Player ann = Joined(10, 2), bob = Joined(10, 2);
    // Must come before the cut, or Ann's client could reconnect at once and be back before the
    // game begins.
    server.zone.SetReachable(false);
    server.zone.CutConnection(*server.zone.FindUser(ann.Name()));
    WaitUntil([&] { return bob.Is("turn"); });
    EXPECT_EQ(bob.Table().size(), 2u) << "a house player took the seat";
    // Only those who play pay: Bob is at 1000 - 10, while Ann, checked after her return, has all
    // her money and no game in her history or tally.
    EXPECT_EQ(WalletsOf(bob).Total(), 990);

    // Back on the line, the player learns why they are at no table.
    server.zone.SetReachable(true);
    WaitUntil([&] { return !ann.IsAtTable(); });
    EXPECT_EQ(WalletsOf(ann).Total(), 1000);
    EXPECT_THAT(server.store.pots.History(ann.account, Game::Ludo), IsEmpty());
    EXPECT_EQ(server.store.pots.TallyOf(ann.account, Game::Ludo).played, 0);
    ASSERT_THAT(ann.client->Responses("error"), testing::SizeIs(1));
    EXPECT_TRUE(ann.LastError().contains("paid nothing")) << ann.LastError().toStdString();
}

// A client that gave up waiting for its seat leaves it as it arrives, which on a slow line is long after.
TEST_F(LudoTableTest, ASeatCountsOnlyOnceItsClientHasShownItAndCostsNothingBefore) {
    const auto sitUnseen = [this](const Player& player, const QString& command, const SFSObject& parameters) {
        // Sends the join directly, because Request would set the character and so show the seat.
        player.client->SendExtension(command, parameters);
        Settle();
        ASSERT_TRUE(player.IsAtTable());
    };
    const Player ann = NewPlayer();
    sitUnseen(ann, "req::join::ludo", {{"boot_amount", 10}, {"max_players", 2}});
    Wait(20);
    EXPECT_EQ(ann.Table().size(), 1u) << "no house player comes for a seat nobody has seen";
    EXPECT_EQ(ann.OfRoom("gameState"), SFSValue("Stop"));
    EXPECT_EQ(WalletsOf(ann).Total(), 1000);

    // A game that begins without the seat sends its player away at no cost.
    const Player owner = NewPlayer(), guest = NewPlayer(), latecomer = NewPlayer();
    // Four seats with a fee of 20. Owner and guest show their seats and can start, while the
    // latecomer's stays unseen.
    const QString code = server.store.privateTables.Create({Game::Ludo, owner.account, 4, 20});
    JoinByCode(owner, code);
    JoinByCode(guest, code);
    sitUnseen(latecomer, "req::join::private", {{"private_code", code}});
    Command(owner, "start_private_game");
    // Either of the two may have the first turn.
    WaitUntil([&] { return owner.Is("turn") || guest.Is("turn"); });
    EXPECT_FALSE(latecomer.IsAtTable());
    EXPECT_TRUE(latecomer.LastError().contains("paid nothing")) << latecomer.LastError().toStdString();
    EXPECT_EQ(WalletsOf(latecomer).Total(), 1000);
    EXPECT_EQ(WalletsOf(guest).Total(), 980);

    // The first word from the table's own client takes the seat up.
    ann.client->SetUserVariables({{"characterName", "Tiger"}});
    Settle();
    WaitUntil([&] { return WalletsOf(ann).Total() == 990; });
    EXPECT_EQ(ann.Table().size(), 2u);
}

TEST_F(LudoTableTest, HintsMovesCapturesAndGrantsExtraTurns) {
    const Player ann = Joined(10, 2), bob = Joined(10, 2);
    // Ann leaves the yard with the 6 and goes on to 3, Bob reaches 1. Each pass below adds 5 for
    // Bob and 1 for Ann, so he gets to 21 and she to 7.
    Play(ann, 6);
    Play(ann, 2);
    Play(bob, 6);
    for (int turn = 0; turn < 4; ++turn) {
        Play(bob, 5);
        Play(ann, 1);
    }
    // Ann stands on 7, which is 33 as Bob counts; he stands on 21.
    Play(bob, 6);
    Roll(bob, 6);
    SFSObject hinted = TokenAt(0, 27, 21).Put("hint", true);
    hinted.Put("hintData",
               SFSObject{{"position", 33}, {"prevPosition", 27}, {"killTokenId", 0}, {"killPlayerId", ann.Name()}});
    EXPECT_EQ(Token(bob.client->MySelf(), 0), hinted);
    // A possible move that captures nobody says so with -1; here token 1 could leave the yard.
    EXPECT_EQ(Token(bob.client->MySelf(), 1).GetObject("hintData")->GetInt("killTokenId"), -1);

    Command(bob, "move_token", {{"token_number", 0}});
    EXPECT_EQ(Token(ann.Table()[1], 0), TokenAt(0, 33, 27, true));
    EXPECT_EQ(Token(ann.Table()[1], 1), TokenAt(1, 0, 0));
    // Ann's token goes from 7 back to the yard. Its delayCount equals the six steps of Bob's
    // token, and just 2 after the shorter capture below.
    EXPECT_EQ(Token(ann.Table()[0], 0), TokenAt(0, 0, 7, false, 6));
    Wait(0.3 + 5 * 0.18 + 8 * 0.05);
    EXPECT_FALSE(bob.Is("enableRoll")) << "the capture is still being shown";

    // The third six in a row gives no move and ends the turn, so Bob stays on 33.
    Roll(bob, 6);
    EXPECT_FALSE(bob.Is("moveToken")) << "a third six";
    // Ann goes to 1, 6 and then 10, and Bob from 33 to 34. His 2 takes him to 36, and 36 - 26 = 10
    // hits her.
    Play(ann, 6);
    Play(ann, 5);
    Play(bob, 1);
    Play(ann, 4);
    // Bob's 36 is Ann's 10: a capture without a six earns a roll too.
    Play(bob, 2);
    EXPECT_EQ(Token(ann.Table()[0], 0), TokenAt(0, 0, 10, false, 2));
    WaitUntil([&] { return ann.Is("enableRoll") || bob.Is("enableRoll"); });
    EXPECT_TRUE(bob.Is("enableRoll"));
}

TEST_F(LudoTableTest, RefusesWhatIsOutOfTurnOrIllegalAndGoesOn) {
    const Player ann = Joined(10, 2), bob = Joined(10, 2);
    const auto refuses = [&](const Player& player, const char* command, const SFSObject& parameters = {}) {
        Command(player, command, parameters);
        // Exactly one error, so a command that is ignored in silence does not pass, nor does one
        // refused twice.
        return player.client->Responses("error").size() == 1;
    };
    // No game runs yet. The next refusals are a roll by the player not on turn and a move before
    // any throw.
    EXPECT_TRUE(refuses(ann, "roll_dice"));
    WaitUntil([&] { return ann.Is("turn"); });
    EXPECT_TRUE(refuses(bob, "roll_dice"));
    EXPECT_TRUE(refuses(ann, "move_token", {{"token_number", 0}}));
    // Brings out token 2, so that with the 3 it is the one token that can move, from 1 to 4.
    Play(ann, 6, 2);
    Roll(ann, 3);
    EXPECT_TRUE(refuses(ann, "roll_dice"));
    EXPECT_TRUE(refuses(bob, "move_token", {{"token_number", 2}}));
    // Token 0 is in the yard and cannot move on a 3; 4 and -1 are outside the four tokens; text
    // and null are no numbers.
    for (const SFSValue& number : SFSArray{0, 4, -1, "2", nullptr}) {
        ann.client->Take();
        EXPECT_TRUE(refuses(ann, "move_token", {{"token_number", number}}));
        // The tokens are sent again although nothing changed.
        EXPECT_EQ(ann.client->events.filter(".tokens=").size(), 2) << "so that the client undoes its own move";
    }
    EXPECT_FALSE(refuses(ann, "move_token", {{"token_number", 2}}));
    // The same move again comes too late, since the throw has been used up.
    EXPECT_TRUE(refuses(ann, "move_token", {{"token_number", 2}}));
    EXPECT_EQ(Token(bob.Table()[0], 2).GetInt("position"), 4);
}

TEST_F(LudoTableTest, ThreeMissedTurnsLoseTheSeatAndThePot) {
    const Player ann = Joined(25, 2), bob = Joined(25, 2);
    WaitUntil([&] { return ann.Is("turn"); });
    // Rolling after 14.5 seconds and waiting three more shows that the throw gives new time for
    // the move.
    Wait(14.5);
    Roll(ann, 6);
    Wait(3);
    EXPECT_TRUE(ann.Is("moveToken")) << "a late roll leaves time to move";
    // Waits until Bob may roll, and thus until Ann's unused six has run out, her first miss. Her
    // second lies before Bob's next throw and her third after it.
    Play(bob, 1);
    EXPECT_EQ(ann.Own("timeouts"), SFSValue(1));
    EXPECT_EQ(Token(ann.client->MySelf(), 0), TokenAt(0, 0, 0));
    Play(bob, 1);
    WaitUntil([&] { return !ann.IsAtTable(); });

    EXPECT_TRUE(ann.Is("timeout"));
    EXPECT_EQ(GetText(bob.client->Responses("user_left").at(0), "username"), ann.Name());
    EXPECT_TRUE(bob.Is("winner"));
    // Two stakes of 25 make 50, of which the winner gets 45.
    EXPECT_EQ(bob.Own("lastWinningAmount"), SFSValue(45));
    EXPECT_EQ(WalletsOf(bob), (Wallets{.main = 975, .win = 45}));
    EXPECT_EQ(WalletsOf(ann), Wallets{.main = 975});
}

TEST_F(LudoTableTest, PlayGoesOnWhenThePlayerOnTurnLeavesAndEndsWithTheLastPerson) {
    const Player ann = Joined(100, 4), bob = Joined(100, 4);
    // Ann leaves between her throw and her move, so the table must pass the turn on by itself.
    Roll(ann, 6);
    Leave(ann);
    // A 1 brings no token out of the yard, so a house player who throws it hands the turn on
    // quickly.
    server.ludoDice.script = {1};
    WaitUntil([&] { return bob.Is("turn"); }, 5);
    // Bob and two house players remain of the four seats.
    EXPECT_EQ(bob.Table().size(), 3u);

    // With no person left the game is not played out: the table closes and its pot is settled, not
    // left open.
    Leave(bob);
    Wait(0.1);
    EXPECT_EQ(server.tables.Count(), 0u);
    EXPECT_EQ(WalletsOf(ann).Total() + WalletsOf(bob).Total(), 1800);
    EXPECT_EQ(server.store.ledger.Check().openPots, 0);
}

TEST_F(LudoTableTest, ANewSignInFindsTheGameAsItWas) {
    Player ann = Joined(10, 2);
    const Player bob = Joined(10, 2);
    Play(ann, 6);
    // The throw is made but not used when the connection ends, so the new client must find the
    // open move from 1 to 4.
    Roll(ann, 3);
    ann.client->Disconnect();
    Wait(5);

    // The same account gets a new client object, and the accessors of ann read from it from here
    // on.
    ann.client = &Connect(ann.token);
    EXPECT_EQ(ann.client->Responses("room_joined").at(0), (SFSObject{{"rejoined", true}, {"isPrivate", false}}));
    EXPECT_EQ(ann.OfRoom("gameState"), SFSValue("Running"));
    EXPECT_EQ(Token(ann.client->MySelf(), 0).GetObject("hintData")->GetInt("position"), 4);
    Command(ann, "move_token", {{"token_number", 0}});
    EXPECT_EQ(Token(bob.Table()[0], 0), TokenAt(0, 4, 1, true));

    // One who is away can win, and then has no table to come back to.
    ann.client->Disconnect();
    Settle();
    Leave(bob);
    // Two stakes of 10 make 20, of which 18 go to the winner, although Ann is offline when Bob
    // leaves.
    EXPECT_EQ(WalletsOf(ann).win, 18);
    EXPECT_EQ(Connect(ann.token).Responses("room_joined").at(0).GetBool("rejoined"), false);
}

TEST_F(LudoTableTest, APrivateTableWaitsForItsOwnerAndGetsNoHousePlayers) {
    const Player owner = NewPlayer(), guest = NewPlayer(), latecomer = NewPlayer();
    const QString code = server.store.privateTables.Create({Game::Ludo, owner.account, 4, 20});
    JoinByCode(owner, code);
    EXPECT_EQ(AsText(owner.OfRoom("roomId")), code);
    Command(owner, "start_private_game");
    // The owner alone cannot start: a private table gets no house player to fill it.
    EXPECT_EQ(owner.LastError(), "Wait for a friend to join.");

    JoinByCode(guest, code);
    // The start from somebody other than the owner has no effect, and the table still waits 20
    // seconds later.
    Command(guest, "start_private_game");
    Wait(20);
    EXPECT_EQ(owner.Table().size(), 2u);
    EXPECT_EQ(owner.OfRoom("gameState"), SFSValue("Stop"));
    EXPECT_THAT(server.tables.WaitingForLudo(), IsEmpty());

    Command(owner, "start_private_game");
    WaitUntil([&] { return owner.Is("turn"); });
    EXPECT_EQ(WalletsOf(guest).Total(), 980);
    // Two seats are free, but a game that runs takes nobody in.
    JoinByCode(latecomer, code);
    EXPECT_FALSE(latecomer.IsAtTable());
}

TEST_F(LudoTableTest, ChatReachesTheTableWithoutTheSendersToken) {
    const Player ann = Joined(0, 2), bob = Joined(0, 2), elsewhere = Joined(0, 4);
    const SFSObject text{{"isTextEmoji", true}, {"text", "नमस्ते"}}, emoji{{"isTextEmoji", false}, {"emojiId", "wink"}};
    // Blank text and a message without content are dropped, so only the first and the last reach
    // the table.
    for (const SFSObject& data : {text, SFSObject{{"isTextEmoji", true}, {"text", " "}}, SFSObject(), emoji}) {
        Command(ann, "send_emoji", data);
    }
    // What arrives is the sender's name and the bare data, without the token that Command had
    // added to it.
    const auto fromAnn = [&](const SFSObject& data) { return SFSObject{{"username", ann.Name()}, {"data", data}}; };
    EXPECT_THAT(bob.client->Responses("send_emoji"), ElementsAre(fromAnn(text), fromAnn(emoji)));
    // Ann was sent the text too, but Command clears her answers before each sending, so just the
    // last message is left.
    EXPECT_THAT(ann.client->Responses("send_emoji"), ElementsAre(fromAnn(emoji)));
    EXPECT_THAT(elsewhere.client->Responses("send_emoji"), IsEmpty());
}

TEST_F(LudoTableTest, WholeGamesAgainstTheHouseEndAndPayToTheRupee) {
    // Tokens must outlive games that may last thousands of simulated seconds, or commands would be
    // refused halfway.
    server.settings.tokenSeconds = 100'000;
    std::set<bool> outcomes;
    for (const int seats : {2, 4, 2, 3, 2, 2}) {
        const Player ann = Joined(25, seats);
        for (int steps = 0; ann.OfRoom("gameState") != SFSValue("Result"); ++steps) {
            // Each step is one simulated second, so a game that never ends fails here instead of
            // running on.
            ASSERT_LT(steps, 5000);
            Wait(1);
            if (ann.Is("enableRoll")) Command(ann, "roll_dice");
            // Moves the first token that has a hint. The move switches moveToken off, which ends
            // the loop.
            for (int id = 0; id < 4 && ann.Is("moveToken"); ++id) {
                if (*Token(ann.client->MySelf(), id).GetBool("hint"))
                    Command(ann, "move_token", {{"token_number", id}});
            }
            ASSERT_TRUE(server.store.ledger.Check().AddsUp());
        }

        auto winners = ann.Table();
        // Keeps those who carry the variable "winner", whatever its value; exactly one player may.
        std::erase_if(winners, [](const SFSUser* user) { return !user->variables.Contains("winner"); });
        ASSERT_EQ(winners.size(), 1u);
        for (int id = 0; id < 4; ++id) EXPECT_EQ(Token(winners[0], id).GetInt("position"), kHome);
        // Nine tenths of the pot of 25 per seat: 50 gives 45, 100 gives 90, and 75 gives 67.5,
        // rounded up to 68.
        const int prize = std::map<int, int>{{2, 45}, {3, 68}, {4, 90}}[seats];
        EXPECT_EQ(winners[0]->variables.Get("lastWinningAmount"), SFSValue(prize));
        EXPECT_EQ(WalletsOf(ann), (Wallets{.main = 975, .win = winners[0]->isItMe ? prize : 0}));
        EXPECT_EQ(ann.Own("chips"), SFSValue(WalletsOf(ann).Total()));
        outcomes.insert(winners[0]->isItMe);
        // Ends the connections before the next game. Ann's client must not be used after this.
        clients.clear();
    }
    // Guards the test itself: if Ann won or lost all six games, one way of paying out would go
    // unchecked.
    EXPECT_EQ(outcomes.size(), 2u) << "these games should hold a win and a loss";
}

TEST_F(LudoTableTest, RandomComingAndGoingLeavesNoTableAndNoPotBehind) {
    std::vector<Player> players;
    for (int i = 0; i < 5; ++i) players.push_back(NewPlayer(300));
    const QString code = server.store.privateTables.Create({Game::Ludo, players[0].account, 3, 25});

    // A fixed seed, so a failure can be repeated. 6000 steps of 0.2 seconds make 1200 simulated
    // seconds.
    QRandomGenerator random(7);
    for (int step = 0; step < 6000; ++step) {
        Wait(0.2);
        Player& player = players[random.bounded(5)];
        // One number from 0 to 199 decides. Someone offline returns on 20 of the 200. In the lobby
        // 30 lead to a public table and the next 20 to the private one. At a table, 0 asks for
        // another table, 1 and 2 leave, 3 disconnects, 4 and 5 cut the line, and the rest send a
        // game command.
        const int choice = random.bounded(200);
        if (!player.client->LastJoinedRoom()) {
            if (choice < 20) player.client = &Connect(player.token);
        } else if (choice < (player.IsAtTable() ? 1 : 30)) {
            // The upper bound is excluded, so tables have 2, 3 or 4 seats.
            Request(player, "req::join::ludo", {{"boot_amount", 25}, {"max_players", random.bounded(2, 5)}});
        } else if (!player.IsAtTable()) {
            if (choice < 50) JoinByCode(player, code);
        } else if (choice < 3) {
            Leave(player);
        } else if (choice < 4) {
            player.client->Disconnect();
        } else if (choice < 6) {
            server.zone.CutConnection(*server.zone.FindUser(player.Name()));
        } else {
            const std::array commands{"roll_dice", "move_token", "start_private_game"};
            // Many of these commands are out of turn or illegal, which the table has to bear.
            Command(player, commands[choice % 3], {{"token_number", random.bounded(4)}});
        }
    }

    // Everyone vanishes at once, perhaps in the middle of games, and the long wait lets the tables
    // finish or close.
    clients.clear();
    Wait(300);
    // Shows that games really took place, since the two checks below would also hold if nobody had
    // ever played.
    EXPECT_GT(server.store.pots.History(players[0].account, Game::Ludo).size(), 3u);
    EXPECT_EQ(server.tables.Count(), 0u);
    EXPECT_EQ(server.store.ledger.Check().openPots, 0);
}

}  // namespace
}  // namespace Server::Ludo
