#pragma once

#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>

namespace client::interfaces::gui {

// The skin of a component adds nothing to a framework skin.
using IComponentSkin = skin::IFrameworkSkin;

// The contract of every loadable component; the implementing class is also a display clip.
class IConfigurableComponent {
public:
    virtual ~IConfigurableComponent() = default;
    // Sets the component up and sends "component created" on it once it is ready.
    virtual void init(const std::shared_ptr<platform::display::DisplayObjectContainer>& destination = nullptr,
                      const std::shared_ptr<IComponentSkin>& skin = nullptr) = 0;
    // Gives no id for an empty listener.
    virtual std::optional<platform::events::ListenerId>
    addComponentReadyEventListener(platform::events::Listener listener) = 0;
    virtual void removeComponentReadyEventListener(std::optional<platform::events::ListenerId> listener) = 0;
    virtual void stopContent() = 0;
};

} // namespace client::interfaces::gui
