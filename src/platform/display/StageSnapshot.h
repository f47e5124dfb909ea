#pragma once

#include "platform/display/BitmapData.h"

#include <string>

namespace platform::display {

class Stage;

// What the stage shows, as a picture or a PNG file: the headless stand-in for the screen.
class StageSnapshot {
public:
    static BitmapDataPtr capture(const Stage& stage);
    // False when the file cannot be written.
    static bool writePng(const Stage& stage, const std::string& path);
};

} // namespace platform::display
