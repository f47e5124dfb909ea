#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"

#include <string>

namespace online::mvc::client::interfaces::views {

// A button: its caption, whether it can be used and whether it is seen.
class IButtonGui : public virtual IGui {
public:
    virtual void setLabel(const std::string& label) = 0;
    virtual std::string label() const = 0;
    virtual void disable() = 0;
    virtual void enable() = 0;
    virtual void hide() = 0;
    virtual void show() = 0;
};

} // namespace online::mvc::client::interfaces::views
