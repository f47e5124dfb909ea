#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"

namespace online::mvc::client::interfaces::views {

// An element that can be made unusable, such as an interface foreground.
class IDisablingGui : public virtual IGui {
public:
    virtual void disable() = 0;
    virtual void enable() = 0;
};

} // namespace online::mvc::client::interfaces::views
