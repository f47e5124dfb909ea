#pragma once

#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::display::testing {

// Compares a picture with tests/golden/<name>.png, each channel within `tolerance`. With
// VELBROOK_UPDATE_GOLDEN=1 in the environment it writes the golden file instead. On a mismatch
// the actual picture is written next to the test's temporary files for a look.
::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name,
                                         int tolerance = 8);

} // namespace platform::display::testing
