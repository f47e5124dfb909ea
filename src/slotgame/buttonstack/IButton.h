#pragma once

#include "slotgame/resourcestack/IResource.h"

#include <functional>
#include <optional>
#include <string>

namespace buttonstack {

// A button as its owners see it: five properties, each read and written on its own.
class IButton : public resourcestack::IResource {
public:
    using ClickHandler = std::function<void()>;

    // Empty: a click does nothing.
    virtual const ClickHandler& clickHandler() const = 0;
    virtual void setClickHandler(ClickHandler handler) = 0;
    virtual std::optional<std::string> label() const = 0;
    virtual void setLabel(const std::optional<std::string>& label) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // The switched-on look of a toggle button.
    virtual bool active() const = 0;
    virtual void setActive(bool active) = 0;
};

} // namespace buttonstack
