#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "platform/app/BrowserOpener.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::components {

// Turns the requests of a function bar into GUI-service calls: the About box, the options and
// help screens, the cashier and self-exclusion pages, and the exit question with its answer.
// Pages open only at http or https addresses; leaving the game asks the hosting page to close.
class CommonFunctionBarLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr const char* SELF_EXCLUSION_BUTTON_VISIBILITY_PROPERTY_ID =
        "SelfExclusionButtonVisibility";
    static constexpr const char* EXIT_TITLE = "Exit The Game";
    static constexpr const char* EXIT_BODY = "Are you sure you want to exit the game.";

    explicit CommonFunctionBarLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    platform::ObjectPtr readProperty(const std::string& name) const override;
    // True when the GUI services have a self-exclusion address.
    bool SelfExclusionButtonVisibility() const;

    // The browser the pages open in; tests put one with a recording launcher here.
    static std::shared_ptr<platform::app::BrowserOpener> Browser;

private:
    void showOptions(const platform::ObjectPtr& model);
    void showHelp(const platform::ObjectPtr& model);
    void askToExit();
    void popupClosed(const platform::ObjectPtr& model);
    void openPage(const std::optional<std::string>& address, const std::string& page);

    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::components
