/*
 * Returns the value it is given, for symbol ids that already are picture indices.
 */
#pragma once

#include "reels/slot/spin/IReelSymbolMapper.h"

namespace slot::spin {

class IdentityReelSymbolMapper final : public IReelSymbolMapper {
public:
    std::int32_t getSymbol(std::int32_t value) const override { return value; }
};

} // namespace slot::spin
