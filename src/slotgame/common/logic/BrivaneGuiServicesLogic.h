#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>

namespace client::interfaces::gui {
class IGuiServices;
}

namespace common::logic {

// Makes the running game's GUI service reachable from every class of the layer: the registry
// sets the service of each game start on this logic, which keeps it process-wide.
class BrivaneGuiServicesLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void setService(online::mvc::client::interfaces::logic::InjectedService service) override;

    // The GUI service of the latest game start; none before the first, and none again from the
    // next game start until its service is set.
    static std::shared_ptr<::client::interfaces::gui::IGuiServices> GuiService();
};

} // namespace common::logic
