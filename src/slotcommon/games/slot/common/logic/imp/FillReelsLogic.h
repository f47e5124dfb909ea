#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace games::slot::common::logic::imp {

// Gives every reel of a variation what it stands on and the shuffled tape it shows while it
// spins: at configuration, and when free games start or end. Stateless: each action meets a
// new instance.
class FillReelsLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void
    invokeConfiguringOfSpinning(std::int32_t reelNumber, const models::SlotCommonConfigModel& configModel,
                                const std::optional<std::string>& initialPosition = std::nullopt);

    // Set while a configuration is filled: the reels then stand on their fresh tape.
    bool _firstReelSet = false;

private:
    void fillAll(const models::SlotCommonConfigModel& configModel,
                 const std::optional<std::string>& stopPositions);
    void raise(const std::string& actionId, const platform::ObjectPtr& model);
};

} // namespace games::slot::common::logic::imp
