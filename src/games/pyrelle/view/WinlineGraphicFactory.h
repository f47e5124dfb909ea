#pragma once

#include "reels/slot/linebitmap/IWinlineGraphicFactory.h"

namespace pyrelle::view {

// The pieces and measures of the 27 win lines: reels 282 apart, rows 134, line ends 197 long
// and every piece 10 above its row.
class WinlineGraphicFactory final : public slot::linebitmap::IWinlineGraphicFactory {
public:
    std::int32_t getOffsetX() const override { return 197; }
    std::int32_t getStrideX() const override { return 282; }
    std::int32_t getStrideY() const override { return 134; }
    std::int32_t getHeight() const override { return 10; }
    std::shared_ptr<platform::display::Bitmap> createStartBitmap() override;
    std::shared_ptr<platform::display::Bitmap> createEndBitmap() override;
    // Kind 0 rises two rows, 1 one row, 2 runs level, 3 falls one row, 4 two rows.
    std::shared_ptr<platform::display::Bitmap> createMidBitmap(std::int32_t kind) override;
};

} // namespace pyrelle::view
