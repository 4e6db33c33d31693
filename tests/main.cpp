/*
 * Lets GoogleTest read its arguments, then leaves the run to RunOffscreen.
 */
#include "support/offscreen.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RunOffscreen(argc, argv);
}
