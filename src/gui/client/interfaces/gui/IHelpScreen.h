#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "platform/display/DisplayObjectContainer.h"

#include <optional>
#include <string>

namespace client::interfaces::gui {

// The contract of an outside help screen component, besides IConfigurableComponent.
class IHelpScreen {
public:
    virtual ~IHelpScreen() = default;
    virtual std::string GameName() const = 0;
    virtual void setGameName(const std::string& value) = 0;
    virtual std::string HelpText() const = 0;
    virtual void setHelpText(const std::string& value) = 0;
    // Called each time the screen is shown, with the latest request's values.
    virtual void configure(const std::string& gameName, const std::string& helpText,
                           const client::gui::components::LockScreenPtr& lock,
                           const platform::display::DisplayObjectContainerPtr& parent,
                           bool showLicence = false,
                           const std::optional<std::string>& link = std::nullopt) = 0;
    virtual void remove() = 0;
};

} // namespace client::interfaces::gui
