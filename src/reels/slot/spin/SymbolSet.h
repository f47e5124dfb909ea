/*
 * Adds a filling constructor and setters to the base set's storage. Each setter changes one field
 * alone, so replacing pictures with ones of another size takes three calls.
 */
#pragma once

#include "reels/slot/spin/SymbolSetBase.h"

namespace slot::spin {

class SymbolSet final : public SymbolSetBase {
public:
    SymbolSet(std::vector<std::shared_ptr<platform::display::BitmapData>> bitmapDatas, std::int32_t width,
              std::int32_t height);

    void setBitmapDatas(std::vector<std::shared_ptr<platform::display::BitmapData>> bitmapDatas) {
        _bitmapDatas = std::move(bitmapDatas);
    }
    void setWidth(std::int32_t width) { _width = width; }
    void setHeight(std::int32_t height) { _height = height; }
};

} // namespace slot::spin
