#pragma once

#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::components {

// Carries a chat's set-up model through its localization and the content's server information
// to the chat GUI service, reports when the chat is ready, and shows and hides its window.
class CommonChatConfigurationLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    explicit CommonChatConfigurationLogic(
        online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IChatGUIServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;
    // The chat GUI service's callback once the chat is set up.
    void chatLoaded();

private:
    void raise(const std::string& actionId, const platform::ObjectPtr& model);

    std::shared_ptr<models::CommonChatLoadingConfigModel> _setUp;
    // Lets the chat GUI service's callback find out that the logic is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::components
