#include "gui/services/gui/components/CommonComponent.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/ComponentReadyEvent.h"

namespace services::gui::components {

using client::interfaces::gui::ComponentReadyEvent;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.common.components.common.CommonComponent");
}

} // namespace

void CommonComponent::init(const std::shared_ptr<platform::display::DisplayObjectContainer>&,
                           const std::shared_ptr<client::interfaces::gui::IComponentSkin>&) {
    dispatchEvent(std::make_shared<ComponentReadyEvent>());
}

std::optional<platform::events::ListenerId>
CommonComponent::addComponentReadyEventListener(platform::events::Listener listener) {
    if (!listener) {
        logger()->warning("addComponentReadyEventListener failed. Listener is null");
        return std::nullopt;
    }
    return addEventListener(ComponentReadyEvent::COMPONENT_READY, std::move(listener));
}

void CommonComponent::removeComponentReadyEventListener(
    std::optional<platform::events::ListenerId> listener) {
    if (!listener) {
        logger()->warning("removeComponentReadyEventListener failed. Listener is null");
        return;
    }
    removeEventListener(*listener);
}

void CommonComponent::stopContent() {
    for (int count = numChildren(); count > 0; --count) {
        removeChildAt(0);
    }
}

} // namespace services::gui::components
