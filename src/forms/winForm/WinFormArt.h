#pragma once

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace forms::winform {

// The message box's look, drawn in code: colours, the font and the shapes its parts share.
class WinFormArt {
public:
    static inline const std::string FONT = "DejaVu Sans Condensed";
    static constexpr double TITLE_SIZE = 22;
    static constexpr double MESSAGE_SIZE = 18;
    static constexpr double BUTTON_TEXT_SIZE = 16;
    static constexpr double BUTTON_WIDTH = 100;
    static constexpr double BUTTON_HEIGHT = 40;
    static constexpr double PART_WIDTH = 310;
    static constexpr double BANNER_HEIGHT = 40;
    static constexpr double FRAME_HEIGHT = 110;

    // A filled rounded box with a stroke.
    static std::shared_ptr<platform::display::Shape> panel(double width, double height, std::uint32_t fill,
                                                           std::uint32_t stroke, double corner);
    // A named, centred, white text field of the given size.
    static std::shared_ptr<platform::display::TextField> textField(double size, bool bold, double width,
                                                                   double height);
};

} // namespace forms::winform
