/*
 * Plays whole hands of rummy against a server inside the test process, through recording clients
 * that send the same commands a game client would. Each test seats people with Sit or DealToTwo,
 * moves the clocks by hand to reach a table state, sends moves, and then compares three views: the
 * variables each client has received, the wallets, and the history lists of the back end. Deals
 * queued before a hand starts make its cards known, so points and payments can be worked out
 * exactly. The last two tests use seeded chance instead and check rules that must hold whatever is
 * played.
 */
#include <gmock/gmock.h>

#include "engine/frame_clock.h"
#include "local_server_fixture.h"
#include "server/rummy/strategy.h"
#include "support/rummy_cards.h"

namespace Server {
namespace {

namespace S = Shorthand;
using testing::ElementsAre;
using testing::HasSubstr;

// Thirteen cards in four groups. The joker of the fixed deals is 7D, which makes every seven wild,
// so 7C fills the gap of the nine between 8S and TS. The first group is the run without a joker
// that a show needs.
const QString kWinning = "AS 2S 3S | 8S 7C TS JS | KH KD KC | TD TH TC";
// The winning hand with 2C in place of TC, so it lacks one card. Undrawn it counts 22 points: TD,
// TH and 2C are left over, 10 + 10 + 2.
const QString kFirstHand = "AS 2S 3S | 8S 7C TS JS | KH KD KC | TD TH 2C";
// Two pure runs and a set, with QS QC 5C 3C left over: 10 + 10 + 5 + 3 = 28 points, or 56 chips at
// two a point. The amounts expected below rest on this count.
const QString kSecondHand = "2H 3H 4H | 4D 5D 6D | 9C 9D 9H | QS QC 5C 3C";
constexpr int kPointValue = 2;
// Has to equal the time the server gives a turn, since tests step to one second before it and then
// over it.
constexpr int kTurnSeconds = 30;

class RummyAtTable : public LocalServerTest {
protected:
    struct Person {
        Player player;
        // Points at the current connection. Tests that reconnect put the new client here, and all
        // the readers below then follow it.
        RecordingClient* line;
        /// The name of each own variable, as it arrives.
        QStringList updates;

        // Needs a room already joined. After a seat is lost the last joined room is no longer a
        // game, which is what IsSeated looks at.
        const SFSRoom& Room() const { return *line->LastJoinedRoom(); }
        bool IsSeated() const { return Room().isGame; }
        // Gives a reference to the client's own copy of the variable, so a test that compares
        // before and after a move first stores it in an SFSValue.
        const SFSValue& Own(const char* name) const { return line->MySelf()->variables.Get(name); }
        /// Another player's variable, as far as this one knows it.
        SFSValue Of(const Person& other, const char* name) const {
            for (const SFSUser* user : Room().PlayerList()) {
                if (user->name == other.Id()) return user->variables.Get(name);
            }
            ADD_FAILURE() << "not at the table";
            return {};
        }
        /// Known also while the line is down.
        QString Id() const { return QString::number(player.id); }
        QString Shared(const char* name) const { return AsText(Room().variables.Get(name)); }
        QString State() const { return Shared("gameState"); }
        // The tests rely on the order in this list: the winner comes at index 0 and, in a hand of
        // two, the loser at 1.
        QJsonArray Result() const { return QJsonDocument::fromJson(Shared("lastHand").toUtf8())["users"].toArray(); }
        // Reads the message first and then drops every recorded response, not just errors. The
        // next call therefore reports only what came since, but notifications from before are gone
        // too.
        std::string TakeError() {
            const std::string message = line->Last("error").GetString("message").value_or("");
            line->responses.clear();
            return message;
        }
    };

    static QString AsText(const SFSValue& value) { return ToQString(value.AsString().value_or("")); }

    // An empty code asks for a public table. The point value is sent in both cases, though at a
    // private table the one stored with the code counts.
    void Join(Person& person, const QString& code = {}) {
        person.line->SendExtension(code.isEmpty() ? "req::join::rummy" : "req::join::rummy::private",
                                   {{"points", kPointValue}, {"private_code", code}});
        Settle();
        // As the game's own table does once it shows a seat.
        if (person.line->LastJoinedRoom()->isGame) Send(person, "chips");
    }

    Person& Sit(const QString& code = {}) {
        const Player player = Guest();
        Person& person = people.emplace_back(Person{player, &Connect(player.token), {}});
        SFSClient& client = *person.line;
        // The handler is added to this one connection, so updates stops growing for a person whose
        // line is later replaced. Capturing person by reference works because the list never moves
        // its elements.
        client.on.userVariablesUpdate.Add(&client, [&person](const SFSUser& user, const QStringList& names) {
            if (user.isItMe) person.updates += names;
        });
        Join(person, code);
        return person;
    }

    // Adds the person's token to the parameters and lets the server settle, so the caller can
    // check the outcome in the next statement.
    void Send(Person& person, const QString& command, SFSObject parameters = {}) {
        person.line->SendExtension("control." + command, parameters.Put("token", person.player.token), &person.Room());
        Settle();
    }

    void Leave(Person& person) {
        person.line->LeaveRoom(person.Room());
        Settle();
    }

    /// The clients' clock moves too, so that their pings keep the lines alive.
    void Step(double seconds) {
        // Both clocks advance in turn by at most a second, so neither runs far ahead of the other.
        // Step(2.9) becomes 1, 1 and 0.9.
        for (; seconds > 0; seconds -= 1) {
            FrameClock::Step(std::min(seconds, 1.0));
            LocalServerTest::Step(std::min(seconds, 1.0));
        }
    }

    // The condition is tested before any time passes and again after each half second. It may also
    // act, as the play lambda of the house test does, and is then called once more after the loop,
    // even when the time is up.
    bool StepUntil(const std::function<bool()>& condition, double timeout) {
        for (double waited = 0; !condition() && waited < timeout; waited += 0.5) Step(0.5);
        return condition();
    }

    // Returns at once if the table is already in that state, so to wait for the next hand a test
    // must first have brought the present one to an end.
    void AwaitState(const Person& person, const QString& state, double timeout = 20) {
        ASSERT_TRUE(StepUntil([&] { return person.State() == state; }, timeout)) << person.State().toStdString();
    }

    /// The first wins by taking the open card; the stock begins with the four of spades.
    std::pair<Person&, Person&> DealToTwo() {
        // Hands go out in the order of sitting down, followed by the joker, the open card and the
        // stock. The open TC is just what the first hand lacks.
        server->rummy.deals = {S::Deal({kFirstHand, kSecondHand}, "7D", "TC", "4S")};
        Person& first = Sit();
        Person& second = Sit();
        AwaitState(first, "Running");
        return {first, second};
    }

    // Takes the open TC and puts 2C down, which only opens the show: the table stays Running until
    // a second declare with confirm. The person must be on turn, hold kFirstHand and find TC on
    // top of the pile.
    void Finish(Person& person) {
        Send(person, "request_card", {{"from", "Discard"}});
        Send(person, "declare", {{"card", S::Text("2C")}, {"cards", S::Text(kWinning)}});
    }

    /// Draws from the stock and throws the same card away.
    void Pass(Person& person) {
        ASSERT_EQ(person.Own("turn"), true);
        // Copied before drawing, because the discard must name the thirteen cards that stay. Read
        // afterwards, the hand would include the drawn card.
        const SFSValue kept = person.Own("cards");
        Send(person, "request_card", {{"from", "Stock"}});
        Send(person, "discard_card", {{"card", person.line->Last("notification").Get("card")}, {"cards", kept}});
    }

    // Measured against the settings as they are now, so the starting wallets must not change once
    // guests exist. While a hand runs, the held stake counts as a loss.
    int Gain(const Person& person) {
        return WalletsOf(person.player).Total() - server->settings.startingWallets.Total();
    }

    /// One column of a list that the back end keeps for the player, oldest first.
    QString Column(const Person& person, const char* path, const char* key) {
        QStringList values;
        for (const QJsonValue row : Post(QString("/api/") + path, person.player.token).Rows()) {
            values << row[key].toString();
        }
        return values.join(' ');
    }

    // A list, because tests, handlers and the pair from DealToTwo keep references to its elements
    // while more people sit down. A vector could move them.
    std::list<Person> people;
};

// Follows one hand from the first seat to the next deal, checking the table, the private
// variables, the wallets and both forms of history at each stage.
TEST_F(RummyAtTable, AHandIsDealtWonAndSettledAndTheNextFollows) {
    auto [ann, bob] = DealToTwo();
    QStringList states;
    // Nothing has called TakeError yet, so the responses still hold each state since Ann sat down,
    // in order.
    for (const auto& [name, parameters] : ann.line->responses) {
        if (const auto state = GetText(parameters, "game-state")) states << *state;
    }
    EXPECT_THAT(states, ElementsAre("Stop", "CountDown", "Distribute", "Running"));
    EXPECT_EQ(ann.Shared("joker"), S::Text("7D"));
    EXPECT_EQ(ann.Shared("discardPile"), S::Text("TC"));
    EXPECT_EQ(ann.Own("cards"), S::Text("2C 7C KC | TD KD | TH KH | AS 2S 3S 8S TS JS"));
    // Before the first move a drop costs 20 points, here 40 chips. Once a player has moved it is
    // 40 points, or 80 chips.
    EXPECT_EQ(ann.Own("dropAmount"), 20 * kPointValue);
    EXPECT_EQ(bob.Own("dealer"), true);

    Finish(ann);
    EXPECT_EQ(ann.Own("turnArrangeCards"), true);
    EXPECT_EQ(ann.State(), "Running");
    Send(ann, "declare", {{"cards", S::Text(kWinning)}, {"confirm", true}});
    EXPECT_EQ(bob.State(), "Declaring");
    EXPECT_EQ(ann.Own("isDeclared"), true);
    // The loser shows a hand as well, so that its groups count. That last show ends the hand
    // without waiting for the clock.
    Send(bob, "declare", {{"cards", S::Text(kSecondHand)}});

    ASSERT_EQ(bob.State(), "Result");
    // Bob pays 28 points at 2 chips, 56. Ann gets nine tenths of it, 50.4, in whole chips 50.
    EXPECT_EQ(Gain(bob), -56);
    EXPECT_EQ(Gain(ann), 50);
    EXPECT_EQ(ann.Own("chips"), WalletsOf(ann.player).Total());
    Command(*ann.line, "chips");
    EXPECT_EQ(ann.line->Last("chips").Get("chips").Type(), SFSDataType::Double);
    EXPECT_EQ(bob.Of(ann, "winner"), true);
    EXPECT_EQ(bob.Of(ann, "points"), 0);
    EXPECT_EQ(bob.Of(ann, "winningAmount"), 50);
    EXPECT_EQ(bob.Result().at(0)["cards"], S::Text(kWinning));
    // The shared result gives the loss as a positive number and the points as text, whereas the
    // player's own history below carries the sign.
    EXPECT_EQ(bob.Result().at(1).toObject(), (QJsonObject{{"name", AsText(bob.Own("displayName"))},
                                                          {"point", "28"},
                                                          {"is_winner", false},
                                                          {"is_drop", false},
                                                          {"pl", 56},
                                                          {"cards", S::Text(kSecondHand)}}));
    const QJsonObject remembered{{"handId", bob.Room().variables.Get("handId").AsDouble().value()},
                                 {"is_winner", false},
                                 {"points", 28},
                                 {"pl", -56}};
    EXPECT_EQ(QJsonDocument::fromJson(AsText(bob.Own("handHistory")).toUtf8()).array(), QJsonArray{remembered});
    EXPECT_EQ(Post("/api/rummy/game_history", bob.player.token).Rows()[0].toObject()["pl"], "-56");

    AwaitState(ann, "CountDown");
    EXPECT_EQ(ann.Own("cards"), "");
    EXPECT_EQ(ann.Own("winner"), false);
    AwaitState(ann, "Running");
    EXPECT_EQ(bob.Own("turn"), true) << "the first turn moves on";
}

TEST_F(RummyAtTable, ATurnShowsTheOthersNothingButTheDiscard) {
    auto [ann, bob] = DealToTwo();
    Send(ann, "request_card", {{"from", "Stock"}});
    EXPECT_EQ(ann.line->Last("notification").Get("card"), S::Text("4S"));
    EXPECT_EQ(bob.line->Last("notification"), (SFSObject{{"take_card", true}, {"id", ann.Id()}, {"from", "Stock"}}));
    EXPECT_EQ(ann.Own("isCardRequested"), true);

    // Forgets what came with the deal, so that the list checked below holds just what the discard
    // caused.
    bob.updates.clear();
    Send(ann, "discard_card", {{"card", S::Text("4S")}, {"cards", S::Text(kFirstHand)}});
    EXPECT_EQ(bob.line->Last("notification").Get("card"), S::Text("4S"));
    EXPECT_THAT(bob.updates, ElementsAre("turn", "cards")) << "the hand comes again, to refresh the buttons";
    EXPECT_EQ(bob.Shared("discardPile"), S::Text("TC")) << "the card is still in the air";
    Step(0.5);
    EXPECT_EQ(bob.Shared("discardPile"), S::Text("4S"));
    EXPECT_EQ(bob.Of(ann, "discardHistory"), S::Text("4S"));
    // The 22 points of kFirstHand: ten of diamonds, ten of hearts and two of clubs.
    EXPECT_EQ(ann.Own("points"), 22);
    EXPECT_EQ(ann.Own("dropAmount"), 40 * kPointValue);

    Person& late = Sit();
    EXPECT_EQ(late.Own("isActive"), false);
    // The check covers an opponent in the hand and a newcomer, who receives the variables of the
    // table by another path, on joining.
    for (const Person* viewer : {&bob, &late}) {
        for (const char* secret : {"cards", "points"}) EXPECT_TRUE(viewer->Of(ann, secret).IsNull()) << secret;
    }
    Send(late, "request_card", {{"from", "Stock"}});
    EXPECT_THAT(late.TakeError(), HasSubstr("next hand"));
}

TEST_F(RummyAtTable, ARefusedMoveChangesNothingAndRestoresTheHand) {
    auto [ann, bob] = DealToTwo();
    Send(ann, "request_card", {{"from", "Stock"}});
    // All cases run in one turn, after Ann has drawn 4S and not yet discarded. Since each must
    // leave everything as it was, none needs a new deal. Her winning cards are refused because she
    // never took TC.
    const struct {
        Person& person;
        const char* command;
        SFSObject parameters;
        const char* message;
    } cases[] = {
        {bob, "request_card", {{"from", "Stock"}}, "not your turn"},
        {bob, "drop", {}, "not your turn"},
        {bob, "card_group_update", {{"cards", S::Text(kWinning)}}, "not your cards"},
        {bob, "card_group_update", {{"cards", "SPADES NINE"}}, "could not be read"},
        {bob, "declare", {{"cards", S::Text(kSecondHand)}}, "one card"},
        {ann, "request_card", {{"from", "Discard"}}, "discard a card"},
        {ann, "request_card", {{"from", 3}}, "no such pile"},
        {ann, "discard_card", {{"cards", S::Text(kFirstHand)}}, "could not be read"},
        {ann, "declare", {{"card", S::Text("4S")}, {"cards", S::Text(kWinning)}}, "not your cards"},
        {ann, "declare", {{"cards", S::Text(kWinning)}, {"confirm", true}}, "discard a card"},
    };
    for (const auto& [person, command, parameters, message] : cases) {
        const SFSValue before = person.Own("cards");
        person.updates.clear();
        Send(person, command, parameters);
        EXPECT_THAT(person.TakeError(), HasSubstr(message)) << command;
        // The hand is sent again though it has not changed, so a client that already moved the
        // cards on screen can put them back.
        EXPECT_THAT(person.updates, ElementsAre("cards")) << command;
        EXPECT_EQ(person.Own("cards"), before) << command;
    }
}

TEST_F(RummyAtTable, AWrongShowCostsEightyPoints) {
    auto [ann, bob] = DealToTwo();
    Finish(ann);
    // The right cards without the separators form one group, which is no valid show. It costs 80
    // points, 160 chips, of which Bob gets nine tenths, 144, and he need not show his own hand.
    Send(ann, "declare", {{"cards", S::Text(QString(kWinning).remove('|'))}, {"confirm", true}});
    EXPECT_THAT(ann.TakeError(), HasSubstr("Wrong show"));
    EXPECT_EQ(ann.State(), "Result");
    EXPECT_EQ(Gain(ann), -160);
    EXPECT_EQ(Gain(bob), 144);
}

TEST_F(RummyAtTable, TimeOutsThrowBackTheDrawnCardAndInTheEndTheSeat) {
    auto [ann, bob] = DealToTwo();
    SFSValue toldOfTimeout;
    bob.line->on.userExitRoom.Add(bob.line, [&toldOfTimeout](const SFSRoom&, const SFSUser& user) {
        toldOfTimeout = user.variables.Get("timeout");
    });
    // Each round Ann draws at 29 seconds and runs out of time at 30, while Bob does nothing at
    // all. Ann times out as often as Bob and before him, yet the hand goes on: only a turn without
    // a draw counts as missed.
    for (int turn = 0; turn < Rummy::kMostMissedTurns; ++turn) {
        const SFSValue before = ann.Own("cards");
        Step(kTurnSeconds - 1);
        Send(ann, "request_card", {{"from", "Stock"}});
        EXPECT_NE(ann.Own("cards"), before);
        Step(1);
        EXPECT_EQ(ann.Own("cards"), before);
        ASSERT_EQ(bob.Own("turn"), true);
        Step(kTurnSeconds);
    }
    EXPECT_FALSE(bob.IsSeated());
    EXPECT_EQ(toldOfTimeout, true);
    // Losing the seat costs a middle drop, 40 points at 2 chips.
    EXPECT_EQ(Gain(bob), -80);
    EXPECT_EQ(ann.Result().at(1)["is_drop"], true);
    AwaitState(ann, "Stop");
}

TEST_F(RummyAtTable, MissedTurnsCountOverTheHandsUntilTheSeatIsLost) {
    // One deal for each hand, all alike, since the test needs Ann to be able to win each time.
    for (int hand = 0; hand < 3; ++hand)
        server->rummy.deals.push_back(S::Deal({kFirstHand, kSecondHand}, "7D", "TC", "4S"));
    Person& ann = Sit();
    Person& bob = Sit();
    SFSValue toldOfTimeout;
    bob.line->on.userExitRoom.Add(bob.line, [&toldOfTimeout](const SFSRoom&, const SFSUser& user) {
        toldOfTimeout = user.variables.Get("timeout");
    });
    // Ann plays a turn, so that Bob has one to miss, and then wins.
    const auto annPassesTheTurn = [&] {
        Send(ann, "request_card", {{"from", "Discard"}});
        Send(ann, "discard_card", {{"card", S::Text("2C")}, {"cards", S::Text(kWinning)}});
    };
    const auto annWins = [&](const QString& pile, const QString& card) {
        Send(ann, "request_card", {{"from", pile}});
        Send(ann, "declare", {{"card", S::Text(card)}, {"cards", S::Text(kWinning)}});
        Send(ann, "declare", {{"cards", S::Text(kWinning)}, {"confirm", true}});
        // Bob never answers the show, so his time to do so has to run out before the result comes.
        Step(kTurnSeconds);
        ASSERT_EQ(ann.State(), "Result");
    };

    AwaitState(ann, "Running");
    annPassesTheTurn();
    Step(kTurnSeconds);
    EXPECT_EQ(ann.Of(bob, "lastAction"), "Missed turn");
    annWins("Stock", "4S");

    // Bob begins the next hand, and nothing shows that he missed a turn in the last.
    AwaitState(ann, "Running", 30);
    EXPECT_EQ(ann.Of(bob, "lastAction"), "");
    Step(kTurnSeconds);
    // Bob missed his turn without drawing, so the open TC is still there for Ann to take.
    annWins("Discard", "2C");

    // The hands before have cost Bob chips as well, so only the difference shows the price of the
    // last one.
    const int before = Gain(bob);
    AwaitState(ann, "Running", 30);
    annPassesTheTurn();
    Step(kTurnSeconds);
    EXPECT_FALSE(bob.IsSeated());
    EXPECT_EQ(toldOfTimeout, true);
    EXPECT_EQ(Gain(bob) - before, -Rummy::kMiddleDropPoints * kPointValue);
}

TEST_F(RummyAtTable, ALeaverPaysADropAndHasTheRestBackAtOnce) {
    Person &ann = Sit(), &bob = Sit(), &cat = Sit();
    AwaitState(ann, "Distribute");
    // The full stake, 80 points at 2 chips, is held from the dealing on. Leaving before a move
    // costs 40 of the 160, and 120 come back at once.
    EXPECT_EQ(Gain(ann), -160);
    Leave(ann);
    EXPECT_EQ(Gain(ann), -40);
    Join(ann);
    AwaitState(ann, "Running");
    EXPECT_EQ(ann.Own("cards"), "");

    Send(bob, "request_card", {{"from", "Stock"}});
    Leave(bob);
    ASSERT_EQ(cat.State(), "Result");
    // Bob had drawn, so he pays the middle drop of 80. Cat gets nine tenths of 40 + 80, which is
    // 108.
    EXPECT_THAT((std::array{Gain(ann), Gain(bob), Gain(cat)}), ElementsAre(-40, -80, 108));
}

TEST_F(RummyAtTable, AHandBeginsWithoutAPlayerWhoseLineIsDownAndTakesNothingFromThem) {
    Person &ann = Sit(), &bob = Sit();
    // The order matters: with the zone unreachable first, the client cannot come back between the
    // cut and the deal.
    server->zone.SetReachable(false);
    server->zone.CutConnection(*server->zone.FindUser(ann.Id()));
    AwaitState(bob, "Running");
    EXPECT_EQ(Gain(ann), 0);
    EXPECT_EQ(Gain(bob), -80 * kPointValue);

    Step(40);
    server->zone.SetReachable(true);
    const RecordingClient& back = Connect(ann.player.token);
    EXPECT_EQ(back.Responses("room_joined").at(0).GetBool("rejoined"), false);
    EXPECT_EQ(Gain(ann), 0);
    EXPECT_THAT(Post("/api/rummy/game_history", ann.player.token).Rows(), testing::IsEmpty());
}

TEST_F(RummyAtTable, OneWhoseLineEndsKeepsTheSeatAndComesBackToTheSameHand) {
    // The stock holds 4S for Bob's pass and then TC, so Ann draws her winning card after she
    // returns.
    server->rummy.deals = {S::Deal({kFirstHand, kSecondHand}, "7D", "TC", "4S TC")};
    Person& ann = Sit();
    Person& bob = Sit();
    AwaitState(ann, "Running");
    // Taken while the line is up, to compare with what the new connection is told.
    const SFSValue cards = ann.Own("cards");
    const SFSValue handId = ann.Room().variables.Get("handId");
    const QString payments = Column(ann, "transactions_history", "txn_amount");

    ann.line->Disconnect();
    Settle();
    EXPECT_EQ(bob.Room().PlayerList().size(), 2u);
    EXPECT_EQ(bob.State(), "Running");
    EXPECT_EQ(Gain(ann), -Rummy::kMaxPoints * kPointValue) << "the stake is held, and nothing is lost yet";
    EXPECT_EQ(Column(ann, "transactions_history", "txn_amount"), payments);

    Step(kTurnSeconds);
    EXPECT_EQ(bob.Of(ann, "lastAction"), "Missed turn");
    Pass(bob);

    ann.line = &Connect(ann.player.token);
    EXPECT_EQ(ann.line->Last("room_joined"), (SFSObject{{"rejoined", true}, {"isPrivate", false}}));
    ASSERT_TRUE(ann.IsSeated());
    EXPECT_EQ(ann.Room().variables.Get("handId"), handId);
    EXPECT_EQ(ann.State(), "Running");
    EXPECT_EQ(ann.Own("cards"), cards);
    EXPECT_EQ(ann.Own("turn"), true);

    Send(ann, "request_card", {{"from", "Stock"}});
    Send(ann, "declare", {{"card", S::Text("2C")}, {"cards", S::Text(kWinning)}});
    Send(ann, "declare", {{"cards", S::Text(kWinning)}, {"confirm", true}});
    Send(bob, "declare", {{"cards", S::Text(kSecondHand)}});
    ASSERT_EQ(ann.State(), "Result");
    EXPECT_EQ(Gain(ann), 50);
    EXPECT_EQ(Column(ann, "rummy/game_history", "pl"), "50");
}

TEST_F(RummyAtTable, TurnsMissedWhileAwayCountAndTheThirdCostsAMiddleDropAndTheSeat) {
    auto [ann, bob] = DealToTwo();
    ann.line->Disconnect();
    Settle();
    // Starts at 1 to stop one miss short of the limit. Ann must still have her seat and her whole
    // stake held then, and the next timeout takes both decisions.
    for (int turn = 1; turn < Rummy::kMostMissedTurns; ++turn) {
        Step(kTurnSeconds);
        Pass(bob);
    }
    EXPECT_EQ(bob.Room().PlayerList().size(), 2u);
    EXPECT_EQ(Gain(ann), -Rummy::kMaxPoints * kPointValue);

    Step(kTurnSeconds);
    EXPECT_EQ(bob.Room().PlayerList().size(), 1u);
    ASSERT_EQ(bob.State(), "Result");
    EXPECT_EQ(bob.Result().at(1)["is_drop"], true);
    EXPECT_EQ(Gain(ann), -Rummy::kMiddleDropPoints * kPointValue);
    EXPECT_EQ(Column(ann, "rummy/game_history", "pl"), "-80");
    // The last two entries are the stake going out and the unused half coming back: -160 + 80 =
    // -80.
    EXPECT_EQ(Column(ann, "transactions_history", "txn_amount").section(' ', -2), "-160 80");
    EXPECT_EQ(Connect(ann.player.token).Last("room_joined").GetBool("rejoined"), false);
}

TEST_F(RummyAtTable, TurnsMissedBeforeTheSeatWasLostAreForgottenOnComingBack) {
    // A private table gets no house players, so after the hand Bob is left alone and the table
    // falls back to Stop.
    const QString code = server->store.privateTables.Create({Game::Rummy, Guest().id, 6, kPointValue});
    for (int hand = 0; hand < 2; ++hand) {
        server->rummy.deals.push_back(S::Deal({kSecondHand, kFirstHand}, "7D", "TC", "4S"));
    }
    Person& ann = Sit(code);
    Person& bob = Sit(code);
    AwaitState(bob, "Running");
    ann.line->Disconnect();
    Settle();
    Step(kTurnSeconds);
    EXPECT_EQ(bob.Of(ann, "lastAction"), "Missed turn");
    Finish(bob);
    Send(bob, "declare", {{"cards", S::Text(kWinning)}, {"confirm", true}});
    AwaitState(bob, "Stop", 60);
    EXPECT_EQ(bob.Room().PlayerList().size(), 1u) << "the seat is held for the hand only";

    ann.line = &Connect(ann.player.token);
    Join(ann, code);
    AwaitState(bob, "Running");
    for (int turn = 0; turn < Rummy::kMostMissedTurns; ++turn) {
        // Holds before each new miss. If the miss from before the seat was lost still counted, Ann
        // would be gone one round early and the last of these checks would fail.
        EXPECT_TRUE(ann.IsSeated()) << turn;
        Pass(bob);
        Step(kTurnSeconds);
    }
    EXPECT_FALSE(ann.IsSeated());
}

TEST_F(RummyAtTable, SittingOutSkipsTheNextHandsUntilSittingIn) {
    auto [ann, bob] = DealToTwo();
    Person& cat = Sit();
    Send(ann, "sit_out", {{"isSitOut", true}});
    EXPECT_EQ(ann.Own("isSitOut"), true);
    // With Cat still waiting for a hand, Ann's drop leaves Bob alone and ends this one. The wait
    // below therefore finds the next hand, in which Ann is skipped and pays no stake.
    Send(ann, "drop");
    AwaitState(ann, "Running");
    EXPECT_EQ(ann.Own("isActive"), false);
    EXPECT_EQ(Gain(ann), -40);

    Send(ann, "sit_out", {{"isSitOut", false}});
    Send(bob, "drop");
    EXPECT_EQ(cat.Own("winner"), true);
    AwaitState(ann, "Running");
    EXPECT_EQ(ann.Own("isActive"), true);
}

TEST_F(RummyAtTable, ASeatThatItsClientHasNotShownIsDealtNothingAndPaysNothing) {
    const Player player = Guest();
    // Built by hand, because Sit goes through Join, which sends the chips command that marks the
    // seat as shown.
    Person& unseen = people.emplace_back(Person{player, &Connect(player.token), {}});
    unseen.line->SendExtension("req::join::rummy", {{"points", kPointValue}});
    Settle();
    ASSERT_TRUE(unseen.IsSeated());
    Wait(20);
    EXPECT_EQ(unseen.State(), "Stop") << "no house player comes for a seat nobody has seen";

    // The others play while it sits unseen.
    DealToTwo();
    EXPECT_TRUE(unseen.IsSeated());
    EXPECT_EQ(unseen.Own("cards").AsString().value_or(""), "");
    EXPECT_EQ(Gain(unseen), 0);
}

TEST_F(RummyAtTable, APrivateTableWaitsForFriendsAndHonoursSeatRequests) {
    const QString code = server->store.privateTables.Create({Game::Rummy, Guest().id, 6, 5});
    Person& ann = Sit(code);
    Step(60);
    EXPECT_EQ(ann.Room().PlayerList().size(), 1);
    Send(ann, "join_room", {{"seat_number", 5}});
    EXPECT_EQ(ann.Own("slot"), 5);

    Person& bob = Sit(code);
    // Ann holds 5. Neither of them sits in 6, and it is refused all the same.
    for (int seat : {5, 6}) {
        Send(bob, "join_room", {{"seat_number", seat}});
        EXPECT_THAT(bob.TakeError(), HasSubstr("seat"));
    }
    AwaitState(ann, "Running");
    Send(bob, "drop");
    // A first drop of 20 points at the table's 5 chips. The 2 that Join sends would have made it
    // 40.
    EXPECT_EQ(Gain(bob), -100) << "the code sets the point value, not the request";
}

TEST_F(RummyAtTable, HousePlayersJoinPlayWholeHandsAndGoWithTheLastPerson) {
    // A fixed seed makes the house players' arrival and play the same on each run.
    server->clock.Random().seed(11);
    Person& ann = Sit();
    Step(2.9);
    EXPECT_EQ(ann.Room().PlayerList().size(), 1);
    Step(0.2);
    ASSERT_EQ(ann.Room().PlayerList().size(), 3);

    // She throws back whatever she draws, so the house must win.
    const auto play = [&] {
        if (ann.State() == "Declaring") {
            if (ann.Own("isDeclared") == false) Send(ann, "declare", {{"cards", ann.Own("cards")}});
        } else if (ann.Own("turn") == true) {
            const SFSValue kept = ann.Own("cards");
            Send(ann, "request_card", {{"from", "Stock"}});
            Send(ann, "discard_card", {{"card", ann.line->Last("notification").Get("card")}, {"cards", kept}});
        }
        return ann.State() == "Result";
    };
    int losses = 0;
    for (int hand = 0; hand < 3; ++hand) {
        AwaitState(ann, "Running");
        ASSERT_TRUE(StepUntil(play, 300));
        const QJsonValue winner = ann.Result().at(0);
        EXPECT_THAT(winner["name"].toString().toStdString(), HasSubstr("House"));
        // Checks the winning cards afresh against the hand's joker rather than trusting that the
        // table accepted them.
        const Rummy::Judge judge(*Rummy::ParseCard(ann.Shared("joker")));
        EXPECT_TRUE(judge.IsValidShow(*Rummy::ParseHand(winner["cards"].toString())));
        losses += ann.Own("points").AsInt().value() * kPointValue;
        EXPECT_EQ(Gain(ann), -losses);
    }
    // The first call in this test, so it covers all three hands: none of her moves was refused.
    EXPECT_EQ(ann.TakeError(), "");

    AwaitState(ann, "Running");
    Leave(ann);
    Step(0.1);
    // She leaves before making a move, which costs the first drop of 40 on top of the earlier
    // losses.
    EXPECT_EQ(Gain(ann), -losses - 40);
    EXPECT_EQ(server->tables.Count(), 0);
    EXPECT_EQ(server->store.ledger.Check().openPots, 0);
}

TEST_F(RummyAtTable, MoneyAddsUpWhateverPeopleDo) {
    server->clock.Random().seed(5);
    // Set before anyone sits down, since Gain compares with these settings. The main wallet is
    // large enough to keep people playing through many lost stakes.
    server->settings.startingWallets = {.main = 50'000, .win = 100, .extra = 100};
    QRandomGenerator random(5);
    const std::array everyone{&Sit(), &Sit(), &Sit()};
    for (int action = 0; action < 2500; ++action) {
        const auto due =
            std::ranges::find_if(everyone, [](const Person* person) { return person->Own("turn") == true; });
        // If someone is on turn, that person acts in two cases of three. Otherwise anyone may, so
        // that moves out of turn are tried too.
        Person& person = due != everyone.end() && random.bounded(3) ? **due : *everyone[random.bounded(3)];
        if (!person.IsSeated()) {
            if (random.bounded(10) == 0) Join(person);
            Step(0.5);
            continue;
        }
        const QString cards = AsText(person.Own("cards"));
        // Puts down the first card and keeps the rest: "a,b,c" gives card "a" and cards "b,c".
        // Before a draw this is one card short and has to be refused.
        const SFSObject putDown{{"card", cards.section(',', 0, 0)}, {"cards", cards.section(',', 1)}};
        // The numbers are running upper bounds out of 100, so a move's share is the step from the
        // one before: leaving 1, dropping 3, drawing 25, waiting a second 30. They must ascend and
        // end at 100.
        const std::pair<int, std::function<void()>> moves[] = {
            {1, [&] { Leave(person); }},
            {2,
             [&] {
                 Send(person, "sit_out", {{"isSitOut", random.bounded(4) == 0}});
             }},
            {3, [&] { Step(kTurnSeconds); }},
            {6, [&] { Send(person, "drop"); }},
            {10, [&] { Send(person, "declare", putDown); }},
            {20,
             [&] {
                 Send(person, "declare", {{"cards", cards}, {"confirm", random.bounded(2) == 0}});
             }},
            {45,
             [&] {
                 Send(person, "request_card", {{"from", random.bounded(3) ? "Stock" : "Discard"}});
             }},
            {70, [&] { Send(person, "discard_card", putDown); }},
            {100, [&] { Step(1); }},
        };
        // Picks the first bound above the number drawn: 0 leaves, 3 to 5 drop, 45 to 69 discard.
        // As the draw is at most 99 and the last bound is 100, an entry is always found.
        std::ranges::upper_bound(moves, random.bounded(100), {}, [](const auto& move) { return move.first; })->second();
        // Refusals are expected here, since many moves are senseless. Only a message about
        // settling fails the test.
        ASSERT_THAT(person.TakeError(), testing::Not(HasSubstr("settled")));
    }

    size_t hands = 0;
    for (Person* person : everyone) {
        // Leaving ends each person's part in a running hand, so no stake is still held when
        // wallets and history are compared.
        if (person->IsSeated()) Leave(*person);
    }
    for (const Person* person : everyone) {
        int profit = 0;
        for (const GameRecord& record : server->store.pots.History(person->player.id, Game::Rummy)) {
            EXPECT_GE(record.profit, -Rummy::kMaxPoints * kPointValue);
            profit += record.profit;
            // Counts one record for each player in a hand, so a hand in which two of them took
            // part adds two.
            ++hands;
        }
        EXPECT_EQ(Gain(*person), profit);
    }
    EXPECT_GT(hands, 15) << "too little was played to show anything";
    EXPECT_EQ(server->store.ledger.Check().openPots, 0);
}

}  // namespace
}  // namespace Server
