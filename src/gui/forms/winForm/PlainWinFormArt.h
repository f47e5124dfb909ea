#pragma once

#include "platform/display/DisplayObject.h"

#include <string>

namespace forms::winform {

// The stand-in look of the message box's parts when their library cannot be read: flat boxes
// and white text, with the sizes and the named children the parts' code needs.
class PlainWinFormArt {
public:
    // An empty clip for a class that is not one of the message box's parts.
    static platform::display::DisplayObjectPtr create(const std::string& className);
};

} // namespace forms::winform
