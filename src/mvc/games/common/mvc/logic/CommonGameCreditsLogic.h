#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::money::event {
class GetCurrentCreditsCompletedEvent;
}
namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// Asks the money service for the player's credits and puts every answer on the meters: the
// bonusing values, the credit, a zero stake and win, and the currency. An answer that arrives
// while a round runs (the host asks every few minutes) would clear that round's stake and win,
// so it is only recorded, and the credits are asked for again once the game is idle.
class CommonGameCreditsLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr const char* FREE_BET_PARAMETER = "Freebet";
    static constexpr const char* BONUS_PERCENT_PARAMETER = "BonusPercent";

    explicit CommonGameCreditsLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IMoneyServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void getCurrentCredits();
    virtual void getCurrentCreditsResponseReceived(
        const std::shared_ptr<::client::interfaces::money::event::GetCurrentCreditsCompletedEvent>& event);

private:
    bool roundRuns() const;
    void setMeter(const std::string& type, double value, const std::optional<std::string>& currency);

    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
