#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::options {

// Applies the options an outside toolbar reports through the GUI services: the game-play sound
// on or off, the help screen shown or hidden.
class ExternalOptionsLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    explicit ExternalOptionsLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::options
