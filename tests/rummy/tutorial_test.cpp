/*
 * Taps through the rummy tutorial scene and checks what the player sees, holds and can touch. One
 * run follows a table of steps and taps, another taps at random from fixed seeds, and both must
 * end with the same five group labels; two shorter tests act while the open card is still flying.
 * The helpers read the step and the hand through the `Instance` pointers of the controller and the
 * sorter, so the scene has to be loaded first.
 */
#include "engine/widgets.h"
#include "rummy/cards/card_utils.h"
#include "rummy/tutorial/rummy_tutorial_controller.h"
#include "rummy/tutorial/tutorial_card_sorter.h"
#include "support/driver.h"

namespace {

using testing::ElementsAre;

/// The steps that say something in the bar above the hand; the others only point.
const std::set<int> Told{1, 2, 3, 4, 6, 12, 15, 16, 17};

class RummyTutorial : public Driver {
protected:
    void OpenFromTheLobby() {
        SignInAsGuest();
        Tap("rummyTutorial");
        WaitForScene("RummyTutorial");
    }

    int Step() const { return RummyTutorialController::Instance->currentTutorialStep; }
    const QList<TutorialCardView*>& Hand() const { return TutorialCardSorter::Instance->myCardsList; }

    // The names come in the order of the hand, so comparing the whole list also shows that no
    // other card can be tapped.
    QStringList TappableCards() {
        QStringList names;
        for (TutorialCardView* card : Hand()) {
            if (CanTap(card->item())) names << card->CardName;
        }
        return names;
    }

    /// The script's labels must not teach what the real table would contradict.
    void ExpectTruthfulLabels() {
        const Card cut = RummyTutorialController::Instance->jokerCard;
        for (const tutorialCardContainer& group : TutorialCardSorter::Instance->cardGroupViewLst) {
            CardList cards;
            for (const TutorialCardView* view : FindAll<TutorialCardView>(group.obj)) cards << view->Card;
            using namespace Rummy::CardUtils;
            // The first test that holds names the group, so a run that passes both sequence tests
            // is expected to read Pure Seq.
            const QString truth = IsPureSequence(cards)    ? "Pure Seq"
                                  : IsSequence(cards, cut) ? "Sequence"
                                  : IsSet(cards, cut)      ? "Set"
                                                           : "Invalid";
            EXPECT_EQ(Text(group.textDescription), truth);
        }
    }
};

TEST_F(RummyTutorial, PlaysToItsEndByTheTapsThatItAsksFor) {
    // Steps 1, 8, 10 and 14 have no row: they ask for no tap, and the wait below runs on to the
    // next listed step. The discard in step 7 leaves 13 cards for step 9, and the closed deck
    // makes them 14 for step 11.
    const struct {
        int step;
        int cardsHeld;
        QStringList taps;
    } script[] = {
        {2, 13, {"openPile"}},   {3, 14, {"SPADES_ACE", "SPADES_CARD_2", "SPADES_CARD_3", "group"}},
        {4, 14, {"Next"}},       {5, 14, {"SPADES_CARD_8", "CLUBS_CARD_7", "SPADES_CARD_10", "SPADES_JACK", "group"}},
        {6, 14, {"Next"}},       {7, 14, {"HEARTS_CARD_2", "discard"}},
        {9, 13, {"closedDeck"}}, {11, 14, {"HEARTS_KING", "DIAMONDS_KING", "CLUBS_KING", "group"}},
        {12, 14, {"Next"}},      {13, 14, {"HEARTS_CARD_5", "discard"}},
        {15, 13, {"openPile"}},  {16, 14, {"DIAMONDS_CARD_10", "HEARTS_CARD_10", "CLUBS_CARD_10", "group"}},
        {17, 14, {"Next"}},      {18, 14, {"CLUBS_CARD_2", "declare"}},
    };
    OpenFromTheLobby();
    EXPECT_THAT(Texts("ownSeat"), ElementsAre(OwnAccount().name, QString::number(OwnAccount().wallets.Total())));
    sounds.clear();

    for (const auto& [step, cardsHeld, taps] : script) {
        SCOPED_TRACE(step);
        WaitFor([&] { return Step() == step && (Sees("pointer") || Sees("Next")); }, 15);
        EXPECT_EQ(Sees("info"), Told.contains(step));
        EXPECT_EQ(Hand().size(), cardsHeld);
        // The wild marks in the hand must be exactly those on the seven of clubs; the next check
        // rules out that both lists are empty.
        EXPECT_EQ(Items("hand > wildMark"), Items("CLUBS_CARD_7 > wildMark"));
        EXPECT_TRUE(Sees("CLUBS_CARD_7 > wildMark"));
        ExpectTruthfulLabels();
        for (const QString& target : taps) {
            // Only card names hold an underscore. For SPADES_ACE the list must be that one card;
            // for openPile, group or Next no card may react.
            EXPECT_EQ(TappableCards(), target.contains('_') ? QStringList{target} : QStringList());
            if (target != "Next") {
                EXPECT_TRUE(Item(target)->contains(Item(target)->mapFromScene(PointOf(Item("pointer")))))
                    << "the hand does not point at " << target.toStdString();
            }
            Tap(target);
        }
    }

    WaitToSee("complete");
    EXPECT_THAT(Texts("hand"), ElementsAre("Pure Seq", "Sequence", "Set", "Set", "Invalid"));
    EXPECT_THAT(sounds, testing::IsEmpty());
    Tap("Back to lobby");
    WaitForScene("Dashboard");
    WaitFor([this] { return CanTap("rummyTutorial"); });
}

TEST_F(RummyTutorial, NoOrderOfTapsStrandsOrSkipsTheScript) {
    for (int seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        Load("RummyTutorial");
        const auto& controller = *RummyTutorialController::Instance;
        std::set<int> told;
        const auto note = [&] {
            if (controller.infoPanel->isVisible()) told.insert(Step());
        };

        for (int taps = 0; !controller.GameCompleteDialog->isVisible(); ++taps) {
            ASSERT_LT(taps, 3000) << "stranded in step " << Step();
            // The pointer and Next are among these, so the script can always go on if it shows the way.
            QList<QQuickItem*> targets{controller.DiscardPileObj, controller.backCard};
            // An empty hand has no valid index to draw.
            if (!Hand().isEmpty()) targets << Hand()[random.bounded(Hand().size())]->item();
            targets << (Sees("Next") ? Items("Next") : Items("pointer"));
            const QPoint point = PointOf(targets[random.bounded(targets.size())]);
            // The upper bound is exclusive, so this gives one or two taps. The point stays the
            // same, so the second tap hits whatever lies there by then.
            for (int repeats = random.bounded(1, 3); repeats > 0 && !Sees("complete"); --repeats) {
                TapAt(point);
                note();
            }
            // Now and then the phone stalls.
            Frame(random.bounded(12) ? 0.05 : 1.2);
            note();
        }

        EXPECT_EQ(Step(), 18);
        // A tap on the pile may take the open card before its step has said anything.
        std::set<int> expected = Told;
        // These are the steps that ask for the open pile. They are excused only if they were not
        // seen; any other missing or unexpected step still fails.
        for (const int takesTheOpenCard : {2, 15}) {
            if (!told.contains(takesTheOpenCard)) expected.erase(takesTheOpenCard);
        }
        EXPECT_EQ(told, expected);
        EXPECT_THAT(Texts("hand"), ElementsAre("Pure Seq", "Sequence", "Set", "Set", "Invalid"));
        Frame();
        EXPECT_THAT(Item("flights")->childItems(), testing::IsEmpty());
    }
}

TEST_F(RummyTutorial, TakesTheOpenCardTheMomentItIsTapped) {
    OpenFromTheLobby();
    // Waits for the step number alone, not for the pointer, so the tap lands while the step is
    // still getting ready.
    WaitFor([this] { return Step() == 2; }, 10);
    Tap("openPile");
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(Sees("flights > SPADES_ACE"));
    // What step 2 was waiting to do would now point at the wrong thing.
    Wait(1.2);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(TextOf("info"), "Tap the ace, 2 and 3 of spades, then press Group.");
    EXPECT_THAT(TappableCards(), ElementsAre("SPADES_ACE"));
    EXPECT_FALSE(Item("openCard")->property("highlighted").toBool());
}

TEST_F(RummyTutorial, CanBeLeftWithACardInTheAir) {
    OpenFromTheLobby();
    WaitToSee("pointer");
    Tap("openPile");
    ASSERT_TRUE(Sees("flights > SPADES_ACE"));
    Back();
    WaitForScene("Dashboard");
    // Nothing is asserted after this: the time lets whatever the scene still had pending come due
    // once the scene has been left.
    Wait(2);
}

}  // namespace
