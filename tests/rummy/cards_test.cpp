/*
 * Checks the card catalogue, the parser that turns hand text into cards and groups, and the rules
 * that judge a group of cards. The parsing tests go through a Cards object, whose public list also
 * serves the lookups, so one test swaps that list to change what can be found. The judging test
 * runs a table of shorthand groups through the three rule functions, parsing each group and its
 * cut card first.
 */
#include "rummy/cards/cards.h"

#include <gtest/gtest.h>

#include <QImage>

#include "rummy/cards/card_utils.h"
#include "support/printers.h"
#include "support/rummy_cards.h"

using namespace Rummy::CardUtils;

TEST(Cards, EveryCardSurvivesItsTextAndHasAPicture) {
    const Cards deck;
    ASSERT_EQ(deck.cards.size(), 53);
    for (const Card& card : deck.cards) {
        SCOPED_TRACE(card.StringCard().toStdString());
        EXPECT_EQ(deck.GetCard("  " + card.StringCard() + " "), card);
        EXPECT_FALSE(QImage(":" + card.image.path()).isNull());
    }
    // The picture's file name is the card's text with the space turned into an underscore.
    EXPECT_EQ(deck.GetCard("HEARTS CARD_2")->image.fileName(), "HEARTS_CARD_2.svg");
    EXPECT_EQ(deck.GetCardByRank(" KING"), deck.GetCard("SPADES KING of old"));
}

TEST(Cards, MalformedTextYieldsNothingAtAll) {
    const Cards deck;
    // One bad part voids the whole text: "Joker|x" yields nothing although its first group is
    // readable. Case, single spaces and the CARD_ prefix of number ranks all count.
    for (const char* text :
         {"hearts CARD_2", "HEARTS", "HEARTS  KING", "joker", "HEARTS 3", "Joker,,Joker", "Joker|x"}) {
        EXPECT_FALSE(deck.GetGroups(text)) << text;
    }
    // Blank text is a valid hand with no groups, unlike malformed text, which gives no value.
    EXPECT_EQ(deck.GetGroups("  "), CardGroups());
    const Card joker = *deck.GetCard("Joker"), ace = *deck.GetCard("CLUBS ACE");
    // An empty group between two bars is kept, while an empty card between two commas is refused
    // above.
    EXPECT_EQ(deck.GetGroups("Joker, CLUBS ACE||Joker"), CardGroups({{joker, ace}, {}, {joker}}));
}

TEST(Cards, ASuitAndRankNeverFindThePrintedJoker) {
    Cards deck;
    deck.cards = {*deck.GetCard("Joker")};
    // Well-formed text that matches nothing in the list gives a default Card, not an empty
    // optional.
    EXPECT_EQ(deck.GetCard("CLUBS CARD_2"), Card());
}

TEST(CardUtils, JudgesGroups) {
    const struct {
        const char *group, *cut;
        bool pure, sequence, set;
    } cases[] = {
        {"AS 2S 3S", "9C", true, true, false},
        {"AH QH KH", "9C", true, true, false},
        {"AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD", "9C", true, true, false},
        {"6S 7S 8S", "7C", true, true, false},
        {"AS 2S 3S", "*", true, true, false},
        {"AH 2S 3S", "*", false, true, false},
        {"AH 2S 3S", "9C", false, false, false},
        {"KC AC 2C", "9C", false, false, false},
        {"KC AC 2C * * * * * * * * *", "9C", false, false, false},
        {"KC AC 2C * * * * * * * * * *", "9C", false, true, false},
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS *", "9C", false, false, false},
        {"* * * * * * * * * * * * * *", "9C", false, false, true},
        {"5D 7D *", "9C", false, true, false},
        {"5D 8D *", "9C", false, false, false},
        {"5D 8D * 9H", "9C", false, true, false},
        {"3C 4C *", "9C", false, true, false},
        {"5D 5D 6D *", "9C", false, false, false},
        {"5D 6D", "9C", false, false, false},
        {"7C 7D 7H", "7S", false, true, true},
        {"* *", "7S", false, false, false},
        {"4H * 9D", "9C", false, true, true},
        {"KH KC *", "9C", false, false, true},
        {"KH KC KD KS * 9D", "9C", false, false, true},
        {"KH KH KC", "9C", false, false, false},
        {"KH KC QD", "9C", false, false, false},
    };
    const Cards deck;
    // The cut card's rank is wild in any suit, and a printed joker as cut makes aces wild. KC AC
    // 2C goes round the corner, so it needs the ten ranks from 3 to queen filled: nine jokers
    // fail, ten pass. Fourteen cards are too long for a sequence, but jokers may lengthen a set
    // without limit here.
    for (const auto& [group, cut, pure, sequence, set] : cases) {
        SCOPED_TRACE(std::string(group) + ", cut " + cut);
        const CardList cards = *deck.GetCards(Shorthand::Text(group));
        const Card jokerCard = *deck.GetCard(Shorthand::Text(cut));
        EXPECT_EQ(IsPureSequence(cards), pure);
        EXPECT_EQ(IsSequence(cards, jokerCard), sequence);
        EXPECT_EQ(IsSet(cards, jokerCard), set);
    }
}
