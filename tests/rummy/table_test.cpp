/*
 * Plays rummy through the client's own screen against a server that the test controls, and
 * compares what the player sees with what the server holds. Most tests start with Join, which
 * signs in, notes the wallet, fixes the deal and waits for the first turn; from there they tap,
 * drag or push variables and notifications from the server's side. Money is checked as the change
 * in the wallet since it was noted, so tests that skip Join and look at money must note it
 * themselves. Waits are needed between an action and its check, since messages and animations take
 * time to arrive.
 */
#include <gmock/gmock.h>

#include <QtTest/qtesttouch.h>

#include "engine/stage.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/profile/profile_data.h"
#include "platform/game_server/sfs_client.h"
#include "rummy/online/rummy_context_extensions.h"
#include "rummy/seats/slots.h"
#include "state/common_systems.h"
#include "state/game_data.h"
#include "support/lobby_roads.h"
#include "support/rummy_cards.h"
#include "support/rummy_player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// The player's thirteen cards as the table first groups them, one group to a suit. Sevens are wild
// in this deal, so 7C can stand for a missing card.
const QString Dealt = "2C 7C KC|TD KD|TH KH|AS 2S 3S 8S TS JS";

/// A table at ₹2 a point, joined from the lobby, with the player to draw first from the default deal.
class RummyTable : public Driver {
protected:
    // The wallet has to be read before the table takes its stake, and the deal has to be set
    // before the table is joined. The first hand is the player's, the others belong to the house
    // players.
    void Join(const QStringList& hands = {RummyPlayer::NearlyComplete, RummyPlayer::Hopeless, RummyPlayer::Hopeless}) {
        SignInAsGuest();
        wallet = OwnAccount().wallets.Total();
        me.Deal(hands);
        LobbyRoads::PlayRummyOnline(*this, 2);
        me.WaitForTurn();
    }

    QString HandOnServer() const { return *AsText(me.User().Variables().Get("cards")); }
    // The stake counts as spent while a hand runs, so this is -160 in mid-hand at ₹2 a point and
    // only becomes the true result once the hand is settled.
    int Winnings() const { return OwnAccount().wallets.Total() - wallet; }
    QString OpenCard() const { return RummyPlayer::NameOf(Item("openCard")); }
    // Takes the user who joined the room last, so it names a house player only when one sits at
    // the table.
    QString HouseId() const { return me.Room().Users().back()->Name(); }

    /// What a server might send, whatever the rules say.
    void SetMine(const std::vector<SFSVariable>& variables) {
        // Sets the variables on the server's side and then gives the client a moment to receive
        // them, so that checks may follow directly.
        me.User().SetVariables(variables);
        Wait(0.1);
    }
    void SetRoom(const std::vector<SFSVariable>& variables) {
        me.Room().SetVariables(variables);
        Wait(0.1);
    }
    void Notify(const SFSObject& parameters) {
        me.User().Send("notification", parameters);
        Wait(0.1);
    }

    RummyPlayer me{*this};
    int wallet = 0;
};

// Follows one winning hand from the deal to the history, including what has to vanish before the
// next deal.
TEST_F(RummyTable, WinsAHandByTapsAndDrags) {
    Join();
    EXPECT_EQ(me.Hand(), Dealt);
    EXPECT_THAT(me.Buttons(), ElementsAre("drop"));
    // A drop before the first draw costs 20 points, at ₹2 each.
    EXPECT_EQ(TextOf("drop"), "Drop\n₹40");
    EXPECT_EQ(Items("hand > wildMark").size(), 1);
    EXPECT_EQ(TextOf("seatNumber"), "1");

    me.CompleteTheHand();
    // The drawn TC completes the tens, and 7C fills the place of 9S between 8S and TS. 2C stays
    // alone as the card to finish with.
    EXPECT_EQ(me.Hand(), "2C|8S TS JS 7C|AS 2S 3S|KH KD KC|TH TD TC");
    // Regrouping has to reach the server as well, because that is the grouping it will judge.
    EXPECT_EQ(HandOnServer(), Shorthand::Text(me.Hand()));
    EXPECT_THAT(me.Labels(), ElementsAre("", "Sequence", "Pure Seq", "Set", "Set"));

    // Thirteen cards in valid melds are left once 2C lies on the show spot, hence the 0 points.
    me.DragTo("2C", "showSpot");
    EXPECT_THAT(me.Buttons(), ElementsAre("confirm"));
    EXPECT_EQ(TextOf("mySeat > points"), "Points: 0");
    Tap("confirm");
    WaitToSee("declaring");
    EXPECT_THAT(me.Buttons(), IsEmpty());

    // Two losers at the cap of 80 points, less the house's tenth.
    WaitToSee("result");
    Wait(0.5);
    // 2 losers × 80 points × ₹2 = ₹320, and a tenth of it, ₹32, stays with the house.
    EXPECT_EQ(Winnings(), 288);
    // The label groups its digits with commas, which toInt would not accept.
    EXPECT_EQ(TextOf("mySeat > chips").remove(',').toInt(), wallet + 288);
    EXPECT_THAT(Texts("result"), IsSupersetOf({"Points: 0", "Winner: ₹288", "Points: 80", "Lost: ₹160"}));
    // Three players with thirteen cards each.
    EXPECT_EQ(Items("result > card").size(), 39);
    EXPECT_EQ(Item("result > card")->size(), QSizeF(108, 150));
    EXPECT_FALSE(Sees("result > Pure Seq"));
    EXPECT_TRUE(Sees("mySeat > crown"));
    EXPECT_EQ(Items("crown").size(), 1);
    EXPECT_THAT(sounds, Contains("game_win").Times(1));
    EXPECT_FALSE(Sees("turnRing"));

    // Read now, while the finished hand is still on the table, to be matched with its row in the
    // history further down.
    const QString handId = TextOf("handId").section('#', 1);
    WaitToSee("countDown");
    EXPECT_FALSE(Sees("result") || Sees("crown") || Sees("winningParticles") || Sees("hand > card"));
    Tap("openLastHand");
    EXPECT_TRUE(Sees("lastHand > Winner: ₹288"));
    Back();
    Tap("openHistory");
    EXPECT_THAT(Texts("historyRow"), ElementsAre("GameID: " + handId, "Result: Win", "Point: 0", "Chips: 288"));
}

// Walks through the buttons of a turn: which of them appear depends on whether a card was drawn
// and on how many cards are selected.
TEST_F(RummyTable, DrawsDiscardsAndDropsInMidHand) {
    Join({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    EXPECT_EQ(OpenCard(), "6D");
    me.Select("KH");
    // Before the draw a selected card can't be discarded, so dropping stays the sole choice.
    EXPECT_THAT(me.Buttons(), ElementsAre("drop"));
    me.Draw("openPile");
    EXPECT_EQ(Shorthand::Text(OpenCard()), AsText(me.Room().Variables().Get("discardPile")));
    EXPECT_THAT(me.Buttons(), IsEmpty());
    // Two selected cards can be grouped. Selecting KD a second time deselects it, and the one card
    // left, KH, can be discarded or declared with.
    me.Select("KH KD");
    EXPECT_THAT(me.Buttons(), ElementsAre("group"));
    me.Select("KD");
    EXPECT_THAT(me.Buttons(), ElementsAre("declare", "discard"));
    Tap("discard");
    Wait(0.8);
    EXPECT_EQ(OpenCard(), "KH");
    EXPECT_EQ(Items("handLayer > card").size(), 13);
    EXPECT_THAT(me.Buttons(), IsEmpty());
    EXPECT_TRUE(TextOf("hint").endsWith(TextOf("seat > name") + " is playing.."));
    EXPECT_TRUE(Sees("seat > turnRing") && !Sees("mySeat > turnRing"));

    me.WaitForTurn();
    // When the turn comes back, the top of the open pile is what the house player has just thrown.
    // It is kept for the check of the discard history.
    const QString houseDiscard = OpenCard();
    me.Draw();
    me.DragTo("7C", "openPile");
    Wait(0.5);
    // 7C is wild, and its mark goes with it to the pile.
    EXPECT_TRUE(Sees("openCard > wildMark"));

    const auto discards = [this] {
        QStringList names;
        for (const QQuickItem* card : Items("discards > card")) names.append(RummyPlayer::NameOf(card));
        return names;
    };
    Tap("openDiscards");
    Wait(0.5);
    // Tapping a player's name narrows the list to that player's discards, oldest first.
    Tap("discardHistory > " + TextOf("mySeat > name"));
    EXPECT_THAT(discards(), ElementsAre("KH", "7C"));
    Tap("discardHistory > " + TextOf("seat > name"));
    // value(0) gives an empty string for an empty list, so a missing discard fails the check
    // instead of crashing the test.
    EXPECT_EQ(discards().value(0), houseDiscard);
    Back();

    me.WaitForTurn();
    // After the first draw a drop costs 40 points, twice the earlier price, even at the start of a
    // later turn.
    EXPECT_EQ(TextOf("drop"), "Drop\n₹80");
    Tap("drop");
    WaitToSee("result > Drop: ₹80");
    Wait(0.3);
    // A dropped hand is shown face down in the result.
    EXPECT_EQ(Items("result > closedHand").size(), 1);
    EXPECT_EQ(Winnings(), -80);
    EXPECT_DOUBLE_EQ(Item("mySeat")->opacity(), 0.4);
    EXPECT_THAT(sounds, IsSupersetOf({"player_pack", "opponent_win"}));
}

// The hand is declared with its melds unfinished. The client sends it without objecting, and the
// penalty is the full 80 points.
TEST_F(RummyTable, AWrongShowIsSentAllTheSameAndLocksTheHand) {
    Join();
    me.Draw();
    me.Select("2C");
    Tap("declare");
    Tap("confirm");
    WaitToSee("mySeat > Wrong show");
    const QString hand = me.Hand();
    // Neither a drag nor a selection may change a hand that has been declared, so both are tried
    // against the hand noted just before.
    me.DragOnto("AS", "KH");
    me.Select("2S 3S");
    EXPECT_EQ(me.Hand(), hand);
    EXPECT_THAT(me.Buttons(), IsEmpty());
    EXPECT_EQ(TextOf("mySeat > points"), "Points: 80");
}

// The house player's hand is complete as dealt: 4H extends AH 2H 3H, and the rest are melds. It
// can therefore show in its first turn, after the player's discard.
TEST_F(RummyTable, LaysTheHandDownAfterAnotherPlayersShow) {
    Join({RummyPlayer::NearlyComplete, "AH 2H 3H 4C 5C 6C 9D 9H 9S QD QH QS 4H"});
    me.Draw();
    me.DragTo("TC", "openPile");
    WaitToSee("declaring", 20);
    Wait(0.3);
    EXPECT_THAT(me.Buttons(), ElementsAre("declare"));
    me.Group("AS 2S 3S");
    me.DragOnto("7C", "8S");
    me.Group("KH KD KC");
    Tap("declare");
    // AS 2S 3S is the pure sequence and 8S TS JS with the wild 7C the second, so the three kings
    // count as a set. Left over are 2C, TD and TH: 2 + 10 + 10 = 22 points, or ₹44.
    WaitToSee("result > Points: 22");
    EXPECT_EQ(Winnings(), -44);
}

TEST_F(RummyTable, ADraggedCardIsNeverLost) {
    Join();
    // Before the draw the piles take nothing, and the card goes back to the end of its group, as the server hears.
    const QPoint pile = PointOf(Item("openPile"));
    const QPoint start = me.PointOf("AS");
    Press(start);
    // Goes straight to the height of the pile first and only then across, so the card passes over
    // no other group that it could join.
    MoveTo({start.x(), pile.y()});
    MoveTo(pile);
    Release();
    Wait(0.3);
    EXPECT_EQ(me.Hand(), "2C 7C KC|TD KD|TH KH|2S 3S 8S TS JS AS");
    EXPECT_EQ(HandOnServer(), Shorthand::Text(me.Hand()));

    // Let go away from the hand, it joins the last group that it passed.
    Press(me.PointOf("2C"));
    const QPoint passed = me.PointOf("KH");
    MoveTo(passed);
    EXPECT_EQ(Items("placeholder").size(), 1);
    // Five pixels from the top edge is well away from the hand.
    MoveTo({passed.x(), 5});
    Release();
    Wait(0.3);
    const QString regrouped = "7C KC|TD KD|TH KH 2C|2S 3S 8S TS JS AS";
    EXPECT_EQ(me.Hand(), regrouped);
    EXPECT_EQ(HandOnServer(), Shorthand::Text(regrouped));

    // A hand update takes the card out of the player's fingers.
    Press(me.PointOf("TD"));
    MoveTo(me.PointOf("3S"));
    // The server sends the very hand it already holds, so the update changes no card but still
    // ends the drag. The move and the release that follow must then do nothing.
    SetMine({{"cards", HandOnServer()}});
    MoveTo(me.PointOf("8S"));
    Release();
    Wait(0.3);
    EXPECT_EQ(me.Hand(), regrouped);
    // A card left behind in the fingers would show up here as a fourteenth.
    EXPECT_EQ(Items("handLayer > card").size(), 13);
    EXPECT_FALSE(Sees("placeholder"));

    // A card dropped on another one joins the end of that card's group, not the place beside it.
    // With 7C and KC gone, the first group is empty and disappears.
    me.DragOnto("7C", "TD");
    me.DragOnto("KC", "TD");
    EXPECT_EQ(HandOnServer(), Shorthand::Text("TD KD 7C KC|TH KH 2C|2S 3S 8S TS JS AS"));
    // Let go over its own group, a card goes to the end, and the group takes the next card in the order that it shows.
    me.DragOnto("2S", "JS");
    me.DragOnto("2C", "TS");
    EXPECT_EQ(me.Hand(), "TD KD 7C KC|TH KH|3S 8S TS JS AS 2S 2C");
    EXPECT_EQ(HandOnServer(), Shorthand::Text(me.Hand()));
}

// Repeats the dragging with touch events in place of the mouse, then cancels a touch over the open
// pile, where a release would have discarded the card.
TEST_F(RummyTable, AFingerDragsTooAndAStolenTouchDiscardsNothing) {
    // Qt would hold the moves back for the next picture, and the driver draws none.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    Join();
    me.Draw();
    QWindow* window = &Stage::Instance().window();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Presses and moves in six equal steps with a frame after each, the last step landing on the
    // target. The finger stays down, so the caller decides whether to release or cancel.
    const auto slide = [&](QPoint from, QPoint to) {
        QTest::touchEvent(window, screen.get()).press(0, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::touchEvent(window, screen.get()).move(0, from + (to - from) * step / 6);
            Frame();
        }
    };

    const QPoint spades = me.PointOf("8S");
    slide(me.PointOf("7C"), spades);
    QTest::touchEvent(window, screen.get()).release(0, spades);
    Wait(0.3);
    // TC is the card just drawn, which was put at the end of the last group; 7C lands behind it.
    EXPECT_EQ(HandOnServer(), Shorthand::Text("2C KC|TD KD|TH KH|AS 2S 3S 8S TS JS TC 7C"));

    slide(me.PointOf("2C"), PointOf(Item("openPile")));
    // sendEvent delivers at once and doesn't take ownership, so the event may live on the stack.
    QTouchEvent stolen(QEvent::TouchCancel, screen.get());
    QCoreApplication::sendEvent(window, &stolen);
    Wait(0.8);
    // The cancelled card returns to the end of its own group, behind KC, and the server is told of
    // the new order.
    EXPECT_EQ(me.Hand(), "KC 2C|TD KD|TH KH|AS 2S 3S 8S TS JS TC 7C");
    EXPECT_EQ(HandOnServer(), Shorthand::Text(me.Hand()));
    EXPECT_EQ(OpenCard(), "6D");
}

// A meld's label depends on the other groups: without a pure sequence nothing counts, and a set
// needs a second sequence besides.
TEST_F(RummyTable, LabelsFollowTheLivesOfTheWholeHand) {
    Join();
    const QColor valid("#12813f"), alert("#9a6700"), invalid("#cf2c3c");
    const struct {
        const char* hand;
        QStringList texts;
        QList<QColor> colors;
    } cases[] = {
        {"5D 6D *|KH KC *", {"1st Life Needed", "1st Life Needed"}, {alert, alert}},
        {"AS 2S 3S|KH KC KD", {"Pure Seq", "2nd Life Needed"}, {valid, alert}},
        {"AS 2S 3S|KH KC KD|7C 7D 7H", {"Pure Seq", "Set", "Sequence"}, {valid, valid, valid}},
        {"KH KH KC||2C 3C|* 7D", {"Invalid", "", ""}, {invalid, invalid, valid}},
    };
    // In the third hand 7C 7D 7H are all wild, so they pass as the second sequence and turn the
    // kings from "2nd Life Needed" into a valid set. In the last hand the empty group has no label
    // at all, which is why three texts stand for four groups, and * 7D is coloured valid since
    // both cards are jokers.
    for (const auto& [hand, texts, colors] : cases) {
        SetMine({{"cards", Shorthand::Text(hand)}});
        QList<QColor> shown;
        // The colour belongs to the item around the label, not to the label itself.
        for (const QQuickItem* label : Items("hand > meld"))
            shown << label->parentItem()->property("color").value<QColor>();
        EXPECT_EQ(me.Labels(), texts) << hand;
        EXPECT_EQ(shown, colors) << hand;
    }
    // The empty second group shows nothing but keeps its number, so 2C 3C is still Group 3.
    EXPECT_TRUE(Sees("Group 3") && !Sees("Group 2"));
}

// Fourteen cards is the most a hand holds, and each gap between groups costs width. The three
// hands go from seven groups up to one group per card, the widest layout.
TEST_F(RummyTable, FourteenCardsStayReadableAndOnScreen) {
    Join();
    const QRectF screen = WorldRect(Stage::Instance().canvas());
    for (const char* hand : {"AS 2S|3S 4S|5S 6S|7S 8S|9S TS|JS QS|KS *", "AS|2S|3S|4S|5S|6S|7S 8S 9S TS JS QS KS *",
                             "AS|2S|3S|4S|5S|6S|7S|8S|9S|TS|JS|QS|KS|*"}) {
        SetMine({{"cards", Shorthand::Text(hand)}});
        ASSERT_EQ(me.Hand(), hand);
        double cornerEnds = screen.left();
        for (const QQuickItem* card : Items("hand > card")) {
            const QRectF rect = WorldRect(card);
            EXPECT_TRUE(screen.contains(rect) && rect.left() >= cornerEnds) << hand;
            // At least 45% of a card's width has to stay uncovered, so the next card may not begin
            // left of this point. The check relies on the cards being listed from left to right.
            cornerEnds = rect.left() + rect.width() * 0.45;
        }
    }
}

TEST_F(RummyTable, TheHistoryDialogsCloseClearOfTheTablesButtons) {
    Join();
    // Six players, for the longest list of the last hand.
    QString users;
    // Builds a JSON list of six losers. The first marker becomes a comma before each entry but the
    // first.
    for (int player = 0; player < 6; ++player) {
        users += QString(R"(%1{"name":"P%2","point":"80","pl":160,"cards":"%3"})")
                     .arg(player ? "," : "")
                     .arg(player)
                     .arg(Shorthand::Text(RummyPlayer::Hopeless));
    }
    SetRoom({{"lastHand", R"({"joker_card":"HEARTS CARD_7","users":[)" + users + "]}"}});
    // A draw and a discard give the discard history something to show.
    me.Draw();
    me.DragTo("7C", "openPile");

    // Joins the item's rectangle with those of its direct children, in scene coordinates, because
    // a child may reach beyond its parent. Deeper descendants are not counted.
    const auto area = [](const QQuickItem* item) {
        QRectF rect = item->mapRectToScene(item->boundingRect());
        for (const QQuickItem* part : item->childItems()) rect |= part->mapRectToScene(part->boundingRect());
        return rect;
    };
    for (const auto& [opener, dialog] :
         {std::pair("openDiscards", "discardHistory"), {"openLastHand", "lastHand"}, {"openHistory", "handHistory"}}) {
        Tap(opener);
        Wait(0.6);
        const QRectF close = area(Item(QString(dialog) + " > close"));
        for (const char* button :
             {"leave", "changeTable", "changeDealer", "openDiscards", "openLastHand", "openHistory"})
            EXPECT_FALSE(close.intersects(area(Item(button)))) << dialog << " covers " << button;
        Shot(QString("rummy-") + dialog);
        Back();
    }
    Tap("openLastHand");
    EXPECT_EQ(Items("lastHand > resultRow").size(), 6);
}

TEST_F(RummyTable, TheAlertTicksThroughTheSecondHalfOfTheLatestTurn) {
    Join();
    // The shorter time has to arrive before the turn does, as the new ring runs on it.
    SetRoom({{"turnTime", 7}});
    // The first turn may have vibrated already, so the count is compared with its value here.
    const int vibrations = device->vibrations;
    SetMine({{"turnArrangeCards", true}});
    EXPECT_EQ(device->vibrations, vibrations + 1);
    Wait(3.3);
    // About 3.4 of 7 seconds have gone, counting the 0.1 in SetMine, which leaves 1 - 3.4 / 7 ≈
    // 0.51 of the ring. That is just short of the half at 3.5 seconds, so no alert has sounded.
    EXPECT_NEAR(Item("mySeat > turnRing")->property("fillAmount").toDouble(), 0.52, 0.03);
    EXPECT_THAT(sounds, Contains("timer_alert").Times(0));
    // By now the alert of the first ring, with its 30 seconds, would have begun too.
    Wait(15);
    // The half from 3.5 to 7 seconds has room for four ticks, one a second.
    EXPECT_THAT(sounds, Contains("timer_alert").Times(4));
}

// The client animates other players' moves and the player's own named draw, and ignores
// notifications that it can't place.
TEST_F(RummyTable, OnlyKnownCardsOfKnownPlayersFly) {
    Join();
    const QString myId = me.User().Name();
    // The second field is the base name of the flying picture, and empty means that nothing may
    // fly. A house player's draw from the stock shows the back, since its card isn't named. The
    // player's own discard doesn't fly, and neither does a card with unreadable text, a move by an
    // unknown player, or a move in a message that also carries a game state.
    const struct {
        SFSObject notification;
        QString flying;
    } cases[] = {
        {{{"take_card", true}, {"id", HouseId()}, {"from", "Stock"}}, "back"},
        {{{"take_card", true}, {"id", HouseId()}, {"from", "Discard"}, {"card", "CLUBS ACE"}}, "CLUBS_ACE"},
        {{{"take_card", true}, {"id", myId}, {"from", "Stock"}, {"card", "Joker"}}, "Joker"},
        {{{"discard_card", true}, {"id", HouseId()}, {"card", "CLUBS KING"}}, "CLUBS_KING"},
        {{{"discard_card", true}, {"id", myId}, {"card", "CLUBS KING"}}, ""},
        {{{"discard_card", true}, {"id", HouseId()}, {"card", "clubs"}}, ""},
        {{{"take_card", true}, {"id", myId}, {"from", "Stock"}}, ""},
        {{{"take_card", true}, {"id", "nobody"}, {"from", "Stock"}}, ""},
        {{{"game-state", "Running"}, {"take_card", true}, {"id", HouseId()}, {"from", "Stock"}}, ""},
    };
    const QQuickItem* flights = Item("flights");
    for (const auto& [notification, flying] : cases) {
        SCOPED_TRACE(SFSValue(notification).Dump());
        Notify(notification);
        // value(0) gives a null pointer when nothing flies, which the next check turns into an
        // empty name.
        const QQuickItem* card = flights->childItems().value(0);
        EXPECT_EQ(card ? Sprite(card).fileName().section('.', 0, 0) : QString(), flying);
        // Waits for the flight to end, so that one case can't leave its card behind for the next.
        Wait(0.6);
        EXPECT_THAT(flights->childItems(), IsEmpty());
    }
}

// Feeds the client broken variables one after another and expects each to be logged or ignored
// while the table stays playable.
TEST_F(RummyTable, GoesOnAfterBadInput) {
    Join();
    SetMine({{"cards", "SPADES ACE|SPADES"}, {"handHistory", "[{"}, {"mood", "sunny"}, {"turn", "no"}});
    SetMine({{"lastAction", "<sprite=0>"}, {"discardHistory", "Joker,,Joker"}});
    // One unreadable card empties the whole hand instead of showing part of it.
    EXPECT_EQ(me.Hand(), "");
    EXPECT_EQ(TextOf("mySeat > lastAction"), "<sprite=0>");
    // Blank text leaves the open card as it was. The hand's number is too large for 32 bits and
    // has to appear in full, without an exponent. The broken lastHand still lets the result open,
    // just without rows.
    SetRoom({{"discardPile", " "}, {"handId", 12345678901.0}, {"lastHand", "{"}, {"gameState", "Result"}});
    EXPECT_EQ(OpenCard(), "6D");
    EXPECT_EQ(TextOf("handId"), "Hand #12345678901");
    EXPECT_TRUE(Sees("result") && !Sees("resultRow"));
    SetRoom({{"lastHand", R"({"joker_card":"Joker","users":[{"name":"A","is_winner":true,"is_drop":true,"pl":5},
                             {"name":"B","cards":"x"},{"name":"C"}]})"}});
    // A winner is shown as one even when also marked as dropped, and an entry without any details
    // gets no row.
    EXPECT_TRUE(Sees("result > Winner: ₹5") && Sees("closedHand") && !Sees("result > C"));
    SetRoom({{"gameState", "Running"}});

    Server::User& stray = server->zone.CreateHouseUser("stray");
    me.Room().Join(stray);
    // The table's slots run from 0 to 5, so slot 6 is one past the end: the user gets no seat, and
    // the user's discard doesn't fly.
    stray.SetVariables({{"slot", 6}});
    Notify({{"discard_card", true}, {"id", "stray"}, {"card", "Joker"}});
    EXPECT_EQ(Items("seat").size(), 2);
    EXPECT_FALSE(Sees("flights > card"));

    Tap("openHistory");
    EXPECT_TRUE(Sees("No hands yet"));
    Back();
    EXPECT_THAT(log, IsSupersetOf({"Malformed card text \"SPADES\"", "Malformed handHistory text",
                                   "Malformed lastHand text", "Unhandled Variable [Name:mood, Value:sunny]"}));
    me.Draw();
    // The server's next update replaces the emptied hand: thirteen cards and the one drawn.
    EXPECT_EQ(Items("hand > card").size(), 14);
}

TEST_F(RummyTable, SeatsTurnRoundThePlayerAndFreeAgain) {
    Join();
    const auto positions = [this] {
        QList<QPoint> points;
        for (int seat = 0; seat < 6; ++seat) points << PointOf(Item(QString("slot%1").arg(seat)));
        return points;
    };
    QList<QPoint> expected = positions();
    // With static positions, which is how the table starts here, a tap on a free seat moves
    // nothing.
    Tap("slot1 > freeSeat");
    EXPECT_EQ(positions(), expected);

    Rummy::SlotsManager::Instance->staticPosition = false;
    Tap("slot5 > freeSeat");
    // The player's slot 0 goes to the place of the tapped slot 5, and the others follow round the
    // table: slot 1 to the old place of slot 0, slot 2 to that of slot 1, and so on.
    std::ranges::rotate(expected, expected.begin() + 5);
    EXPECT_EQ(positions(), expected);

    EXPECT_FALSE(Sees("slot4 > freeSeat"));
    // When a house player leaves, the seat is free again. The same message about the player ends
    // the visit to the table instead.
    me.User().Send("user_left", {{"username", HouseId()}});
    Wait(0.1);
    EXPECT_EQ(Items("seat").size(), 1);
    EXPECT_TRUE(Sees("slot4 > freeSeat"));

    me.User().Send("user_left", {{"username", me.User().Name()}});
    WaitForScene("Dashboard");
}

TEST_F(RummyTable, APlayerWithoutASeatAsksForOneOnceByTappingIt) {
    SignInAsGuest();
    // A table that, unlike ours, leaves the choice to the player.
    Server::Room& room =
        server->zone.CreateRoom({.name = "Open seating", .group = "Rummy", .maxUsers = 6, .isGame = true});
    std::vector<SFSObject> requests;
    // Collects the seat requests without answering them, so the client is still waiting when the
    // second tap comes.
    room.Handle("control.join_room", [&](Server::User&, const SFSObject& request) { requests.push_back(request); });
    server->zone.Handle("req::join::rummy", [&](Server::User& user, const SFSObject&) { room.Join(user); });
    LobbyRoads::PlayRummyOnline(*this);
    WaitToSee("Tap a free seat to join the game");

    // Both points are taken before the seat is granted, because the table turns afterwards.
    const QPoint front = PointOf(Item("slot0"));
    const QPoint wanted = PointOf(Item("slot4"));
    TapAt(wanted);
    TapAt(wanted);
    Wait(0.3);
    ASSERT_EQ(requests.size(), 1);
    // Seats count from 0 in messages and from 1 on the screen, so seat 4 is shown as number 5
    // below.
    EXPECT_EQ(requests[0].GetInt("seat_number"), 4);
    EXPECT_EQ(requests[0].GetInt("amount_selected"), 0);

    // Granting the seat turns the table so that slot 4 lies where slot 0 was.
    SetMine({{"slot", 4}});
    EXPECT_EQ(PointOf(Item("slot4 > mySeat")), front);
    EXPECT_EQ(TextOf("seatNumber"), "5");
}

TEST_F(RummyTable, TheDealerIsTheOneRoomVariableThatAPlayerSets) {
    Join();
    // The button steps through three dealers and wraps round from 2 to 0.
    for (const int dealer : {1, 2, 0}) {
        Tap("changeDealer");
        Wait(0.1);
        EXPECT_EQ(me.Room().Variables().Get("dealerImageNumber").AsInt(), dealer);
        EXPECT_EQ(Sprite(Item("portrait")).fileName(), QString("dealer_%1.svg").arg(dealer));
    }
    SFSClient* client = GameServerClient();
    // Goes past the button and sends variables directly. One forbidden name spoils the whole
    // request, so the dealer stays at 0 too, although that part would be allowed alone. A text in
    // place of the number is refused as well.
    client->SetRoomVariables({{"dealerImageNumber", 1}, {"turnTime", 1}}, *client->LastJoinedRoom());
    client->SetRoomVariables({{"dealerImageNumber", "two"}}, *client->LastJoinedRoom());
    Wait(0.1);
    EXPECT_EQ(me.Room().Variables().Get("dealerImageNumber").AsInt(), 0);
    EXPECT_EQ(me.Room().Variables().Get("turnTime").AsInt(), 30);
}

TEST_F(RummyTable, ARefusedJoinSaysWhyAndShowsTheWayOut) {
    SignInAsGuest();
    LobbyRoads::JoinRummyByCode(*this, "1");
    WaitToSee("There is no table with this code.");
    // The reason gives way to a lasting hint after a few seconds.
    Wait(5);
    EXPECT_TRUE(TextOf("hint").startsWith("You have no table"));
    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
}

TEST_F(RummyTable, APlayerWhoTypedTooManyWrongCodesIsToldToWait) {
    // One wrong code is still answered normally, and the second meets the limit. The player leaves
    // the table in between to be able to enter another code.
    server->tables.wrongCodesAllowed = 1;
    SignInAsGuest();
    LobbyRoads::JoinRummyByCode(*this, "1");
    WaitToSee("There is no table with this code.");
    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
    LobbyRoads::JoinRummyByCode(*this, "2");
    WaitToSee("Too many wrong codes. Try again in a few minutes.");
}

TEST_F(RummyTable, AJoinAnsweredAfterThePlayerGaveUpOnItIsLeftAtOnceAndCostsNothing) {
    SignInAsGuest();
    wallet = OwnAccount().wallets.Total();
    // The answer takes 25 seconds, longer than the client waits for it, so the server seats the
    // player after the client has given up.
    server->zone.SetCommandDelay("req::join::rummy", 25);
    LobbyRoads::PlayRummyOnline(*this, 2);
    WaitToSee("No table answered. Please try again.", 30, 0.5);
    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
    // A hand would be dealt within ten seconds of the answer.
    Wait(15, 0.25);
    // The client has to leave the table by itself when the late answer comes. If it stayed, a hand
    // would begin and cost the player money.
    EXPECT_EQ(server->tables.TableOf(OwnUser()), nullptr);
    EXPECT_EQ(Winnings(), 0);
    EXPECT_THAT(server->store.pots.History(OwnAccount().id, Server::Game::Rummy), IsEmpty());
    EXPECT_TRUE(CanTap("rummyOnline"));
}

TEST_F(RummyTable, ARejoinRebuildsTheTableWithThePlayersSeatInFront) {
    Join();
    const QPoint front = PointOf(Item("mySeat"));
    const QPoint opposite = PointOf(Item("slot3"));
    // Moves the player to another slot before reloading, so that the rebuilt table has to turn:
    // slot 3 comes to the front and slot 0 goes opposite.
    SetMine({{"slot", 3}});
    GameData::ReconnectGame(false);
    Load("Rummy");
    Wait(0.3);
    EXPECT_EQ(PointOf(Item("slot3 > mySeat")), front);
    EXPECT_EQ(PointOf(Item("slot0")), opposite);
    EXPECT_EQ(TextOf("seatNumber"), "4");
    EXPECT_EQ(me.Hand(), Dealt);
    EXPECT_THAT(me.Buttons(), ElementsAre("drop"));
    EXPECT_TRUE(CanTap("closedDeck"));
}

/// What a player dropped for missing their turns is told, with the part of the stake of 160 that was kept.
QString DroppedForMissedTurns(int kept) {
    const QString told =
        "dropped from the hand for missing your turns. ₹%1 of your ₹160 stake was kept, and the other "
        "₹%2 is back in your wallet.";
    // For example, with 40 kept, the text says that the other ₹120 is back.
    return told.arg(kept).arg(160 - kept);
}

TEST_F(RummyTable, ThreeMissedTurnsEndInTheLobby) {
    Join({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    WaitToSee("mySeat > Missed turn", 40, 0.25);
    EXPECT_THAT(me.Buttons(), IsEmpty());
    WaitToSee("alert > Timeout", 100, 0.25);
    // The alert says what became of the hand and what it cost, as the wallet has it: a drop, not the whole stake.
    const int kept = -Winnings();
    EXPECT_TRUE(kept > 0 && kept < 160) << kept;
    EXPECT_TRUE(Sees("alert > You were " + DroppedForMissedTurns(kept)));
    Tap("OK");
    WaitForScene("Dashboard");
    Wait(2);
    EXPECT_FALSE(Sees("alert")) << "the player was told at the table already";
    // The server's "timeout" is the table's own business, and no player's.
    EXPECT_THAT(log.filter("Unhandled"), IsEmpty());
}

TEST_F(RummyTable, APlayerDroppedWhileAwayIsToldOnceOnComingBack) {
    Join({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    // The server is made unreachable before the connections are cut, otherwise the client could
    // simply connect again.
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    WaitToSee("noInternet");
    // Long enough for the hand to go on and drop the absent player for missed turns.
    Wait(180, 0.5);
    const int kept = -Winnings();
    ASSERT_TRUE(kept > 0 && kept < 160) << "the hand went on without the player, and dropped them: " << kept;
    server->zone.SetReachable(true);
    WaitForScene("Dashboard", 60);
    WaitToSee("alert > While you were away, you were " + DroppedForMissedTurns(kept), 10, 0.25);
    Tap("alert > OK");

    // Said once: the next visit of the lobby is quiet.
    Start();
    WaitForScene("Dashboard", 30);
    // Waits until the profile has loaded, because a check made earlier would find no alert whether
    // or not one was to come.
    WaitFor([] { return ProfileData::Initialized; });
    Wait(2);
    EXPECT_FALSE(Sees("alert"));
}

TEST_F(RummyTable, SitsOutAndComesBack) {
    SignInAsGuest();
    LobbyRoads::PlayRummyOnline(*this);
    Tap("sitOut");
    Wait(10);
    EXPECT_TRUE(Sees("waiting") && Sees("mySeat > Sitting out"));
    Tap("sitOut");
    WaitToSee("countDown");
    EXPECT_FALSE(Sees("waiting"));

    // The toggle follows the server one way only, and never answers it.
    SetMine({{"isSitOut", true}});
    SetMine({{"isSitOut", false}});
    // The server's true switches the toggle on, and its false doesn't switch it off.
    EXPECT_TRUE(IsOn(Item("sitOut")));
    // The turn still comes, so the toggle, though on, sent no request to sit out.
    me.WaitForTurn();
}

TEST_F(RummyTable, SwitchingAndLeavingCostADropEach) {
    Join();
    const QString firstRoom = me.Room().Settings().name;
    Back();
    Tap("No");
    // Sets the deal again for the table that the switch leads to.
    me.Deal();
    Tap("changeTable");
    Tap("Yes");
    WaitToSee("waiting");
    EXPECT_NE(me.Room().Settings().name, firstRoom);
    EXPECT_FALSE(Sees("seat") || Sees("hand > card"));
    me.WaitForTurn();
    EXPECT_EQ(me.Hand(), Dealt);

    Tap("leave");
    Tap("Yes");
    WaitForScene("Dashboard");
    Wait(0.3);
    // Two drops before a first draw, one at each table: 2 × 20 points × ₹2.
    EXPECT_EQ(Winnings(), -80);
    EXPECT_EQ(Contexts::sharedInstance().rummy.count(), 0);
}

// As when the answer to an earlier join request comes late: the server moves the open table's player on.
TEST_F(RummyTable, ATableThatThePlayerIsMovedOnFromLeavesNothingOnTheTable) {
    Join();
    const QString firstRoom = me.Room().Settings().name;
    // Gives the first table a last hand to show, so that the empty dialog later proves that it was
    // cleared.
    SetRoom({{"lastHand", R"({"joker_card":"HEARTS CARD_7","users":[{"name":"P0","point":"80","pl":160,"cards":")" +
                              Shorthand::Text(RummyPlayer::Hopeless) + R"("}]})"}});
    me.Deal({RummyPlayer::NearlyComplete, RummyPlayer::Hopeless});
    Tap("sitOut");
    Wait(0.3);
    ASSERT_TRUE(IsOn(Item("sitOut")));
    // Sends the join directly, as the screen offers no such request while a table is open.
    GameServerClient()->SendExtension("req::join::rummy", {{"points", 2}});
    WaitFor([&] { return me.Room().Settings().name != firstRoom; });
    Wait(0.1);
    // The new table has dealt no hand yet.
    EXPECT_FALSE(Sees("openCard"));
    EXPECT_FALSE(Sees("wildCard"));
    EXPECT_FALSE(IsOn(Item("sitOut")));
    EXPECT_EQ(TextOf("handId"), "");
    Tap("openLastHand");
    EXPECT_THAT(Items("lastHand > resultRow"), IsEmpty());
    Back();

    WaitFor([&] { return me.Room().Users().size() == 2; });
    me.WaitForTurn();
    EXPECT_EQ(Items("mySeat").size(), 1);
    EXPECT_EQ(Items("seat").size(), 1);
    EXPECT_EQ(Items("freeSeat").size(), 4);
    // Two players, so no entity of the first table's players has survived the move.
    EXPECT_EQ(Contexts::sharedInstance().rummy.GetEntities(RummyMatcher::PlayerId()).size(), 2);
    EXPECT_EQ(me.Hand(), Dealt);
}

TEST_F(RummyTable, TheLeaveDialogSaysWhatLeavingCostsAtTheMomentOfYes) {
    const QString free = "leaveDialog > You are not in a hand, so leaving costs nothing.";
    const QString drop = "leaveDialog > Leaving during a hand counts as a drop.";
    SignInAsGuest();
    wallet = OwnAccount().wallets.Total();
    me.Deal();
    LobbyRoads::PlayRummyOnline(*this, 2);
    WaitToSee("waiting");
    Tap("leave");
    EXPECT_TRUE(Sees(free));
    Shot("rummy-leave-free");

    // A deal that reaches the table after the words were drawn: Yes only brings the words up to date.
    RummyEntity* room = Rummy::Table().roomEntity();
    const QString waiting = room->gameState().value;
    // Changes the state in the client alone, while the server is still waiting for players. The
    // dialog's words are now out of date until Yes is tapped.
    room->ReplaceGameState("Distribute");
    Tap("Yes");
    EXPECT_TRUE(Sees(drop));
    // That tap didn't leave the table, as the player had agreed to other terms.
    EXPECT_EQ(Scenes::ActiveName(), "Rummy");
    room->ReplaceGameState(waiting);
    Frame();
    EXPECT_TRUE(Sees(free));

    // The hand is dealt behind the open dialog, and its words change with it.
    WaitToSee(drop, 30);
    Shot("rummy-leave-drop");
    Tap("Yes");
    WaitForScene("Dashboard");
    Wait(0.3);
    EXPECT_EQ(Winnings(), -40);
}

TEST_F(RummyTable, LeavingInTheMiddleOfAShowLaysTheHandDownAsItLies) {
    const QString declares = "leaveDialog > Leaving now declares your cards as they are.";
    // After another player's show, the hand is counted as it lies: more than a drop costs, here.
    Join({RummyPlayer::NearlyComplete, "AH 2H 3H 4C 5C 6C 9D 9H 9S QD QH QS 4H"});
    me.Draw();
    me.DragTo("TC", "openPile");
    WaitToSee("declaring", 20);
    Wait(0.3);
    // The label reads "Points: " and a number, and the part after the space is the number.
    const int points = TextOf("mySeat > points").section(' ', 1).toInt();
    // A drop after the first draw costs 40 points, so a higher count shows that this is not
    // charged as one.
    EXPECT_GT(points, 40);
    Tap("leave");
    EXPECT_TRUE(Sees(declares));
    Shot("rummy-leave-declares");
    Tap("Yes");
    WaitForScene("Dashboard");
    Wait(0.3);
    EXPECT_EQ(Winnings(), -2 * points);

    // In the player's own show, the hand is shown as it lies, and a finished one wins.
    wallet = OwnAccount().wallets.Total();
    // Restores the default deal with two house players, which makes the win ₹288 again.
    me.Deal();
    LobbyRoads::PlayRummyOnline(*this, 2);
    me.WaitForTurn();
    me.CompleteTheHand();
    me.DragTo("2C", "showSpot");
    EXPECT_THAT(me.Buttons(), ElementsAre("confirm"));
    Tap("leave");
    EXPECT_TRUE(Sees(declares));
    Tap("Yes");
    WaitForScene("Dashboard");
    Wait(0.3);
    EXPECT_EQ(Winnings(), 288);
}

TEST_F(RummyTable, APrivateTableIsJoinedByItsCodeAndWaitsForFriends) {
    SignInAsGuest();
    const QString code = LobbyRoads::CreateRummyTable(*this);
    LobbyRoads::JoinOwnTable(*this);
    // Long enough for house players to have come to an open table.
    Wait(10);
    EXPECT_TRUE(Sees("waiting") && Sees("mySeat") && !Sees("seat"));
    EXPECT_EQ(server->tables.TableOf(me.User())->Terms().code, code);
}

TEST_F(RummyTable, ACutConnectionResumesToTheServersState) {
    Join();
    me.Draw();
    me.DragTo("TC", "openPile");
    server->zone.SetReachable(false);
    server->zone.CutConnections();
    WaitToSee("noInternet");
    EXPECT_FALSE(CanTap("closedDeck"));
    // The game goes on without the client, so its picture of the table is out of date when the
    // connection returns.
    Wait(8);
    server->zone.SetReachable(true);
    WaitFor([this] { return !Sees("noInternet"); });

    me.WaitForTurn();
    EXPECT_EQ(Shorthand::Text(me.Hand()), HandOnServer());
    EXPECT_EQ(Shorthand::Text(OpenCard()), AsText(me.Room().Variables().Get("discardPile")));
    // A ring from before the cut would make a second one here.
    EXPECT_EQ(Items("turnRing").size(), 1);
    EXPECT_THAT(me.Buttons(), ElementsAre("drop"));
    me.Draw();
    EXPECT_EQ(Items("hand > card").size(), 14);
}

TEST_F(RummyTable, AConnectionThatCannotResumeEndsAtSignInAndThenReturnsToTheHand) {
    Join();
    const QString hand = me.Hand();
    server->zone.SetResumingRefused(true);
    server->zone.CutConnections();
    // With resuming refused, the client falls back to the sign-in scene and from there finds its
    // way to the running hand without a tap.
    WaitForScene("Login", 60);
    WaitForScene("Rummy", 60);
    WaitFor([&] { return me.Hand() == hand; });
    // The stake is 80 points at ₹2.
    EXPECT_EQ(Winnings(), -160) << "the stake is only held: no drop is charged";
}

}  // namespace
