#pragma once

#include <gtest/gtest.h>

/// Runs the tests with no display, drawing in software.
int RunOffscreen(int argc, char** argv);

/// Whether this process has loaded a shared library whose file name holds `name`.
bool IsLoaded(const char* name);
