#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace slot::spin {

// The pictures of a game's reel symbols by picture index, all of one size.
class ISymbolSet {
public:
    virtual ~ISymbolSet() = default;

    virtual const std::vector<std::shared_ptr<platform::display::BitmapData>>& bitmapDatas() const = 0;
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
};

} // namespace slot::spin
