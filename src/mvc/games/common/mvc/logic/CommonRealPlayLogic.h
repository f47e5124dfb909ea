#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <cstdint>
#include <optional>
#include <string>

namespace games::common::mvc::logic {

// Counts the games that end idle and, in fun play, offers real play after every given number
// of them; a "playForReal" answer from any popup has the hosting page reload the game for real
// play. Stateful: the count lives as long as the content.
class CommonRealPlayLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGuiServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    std::int32_t gamesPlayed() const { return _gamesPlayed; }

protected:
    void loadGlobalGonfig();
    void handleGameIdle();
    void checkPlayForReal();
    void checkPopupDecision(const std::optional<std::string>& decision);

private:
    std::int32_t _gamesPlayed = 0;
    bool _demoPlay = false;
    // 0 or less never offers.
    std::int32_t _offerRealPlayAfter = 0;
};

} // namespace games::common::mvc::logic
