#pragma once

#include "platform/display/BitmapData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

// Turns the bytes of a PNG, JPEG or GIF picture (as loaded from a file or an address) into a
// transparent BitmapData.
class ImageDecoder {
public:
    // Null, with the reason in `error`, for bytes that are not a whole picture of a known kind.
    static BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error);
};

} // namespace platform::display
