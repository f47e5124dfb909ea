#pragma once

#include "mvc/games/common/mvc/logic/model/KeyboardActionMappingModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// Locks the keyboard through the GUI services and turns key events into actions: each event goes
// to the per-state hook and then to every matching mapping, in list order. A new instance serves
// each action, so a game's subclass fills its mappings in its constructor.
class CommonKeyboardLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    explicit CommonKeyboardLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void handleKeyboardInputOnState(const platform::input::KeyboardEvent* keyboardEvent,
                                            const std::optional<std::string>& currentGameState);
    void handleKeyboardActionMappings(const platform::input::KeyboardEvent* keyboardEvent,
                                      const std::optional<std::string>& currentGameState);

    std::vector<model::KeyboardActionMappingModel> keyboardActionMappings;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
