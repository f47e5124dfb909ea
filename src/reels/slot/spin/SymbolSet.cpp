/*
 * Fills the fields inherited from the base class, taking width and height as given without
 * checking them against the bitmaps.
 */
#include "reels/slot/spin/SymbolSet.h"

namespace slot::spin {

SymbolSet::SymbolSet(std::vector<std::shared_ptr<platform::display::BitmapData>> bitmapDatas,
                     std::int32_t width, std::int32_t height) {
    _bitmapDatas = std::move(bitmapDatas);
    _width = width;
    _height = height;
}

} // namespace slot::spin
