#pragma once

#include <cstdint>

namespace slot::spin {

// Maps an integer to an integer: a reel mapper maps a floor offset of the window to the symbol
// id on the reel, a graphic mapper maps a symbol id to the index of its picture.
class IReelSymbolMapper {
public:
    virtual ~IReelSymbolMapper() = default;
    virtual std::int32_t getSymbol(std::int32_t value) const = 0;
};

} // namespace slot::spin
