/*
 * Follows the tutorial to its end without a fixed script: it pictures each step, then presses
 * whatever the screen offers until the step changes.
 */
#include "rummy/tutorial/rummy_tutorial_controller.h"
#include "tour.h"

TEST_F(Tour, RummyTutorial) {
    SignInAsGuest();
    Tap("rummyTutorial");
    WaitForScene("RummyTutorial");
    const auto step = [] { return RummyTutorialController::Instance->currentTutorialStep; };
    while (!Sees("complete")) {
        // The opponent's turns run by themselves, and show in the picture of the step after them.
        WaitFor([this] { return Sees("info") || Sees("pointer") || Sees("Next") || Sees("complete"); }, 20);
        // Noted before the picture, so that the wait below can tell when the step has moved on.
        // Step 3 is saved as rummy-tutorial-03.
        const int shown = step();
        const QString name = QString("rummy-tutorial-%1").arg(shown, 2, 10, QChar('0'));
        Shot(name);
        // The condition does the tapping itself: each false has it tried again, so a step may take
        // several taps.
        WaitFor([&] {
            if (step() != shown || Sees("complete")) return true;
            if (Sees("group") || Sees("declare")) Shot(name + "-chosen");
            if (Sees("Next")) {
                Tap("Next");
            } else if (Sees("pointer")) {
                TapAt(PointOf(Item("pointer")));
            }
            return false;
        });
    }
    Shot("rummy-tutorial-complete");
}
