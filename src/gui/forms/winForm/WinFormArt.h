#pragma once

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace forms::winform {

// Shapes and text drawn in code for popups that have no library art: the About form, and the
// message box's stand-in parts.
class WinFormArt {
public:
    static inline const std::string FONT = "DejaVu Sans Condensed";

    // A filled rounded box with a stroke.
    static std::shared_ptr<platform::display::Shape> panel(double width, double height, std::uint32_t fill,
                                                           std::uint32_t stroke, double corner);
    // A named, centred, white text field of the given size.
    static std::shared_ptr<platform::display::TextField> textField(double size, bool bold, double width,
                                                                   double height);
};

} // namespace forms::winform
