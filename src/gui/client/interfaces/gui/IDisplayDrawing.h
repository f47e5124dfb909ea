#pragma once

#include "platform/display/DisplayObject.h"

namespace client::interfaces::gui {

// The receiver of components that a loader reports ready.
class IDisplayDrawing {
public:
    virtual ~IDisplayDrawing() = default;
    virtual void componentLoaded(const platform::display::DisplayObjectPtr& child) = 0;
};

} // namespace client::interfaces::gui
