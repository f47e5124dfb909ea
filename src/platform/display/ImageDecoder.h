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
    // Pictures come from outside (a reply, a content location) and are shown on a phone's stage:
    // one that declares a side longer than this is refused before its pixels are made.
    static constexpr int MAX_SIDE = 4096;

    // Null, with the reason in `error`, for bytes that are not a whole picture of a known kind,
    // or that declare a picture larger than MAX_SIDE either way.
    static BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error);
};

} // namespace platform::display
