#pragma once

#include "gui/client/interfaces/gui/IConfigurableComponent.h"
#include "platform/display/MovieClip.h"

namespace services::gui::components {

// A ready-made component clip: ready as soon as it is initialised, emptied by stopContent.
class CommonComponent : public platform::display::MovieClip,
                        public client::interfaces::gui::IConfigurableComponent {
public:
    void init(const std::shared_ptr<platform::display::DisplayObjectContainer>& destination = nullptr,
              const std::shared_ptr<client::interfaces::gui::IComponentSkin>& skin = nullptr) override;
    std::optional<platform::events::ListenerId>
    addComponentReadyEventListener(platform::events::Listener listener) override;
    void removeComponentReadyEventListener(std::optional<platform::events::ListenerId> listener) override;
    // Removes every display child.
    void stopContent() override;

    std::string className() const override { return "CommonComponent"; }
};

} // namespace services::gui::components
