#pragma once

#include <memory>

#include "reels/slot/line/GridLayoutBuilder.h"

namespace slot::line {

// Lays every joint exactly on its cell's centre; lines sharing cells lie on top of each other.
class GridLayoutFactory {
public:
    explicit GridLayoutFactory(std::shared_ptr<GridLayoutBuilder> gridLayoutBuilder);

    std::shared_ptr<BasicLineLayout> create(const LineTable& lines);

private:
    std::shared_ptr<GridLayoutBuilder> _builder;
};

} // namespace slot::line
