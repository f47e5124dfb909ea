#pragma once

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace platform::display::testing {

// A path in the temporary folder that no other test program running at the same time uses.
inline std::string scratchPath(const std::string& name) {
    return ::testing::TempDir() + "velbrook-" + std::to_string(::getpid()) + "-" + name;
}

} // namespace platform::display::testing
