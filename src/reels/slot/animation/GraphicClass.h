#pragma once

#include <functional>

#include "platform/display/DisplayObject.h"

namespace slot::animation {

// A named kind of picture from a game's art: each call makes a new instance.
using GraphicClass = std::function<platform::display::DisplayObjectPtr()>;

} // namespace slot::animation
