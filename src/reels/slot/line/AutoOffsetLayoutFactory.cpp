/*
 * Fills the builder's joint slots with vertical offsets in floors, then has the builder turn them
 * into a pixel layout. Each line draws its starting offset from the generator, so the order of the
 * table decides which line gets which offset. Only joints where the slope changes, and the two
 * edge reels, are filled; the layout interpolates the rest.
 */
#include "reels/slot/line/AutoOffsetLayoutFactory.h"

#include <optional>

namespace slot::line {

namespace {

// Negates the y offset of a filled slot. A slot inside an earlier run of several segments is
// empty; it stays empty and is interpolated like any other.
void negateY(std::optional<Point>& slot) {
    if (slot) {
        slot->y = -slot->y;
    }
}

struct SlopedRun {
    std::int32_t step;
    std::size_t segment;
};

} // namespace

AutoOffsetLayoutFactory::AutoOffsetLayoutFactory(std::shared_ptr<GridLayoutBuilder> gridLayoutBuilder,
                                                 std::shared_ptr<FloorOffsetGenerator> floorOffsetGenerator,
                                                 double endingOffsetFactor)
    : _builder(std::move(gridLayoutBuilder)), _generator(std::move(floorOffsetGenerator)),
      _endingOffsetFactor(endingOffsetFactor) {}

std::shared_ptr<BasicLineLayout> AutoOffsetLayoutFactory::create(const LineTable& lines) {
    JointSlots& slots = _builder->allocateOffsetArrays(lines);
    // Restarting the counts gives the same table the same offsets on every call.
    _generator->reset();
    for (std::size_t line = 0; line < slots.size(); ++line) {
        placeLine(lines[line], slots[line]);
    }
    return _builder->createLayout();
}

void AutoOffsetLayoutFactory::placeLine(const std::vector<std::int32_t>& floors,
                                        std::vector<std::optional<Point>>& slots) {
    const auto n = static_cast<std::size_t>(_builder->numReels());
    // A line shorter than the first continues on its last floor.
    const auto floorOf = [&floors](std::size_t reel) {
        return reel < floors.size() ? floors[reel] : floors.back();
    };
    // Returns before the generator is asked, so an empty line uses up no offset.
    if (floors.empty()) {
        return;
    }

    double offset = _generator->next(floorOf(0));
    std::optional<SlopedRun> earlier;
    std::optional<std::int32_t> previousStep;
    for (std::size_t s = 0; s + 1 < n; ++s) {
        const std::int32_t step = floorOf(s + 1) - floorOf(s);
        // The first segment starts a run whatever its step, so slot 1 is filled whenever there are
        // two reels or more.
        const bool runStarts = !previousStep || step != *previousStep;
        previousStep = step;
        if (!runStarts) {
            continue;
        }
        slots[s + 1] = Point{0, offset};
        if (step != 0) {
            // Two slopes in the same direction with a flat run between them keep one shift: floors
            // 0, 1, 1, 2 with offset d give d, d, d, d. When the slopes meet directly, both calls
            // hit the same slot and cancel out: floors 0, 1, 3 give d, −d, d.
            if (earlier && (earlier->step > 0) == (step > 0)) {
                negateY(slots[earlier->segment + 2]);
                negateY(slots[s + 1]);
            }
            offset = -offset;
            earlier = SlopedRun{step, s};
        }
    }
    if (n >= 1) {
        if (n > 1) {
            slots[1]->y *= _endingOffsetFactor;
        }
        slots[n] = Point{0, offset * _endingOffsetFactor};
    }
}

} // namespace slot::line
