/*
 * Turns each (reel, floor) call into the matching SymbolPos call on the same object. That call is
 * virtual, so a subclass's override receives it; without one, the default here throws through
 * unsupported.
 */
#include "reels/slot/animation/ConvenienceAccessDislayAdapter.h"

#include <stdexcept>

namespace slot::animation {

namespace {
// Being [[noreturn]], it lets the methods that have a result end without a return statement.
[[noreturn]] void unsupported() {
    throw std::logic_error("method not supported");
}
} // namespace

utils::Callable<>
ConvenienceAccessDislayAdapter::setChild(const platform::display::DisplayObjectPtr& displayObject,
                                         std::int32_t reel, std::int32_t floor) {
    return setChildAt(displayObject, cell(reel, floor));
}

utils::Callable<> ConvenienceAccessDislayAdapter::setChildAt(const platform::display::DisplayObjectPtr&,
                                                             const model::SymbolPos&) {
    unsupported();
}

void ConvenienceAccessDislayAdapter::removeChild(std::int32_t reel, std::int32_t floor) {
    removeChildAt(cell(reel, floor));
}

void ConvenienceAccessDislayAdapter::removeChildAt(const model::SymbolPos&) {
    unsupported();
}

void ConvenienceAccessDislayAdapter::removeChildrenOnReel(std::int32_t) {
    unsupported();
}

void ConvenienceAccessDislayAdapter::removeAllChildren() {
    unsupported();
}

platform::display::DisplayObjectPtr ConvenienceAccessDislayAdapter::getChild(std::int32_t reel,
                                                                             std::int32_t floor) {
    return getChildAt(cell(reel, floor));
}

platform::display::DisplayObjectPtr ConvenienceAccessDislayAdapter::getChildAt(const model::SymbolPos&) {
    unsupported();
}

// Overwrites and returns the single _pos, so the reference shows the latest cell: after cell(2,
// 1), a call of cell(0, 0) changes what the first result reads. An override must take the values
// it needs before a (reel, floor) form is called on this adapter again.
const model::SymbolPos& ConvenienceAccessDislayAdapter::cell(std::int32_t reel, std::int32_t floor) {
    _pos.reel = reel;
    _pos.floor = floor;
    return _pos;
}

} // namespace slot::animation
