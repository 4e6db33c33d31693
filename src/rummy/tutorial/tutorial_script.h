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
    /// The cards to tap, in order, or the one that the opponent discards.
    QString cards = {};
    /// The hand once the open card has been taken, in a step that begins by taking it.
    Hand taken = {};
    /// The hand at the end of the step.
    Hand result = {};
    /// The waits before the step asks for anything. With none it waits a frame.
    int pauses = 1;
};

/// Step 1 comes first.
std::span<const TutorialStep> TutorialScript();
