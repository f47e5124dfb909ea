#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace slot::spin {

class SymbolRenderer final {
public:
    SymbolRenderer() = delete;

    // A new bitmap of the object's displayed size (whole pixels) showing its content in its own
    // coordinates; a timeline clip is shown at its last frame when lastFrame is set, else at 1.
    static std::shared_ptr<platform::display::BitmapData> render(platform::display::DisplayObject& sprite,
                                                                 bool lastFrame = false,
                                                                 bool transparent = false,
                                                                 std::uint32_t backgroundColor = 0);
};

} // namespace slot::spin
