#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>

namespace client::interfaces::general::event {
class SetGameConfigurationReceivedEvent;
}
namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// Fetches the game configuration and turns the answer into the first steps of a playable game:
// the restore signal, the denomination, the credits request and the published configuration,
// whose publication removes the loading view. Stateless: the request and its answer reach
// different instances, so the model to fill is kept for the game start that asked for it.
class CommonConfigurationLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using ConfigurationEventPtr =
        std::shared_ptr<::client::interfaces::general::event::SetGameConfigurationReceivedEvent>;

    // The server counts the denomination in 1/100000 of a currency unit.
    static constexpr double DENOM_G2S_FACTOR = 100000;

    explicit CommonConfigurationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGeneralServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void handleGetGameConfigurationAction(
        const platform::ObjectPtr& model,
        const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    virtual void handleGetGameConfigurationResponse(const ConfigurationEventPtr& event);
    virtual void handleSetGameConfiguration();
    // A level fills its configuration model from the answer here.
    virtual void loadGameConfigurationData(const platform::ObjectPtr& /*configModel*/,
                                           const ConfigurationEventPtr& /*event*/) {}
    virtual void checkGameRestore(const ConfigurationEventPtr& event);
    // In currency units per point.
    virtual void setDenomination(double value);

    // The server's denomination, or one currency unit per point where it cannot be read.
    double serverDenomination(const ConfigurationEventPtr& event) const;

    // The configuration model that the answer fills and publishes.
    platform::ObjectPtr _gameConfigModel;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
