/*
 * Runs the tour's legs offscreen, sending their pictures to DIR.
 */
#include <iostream>

#include "support/offscreen.h"
#include "tour.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so DIR alone should remain.
    if (argc != 2 && !GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: zerinth-tour DIR [--gtest_filter=Tour.LEG]\n";
        return 2;
    }
    Driver::shotFolder = argv[1];
    if (!qEnvironmentVariableIsSet("ZERINTH_SIZE")) Driver::windowSize = {1080, 1920};
    return RunOffscreen(argc, argv);
}
