#pragma once

#include "support/driver.h"

/// Each TEST_F(Tour, ...) is one leg of the tour: it taps its way through some screens and takes a Shot of each.
class Tour : public Driver {};
