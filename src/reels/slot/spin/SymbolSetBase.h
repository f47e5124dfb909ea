#pragma once

#include "reels/slot/spin/ISymbolSet.h"

namespace slot::spin {

// A symbol set over fields that a subclass fills in its constructor.
class SymbolSetBase : public ISymbolSet {
public:
    const std::vector<std::shared_ptr<platform::display::BitmapData>>& bitmapDatas() const override {
        return _bitmapDatas;
    }
    std::int32_t width() const override { return _width; }
    std::int32_t height() const override { return _height; }

protected:
    std::vector<std::shared_ptr<platform::display::BitmapData>> _bitmapDatas;
    std::int32_t _width = 0;
    std::int32_t _height = 0;
};

} // namespace slot::spin
