/*
 * Checks the rummy rules from the bottom up: the text form of cards, dealing, the judging of
 * groups and hands, the choices of house players, and whole rounds. Hands are written in
 * shorthand, with TH for the ten of hearts, * for a joker and | between groups. A move on a Round
 * gives back something true when it is refused, so ASSERT_FALSE around a move means that it was
 * accepted. In a round a player draws, then discards or finishes; a finish is followed by Show,
 * and TimeOut ends the wait for whoever has not acted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/rummy/round.h"
#include "server/rummy/strategy.h"
#include "support/rummy_cards.h"

namespace Server::Rummy {
namespace {

namespace S = Shorthand;
using Phase = Round::Phase;
using Status = Round::Status;

// The cut joker is a seven, so a seven of any suit can stand for another card, yet it still counts
// as itself where it fits: 6S 7S 8S is pure, 6S 7H 8S is not.
const Judge kSevensWild(S::Card("7D"));

TEST(RummyCards, ReadsWhatItWritesAndRefusesMalformedText) {
    const QString text = "SPADES ACE,HEARTS CARD_10|Joker,CLUBS KING";
    EXPECT_EQ(Text(S::Hand("AS TH | * KC")), text);
    // Reading is looser than writing: spaces around a card are dropped, and so is the empty group
    // between two bars. An empty card between commas is refused all the same.
    EXPECT_EQ(ParseHand(u" SPADES ACE , HEARTS CARD_10||Joker,CLUBS KING"), S::Hand("AS TH | * KC"));
    for (const QString bad : {"spades ACE", "SPADES", "SPADES CARD_1", "Joker,,Joker", "SPADES ACE KING"}) {
        EXPECT_FALSE(ParseHand(bad)) << bad.toStdString();
    }
}

TEST(RummyCards, ADealUsesTwoDecksAndTwoJokersAroundTheCardsAlreadyPlaced) {
    QRandomGenerator random(1);
    // Both copies of the ace of spades and of the seven of diamonds are placed beforehand, so
    // completing the deal must not hand out either again.
    const Deal deal = S::Deal({"AS AS *"}, "7D", "7D", "KH").Completed(6, random);

    std::map<Card, int> copies{{*deal.cut, 1}};
    ++copies[*deal.open];
    for (Card card : Flatten(deal.hands)) ++copies[card];
    for (Card card : deal.stock) ++copies[card];
    // 52 faces and the joker make 53 kinds, which at two of each are 106 cards.
    EXPECT_EQ(copies.size(), 53);
    EXPECT_THAT(copies, testing::Each(testing::Pair(testing::_, 2)));
    EXPECT_THAT(deal.hands, testing::Each(testing::SizeIs(kHandSize)));
    EXPECT_THAT(deal.hands[0], testing::IsSupersetOf(S::Cards("AS AS *")));
    EXPECT_EQ(deal.stock.front(), S::Card("KH"));
}

TEST(RummyJudge, ClassifiesGroups) {
    // The ace goes below the two or above the king but does not link them, so KC AC 2C is nothing.
    // One joker fills one gap: 3D * 5D works, while 2D * 5D lacks two cards. A set needs different
    // suits, and a wild card may be its fifth.
    const std::pair<const char*, Meld> cases[] = {
        {"3S AS 2S", Meld::PureSequence},
        {"QH KH AH", Meld::PureSequence},
        {"6S 7S 8S", Meld::PureSequence},
        {"KC AC 2C", Meld::None},
        {"2S 3S", Meld::None},
        {"6S 7H 8S", Meld::Sequence},
        {"3D * 5D", Meld::Sequence},
        {"2D * 5D", Meld::None},
        {"KD AD *", Meld::Sequence},
        {"7C 7D *", Meld::Sequence},
        {"3D 3D 4D *", Meld::None},
        {"KH KC KD KS", Meld::Set},
        {"KH KC *", Meld::Set},
        {"KH KH KC", Meld::None},
        {"KH KC KD KS 7S", Meld::Set},
    };
    for (const auto& [group, meld] : cases) EXPECT_EQ(kSevensWild.Classify(S::Cards(group)), meld) << group;
    EXPECT_EQ(Judge(Card{}).Classify(S::Cards("AH 5S 6S")), Meld::Sequence) << "a cut joker makes aces wild";
}

TEST(RummyJudge, ScoresHands) {
    // Without a pure sequence no group is free, so the fifth hand pays 12 + 5 + 9 + 16 = 42, with
    // jokers and wild sevens at 0. With a pure sequence but no second one, the sets still cost: 6
    // + 9 + 16 = 31 in the fourth. An ace costs 10, hence 10 + 4 + 0 = 14 in the third, and the
    // 130 of the last is capped at 80.
    const struct {
        const char* hand;
        int points;
        bool valid;
    } cases[] = {
        {"AS 2S 3S | 8S 7C TS JS | KH KD KC | TD TH TC", 0, true},
        {"AS 2S 3S | 8S 9S TS | KH KD KC | TD TH TC | *", 0, true},
        {"AS 2S 3S | 8S 7C TS JS | KH KD KC | AD 4H *", 14, false},
        {"AS 2S 3S | 2H 2D 2C | 3H 3D 3C | 4H 4D 4C 4S", 31, false},
        {"AS 2S * | 2H 3H 7C | 3H 3D 3C | 4H 4D 4C 4S", 42, false},
        {"KS KH KD | QS QH QD | JS JH JD | TS TH TD TC", 80, false},
    };
    for (const auto& [hand, points, valid] : cases) {
        EXPECT_EQ(kSevensWild.Points(S::Hand(hand)), points) << hand;
        EXPECT_EQ(kSevensWild.IsValidShow(S::Hand(hand)), valid) << hand;
    }
}

TEST(RummyStrategy, FindsTheCheapestArrangement) {
    // In the second hand 9C * JC is the second sequence, which leaves KH QD 2D 2C at 10 + 10 + 2 +
    // 2 = 24; with 3S in the run, 3H and 3D would add 6. The third hand has a single sequence, so
    // its sets cost too: 30 + 6 + 29 = 65.
    const std::pair<const char*, int> cases[] = {
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", 0},
        {"4S 5S 6S 3H 3D 3S * 9C JC KH QD 2D 2C", 24},  // the three of spades is better in the set
        {"2S 3S 4S KH KD KC 2H 2D 2C 5H 9D 9C 6C", 65},
    };
    for (const auto& [hand, points] : cases) {
        const Groups best = BestArrangement(S::Cards(hand), kSevensWild);
        EXPECT_EQ(kSevensWild.Points(best), points) << hand;
        // The same cards must come back, or a hand could look cheaper by losing one.
        EXPECT_THAT(Flatten(best), testing::UnorderedElementsAreArray(S::Cards(hand)));
    }
}

TEST(RummyStrategy, HousePlayersBringRandomDealsToAValidShow) {
    QRandomGenerator random(7);
    constexpr int kDeals = 12;
    int turns = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        Round round(Deal().Completed(2, random), 0, random);
        // The count runs on across the deals, so 12 * 30 = 360 turns bound them all together, and
        // a long deal may use what short ones saved.
        while (round.CurrentPhase() == Phase::Draw && ++turns < kDeals * 30) {
            const int player = round.Turn();
            // Read afresh at each call: the pile is chosen from the hand before the draw, the move
            // from the hand with the drawn card.
            const auto hand = [&] { return Flatten(round.Players()[player].hand); };
            const bool open = round.CanTakeOpenCard() && WantsOpenCard(hand(), round.OpenCard(), round.Rules());
            ASSERT_FALSE(round.Draw(player, open ? Pile::Open : Pile::Stock));
            const Move move = ChooseMove(hand(), round.Rules());
            ASSERT_FALSE(move.wins ? round.Finish(player, move.discard, move.kept)
                                   : round.Discard(player, move.discard, move.kept));
            if (move.wins) round.Show(player, move.kept);
        }
        // A valid show leaves the round waiting for the other player to declare. A wrong one would
        // leave a single player and end it.
        ASSERT_EQ(round.CurrentPhase(), Phase::Declaring) << "deal " << deal << " after " << turns << " turns in all";
    }
}

// Player 0 lacks just the ten of clubs, which lies on the open pile, and has the two of clubs to
// throw away. Player 1 holds three melds and four loose cards, and player 2 has no sequence. A
// joker is on top of the stock.
class RummyRound : public testing::Test {
protected:
    const Round::Player& Player(int index) const { return round.Players()[index]; }

    // Timing out after a draw throws the drawn card on the pile, and does not count as a missed
    // turn.
    void DrawAndThrowBack() {
        ASSERT_FALSE(round.Draw(round.Turn(), Pile::Stock));
        round.TimeOut();
    }

    void FinishWithTheTen() {
        ASSERT_FALSE(round.Draw(0, Pile::Open));
        ASSERT_FALSE(round.Finish(0, S::Card("2C"), winning));
    }

    const Groups winning = S::Hand("AS 2S 3S | 8S 7C TS JS | KH KD KC | TD TH TC");
    const Groups second = S::Hand("2H 3H 4H | 4D 5D 6D | 9C 9D 9H | QS QC 5C 3C");
    // Declared before round, whose initialiser uses it.
    QRandomGenerator random{3};
    Round round{S::Deal({"AS 2S 3S 8S 7C TS JS KH KD KC TD TH 2C", "2H 3H 4H 4D 5D 6D 9C 9D 9H QS QC 5C 3C",
                         "AH AD AC KS QH QD JH JD JC 9S 8H 8D 8C"},
                        "7D", "TC", "* 4S")
                    .Completed(3, random),
                0, random};
};

TEST_F(RummyRound, AValidShowWinsAndTheOthersPayForWhatTheyLayDown) {
    FinishWithTheTen();
    EXPECT_TRUE(round.Declare(1, second)) << "nothing has been shown yet";
    ASSERT_FALSE(round.Show(0, winning));
    ASSERT_FALSE(round.Declare(1, second));
    EXPECT_EQ(round.CurrentPhase(), Phase::Declaring);
    // Player 2 has not declared when time runs out and pays the cap. Player 1 pays for QS QC 5C
    // 3C: 10 + 10 + 5 + 3 = 28.
    round.TimeOut();

    EXPECT_EQ(round.CurrentPhase(), Phase::Over);
    EXPECT_EQ(round.Winner(), 0);
    EXPECT_EQ(Player(1).points, 28);
    EXPECT_EQ(Player(2).points, kMaxPoints);
}

TEST_F(RummyRound, AWrongShowCostsTheCapAndPlayGoesOn) {
    FinishWithTheTen();
    // All thirteen cards in one group form no meld, though the same cards win when split.
    ASSERT_FALSE(round.Show(0, {Flatten(winning)}));
    EXPECT_EQ(Player(0).status, Status::WrongShow);
    EXPECT_EQ(Player(0).points, kMaxPoints);
    EXPECT_EQ(round.Turn(), 1);

    // Player 1 has not drawn yet, so this is a first drop. It leaves one player, who wins without
    // a show.
    ASSERT_FALSE(round.Drop(1));
    EXPECT_EQ(Player(1).points, kFirstDropPoints);
    EXPECT_EQ(round.CurrentPhase(), Phase::Over);
    EXPECT_EQ(round.Winner(), 2);
}

TEST_F(RummyRound, RefusesMovesOutOfTurnAndCardsNotHeld) {
    EXPECT_TRUE(round.Draw(1, Pile::Stock));
    EXPECT_TRUE(round.Drop(1));
    EXPECT_TRUE(round.Discard(0, S::Card("2C"), winning));
    // It is player 0's turn, but these groups name the ten of clubs, which is not in the hand.
    EXPECT_TRUE(round.Arrange(0, winning));

    ASSERT_FALSE(round.Draw(0, Pile::Stock));
    EXPECT_TRUE(round.Draw(0, Pile::Stock));
    EXPECT_TRUE(round.Drop(0));
    EXPECT_TRUE(round.Finish(0, S::Card("2C"), winning)) << "the ten of clubs is still on the pile";
    round.TimeOut();

    EXPECT_EQ(round.OpenCard(), Card{});
    EXPECT_TRUE(round.Draw(1, Pile::Open)) << "a discarded joker is dead";
}

TEST_F(RummyRound, ThreeMissedTurnsInARowOrLeavingAfterADrawIsAMiddleDrop) {
    for (int turn = 0; turn < kMostMissedTurns; ++turn) {
        EXPECT_EQ(Player(0).status, Status::Playing);
        round.TimeOut();
        DrawAndThrowBack();
        // Player 2 misses turns too, but draws in the second round of the table, which breaks the
        // row and keeps them playing.
        turn == 1 ? DrawAndThrowBack() : round.TimeOut();
    }
    EXPECT_EQ(Player(0).points, kMiddleDropPoints);
    EXPECT_EQ(Player(2).status, Status::Playing);

    ASSERT_FALSE(round.Draw(1, Pile::Stock));
    round.Leave(1);
    EXPECT_EQ(Player(1).points, kMiddleDropPoints);
    EXPECT_EQ(round.Winner(), 2);
}

TEST_F(RummyRound, TheOpenPileBecomesANewStock) {
    // Three hands, the cut joker and the open card are not in the stock: 106 - 39 - 2 = 65.
    constexpr int kStock = 106 - 3 * kHandSize - 2;
    Cards passed{round.OpenCard()};
    for (int turn = 0; turn < kStock; ++turn) {
        DrawAndThrowBack();
        passed.push_back(round.OpenCard());
    }
    // Of the 66 cards that have lain on the pile the last stays as the open card, and the other 65
    // become the stock.
    passed.pop_back();

    Cards again;
    for (int turn = 0; turn < kStock; ++turn) {
        DrawAndThrowBack();
        again.push_back(round.OpenCard());
    }
    EXPECT_THAT(again, testing::UnorderedElementsAreArray(passed));
    // The pile must not come back in the order in which it was thrown.
    EXPECT_NE(again, passed);
}

}  // namespace
}  // namespace Server::Rummy
