#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace client::interfaces::localization {
class ILocalizationServices;
}

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::components {

// Loads a chat's texts through the first localization service and hands the service to the
// chat's configuration. Every file the service loads afterwards reports the chat's texts ready.
class CommonLocalization1Logic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    explicit CommonLocalization1Logic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);
    ~CommonLocalization1Logic() override;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::ILocalizationServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;
    void chatLocalizationLoaded(const platform::events::EventPtr& event);

private:
    void stopListening();

    std::weak_ptr<client::interfaces::localization::ILocalizationServices> _listenedService;
    platform::events::ListenerId _listener = 0;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::components
