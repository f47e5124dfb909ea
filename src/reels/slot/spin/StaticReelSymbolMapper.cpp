/*
 * Looks up symbols on a strip that is treated as a ring, and copies itself so that a tape can keep
 * an earlier stop.
 */
#include "reels/slot/spin/StaticReelSymbolMapper.h"

#include "reels/slot/model/IReelWindow.h"

namespace slot::spin {

std::int32_t StaticReelSymbolMapper::getSymbol(std::int32_t floor) const {
    if (symbols == nullptr || symbols->empty()) {
        return model::NO_SYMBOL;
    }
    const auto length = static_cast<std::int64_t>(symbols->size());
    // The sum is taken in 64 bits so it cannot overflow. The remainder keeps the sign of the sum:
    // with 5 entries, pos 1 and floor -3 give -2, which becomes index 3.
    std::int64_t index = (static_cast<std::int64_t>(pos) + floor) % length;
    if (index < 0) {
        index += length;
    }
    return (*symbols)[static_cast<std::size_t>(index)];
}

std::shared_ptr<ICloneableReelSymbolMapper>
StaticReelSymbolMapper::clone(std::shared_ptr<ICloneableReelSymbolMapper> expiringObject) const {
    // A mapper of this type that is passed in is overwritten and returned, which saves an
    // allocation; null or another type leads to a new one.
    auto copy = std::dynamic_pointer_cast<StaticReelSymbolMapper>(expiringObject);
    if (!copy) {
        copy = std::make_shared<StaticReelSymbolMapper>();
    }
    copy->symbols = symbols;
    copy->pos = pos;
    return copy;
}

} // namespace slot::spin
