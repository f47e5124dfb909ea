#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"

namespace slot::linebitmap {

// The pictures and measures of a bitmap win-line set, supplied by the game. Every create call
// returns a new bitmap.
class IWinlineGraphicFactory {
public:
    virtual ~IWinlineGraphicFactory() = default;

    // Pixels from the visible area's left edge to the first middle piece, and from the last
    // middle piece to the right edge.
    virtual std::int32_t getOffsetX() const = 0;
    // From one gap's middle pieces to the next.
    virtual std::int32_t getStrideX() const = 0;
    // From one floor to the next.
    virtual std::int32_t getStrideY() const = 0;
    // How far above its floor every piece is placed.
    virtual std::int32_t getHeight() const = 0;
    virtual std::shared_ptr<platform::display::Bitmap> createStartBitmap() = 0;
    virtual std::shared_ptr<platform::display::Bitmap> createEndBitmap() = 0;
    // kind = (end floor − start floor) + floors − 1: below floors − 1 rises, above it falls.
    virtual std::shared_ptr<platform::display::Bitmap> createMidBitmap(std::int32_t kind) = 0;
};

} // namespace slot::linebitmap
