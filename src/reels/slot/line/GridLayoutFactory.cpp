/*
 * Lays lines out through the cell centres by giving every reel's joint a zero offset. The two
 * outer slots are left empty, because the builder fills them when it creates the layout.
 */
#include "reels/slot/line/GridLayoutFactory.h"

namespace slot::line {

GridLayoutFactory::GridLayoutFactory(std::shared_ptr<GridLayoutBuilder> gridLayoutBuilder)
    : _builder(std::move(gridLayoutBuilder)) {}

std::shared_ptr<BasicLineLayout> GridLayoutFactory::create(const LineTable& lines) {
    JointSlots& slots = _builder->allocateOffsetArrays(lines);
    for (std::vector<std::optional<Point>>& line : slots) {
        for (std::int32_t reel = 1; reel <= _builder->numReels(); ++reel) {
            line[reel] = Point{0, 0};
        }
    }
    return _builder->createLayout();
}

} // namespace slot::line
