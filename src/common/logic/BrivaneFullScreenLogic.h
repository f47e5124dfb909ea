#pragma once

#include "online/mvc/client/interfaces/logic/LogicBase.h"

#include <functional>
#include <memory>

namespace platform::display {
class Stage;
}

namespace common::logic {

// Leaving the app: hands the stage back to the normal display state and ends the application.
// Registered and idle: nothing in the game raises its actions.
class BrivaneFullScreenLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    // How the application is ended; the host that runs the app sets it to its own exit.
    static std::function<void()> exitApplication;

private:
    std::weak_ptr<platform::display::Stage> _stage;
};

} // namespace common::logic
