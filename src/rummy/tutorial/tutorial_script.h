#pragma once

#include <QString>
#include <span>

struct TutorialStep {
    enum Kind { Deal, TakeOpenCard, Group, Explain, Discard, OpponentTurn, DrawClosedCard, CardDrawn, Declare };

    /// Hand text, and one label for each of its groups.
    struct Hand {
        QString cards;
        QString labels;
    };

    Kind kind;
    /// Whether the step's text shows above the hand. The other steps only point.
    bool info = false;
    /// The cards to tap, in order, or the one that the opponent discards.
    QString cards = {};
    /// The hand once the open card has been taken, in a step that begins by taking it.
    Hand taken = {};
    /// The hand at the end of the step.
    Hand result = {};
    /// The waits before the step asks for anything. With none it waits a frame.
    int pauses = 1;
};

/// The melds that the player makes, each in the order of its taps.
namespace TutorialMelds {
inline const QString PureSequence = "SPADES ACE,SPADES CARD_2,SPADES CARD_3";
inline const QString WildSequence = "SPADES CARD_8,CLUBS CARD_7,SPADES CARD_10,SPADES JACK";
inline const QString Kings = "HEARTS KING,DIAMONDS KING,CLUBS KING";
inline const QString Tens = "DIAMONDS CARD_10,HEARTS CARD_10,CLUBS CARD_10";
}  // namespace TutorialMelds

/// Step 1 comes first.
std::span<const TutorialStep> TutorialScript();
