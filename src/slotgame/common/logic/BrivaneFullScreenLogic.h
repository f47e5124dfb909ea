#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

#include <memory>

namespace platform::display {
class Stage;
}

namespace common::logic {

// Leaving the app: hands the stage back to the normal display state and ends the application
// through the app's exit hook. Registered and idle: nothing in the game raises its actions.
class BrivaneFullScreenLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    std::weak_ptr<platform::display::Stage> _stage;
};

} // namespace common::logic
