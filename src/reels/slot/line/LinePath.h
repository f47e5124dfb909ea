#pragma once

#include <vector>

namespace slot::line {

// A path to be stroked with the surface's current line style: commands and their coordinates
// x0, y0, x1, y1, ...
struct LinePath {
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;

    std::vector<int> commands;
    std::vector<double> data;
};

} // namespace slot::line
