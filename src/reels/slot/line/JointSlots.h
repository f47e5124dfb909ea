#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Point.h"

namespace slot::line {

// A line table: per line one floor per reel, in reel order.
using LineTable = std::vector<std::vector<std::int32_t>>;

// Per line numReels + 2 slots: the left ending, one joint per reel, the right ending. A reel
// slot left empty is interpolated from its filled neighbours when the line is read.
using JointSlots = std::vector<std::vector<std::optional<platform::display::Point>>>;

} // namespace slot::line
