#include "rummy/tutorial/tutorial_script.h"

#include <QStringList>

namespace {

using namespace TutorialMelds;

const QString FourHearts = "HEARTS CARD_2,HEARTS CARD_5,HEARTS CARD_10,HEARTS KING";
const QString ThreeHearts = "HEARTS CARD_5,HEARTS CARD_10,HEARTS KING";
const QString Diamonds = "DIAMONDS CARD_10,DIAMONDS KING";
const QString TenAndTwo = "DIAMONDS CARD_10,CLUBS CARD_2";
const QString LastCard = "CLUBS CARD_2";

TutorialStep::Hand Hand(const QStringList& groups, const QString& labels) { return {groups.join('|'), labels}; }

}  // namespace

std::span<const TutorialStep> TutorialScript() {
    using enum TutorialStep::Kind;
    static const TutorialStep script[] = {
        {.kind = Deal, .info = true},
        {.kind = TakeOpenCard, .info = true},
        {.kind = Group,
         .info = true,
         .cards = PureSequence,
         .taken = Hand({"SPADES CARD_2,SPADES CARD_3,SPADES CARD_8,SPADES CARD_10,SPADES JACK", FourHearts, Diamonds,
                        "CLUBS CARD_2,CLUBS CARD_7,SPADES ACE"},
                       "-,-,-,-"),
         .result = Hand({"SPADES CARD_8,SPADES CARD_10,SPADES JACK", FourHearts, Diamonds, "CLUBS CARD_2,CLUBS CARD_7",
                         PureSequence},
                        "-,-,-,-,Pure")},
        {.kind = Explain, .info = true},
        {.kind = Group,
         .cards = WildSequence,
         .result = Hand({FourHearts, Diamonds, PureSequence, WildSequence, LastCard}, "-,-,Pure,Sequence,-")},
        {.kind = Explain, .info = true},
        {.kind = Discard,
         .cards = "HEARTS CARD_2",
         .result = Hand({ThreeHearts, Diamonds, PureSequence, WildSequence, LastCard}, "-,-,Pure,Sequence,-")},
        {.kind = OpponentTurn, .cards = "CLUBS QUEEN"},
        {.kind = DrawClosedCard},
        {.kind = CardDrawn,
         .result = Hand({ThreeHearts, Diamonds, PureSequence, WildSequence, "CLUBS CARD_2,CLUBS KING"},
                        "-,-,Pure,Sequence,-")},
        {.kind = Group,
         .cards = Kings,
         .result = Hand({"HEARTS CARD_5,HEARTS CARD_10", PureSequence, WildSequence, Kings, TenAndTwo},
                        "-,Pure,Sequence,Set,-")},
        {.kind = Explain, .info = true},
        {.kind = Discard,
         .cards = "HEARTS CARD_5",
         .result = Hand({PureSequence, WildSequence, Kings, TenAndTwo, "HEARTS CARD_10"}, "Pure,Sequence,Set,-,-"),
         .pauses = 2},
        {.kind = OpponentTurn, .cards = "CLUBS CARD_10"},
        {.kind = TakeOpenCard, .info = true},
        {.kind = Group,
         .info = true,
         .cards = Tens,
         .taken = Hand({PureSequence, WildSequence, Kings, TenAndTwo, "HEARTS CARD_10,CLUBS CARD_10"},
                       "Pure,Sequence,Set,-,-"),
         .result = Hand({PureSequence, WildSequence, Kings, Tens, LastCard}, "Pure,Sequence,Set,Set,-")},
        {.kind = Explain, .info = true, .pauses = 0},
        {.kind = Declare, .cards = LastCard},
    };
    return script;
}
