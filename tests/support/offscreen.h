#pragma once

#include <gtest/gtest.h>

/// Runs the tests with no display, drawing in software.
int RunOffscreen(int argc, char** argv);
