#pragma once

#include <optional>
#include <string>

namespace common::view {

// The content location when it is a local folder (given on the command line), else none: art
// and sounds are read only from the disk.
std::optional<std::string> localContentFolder();

} // namespace common::view
