#pragma once

#include "slotcommon/games/slot/common/logic/imp/GameConfigurationLogic.h"

namespace common::logic {

// The slot layer's configuration logic with the layer's denomination step, and a check that the
// base game's configuration can describe its reels before anyone builds on it.
class BrivaneGameConfigurationLogic : public games::slot::common::logic::imp::GameConfigurationLogic {
public:
    using GameConfigurationLogic::GameConfigurationLogic;

protected:
    // Only the denomination: the layer asks for the credits itself.
    void setDenomination(double denom) override;
    // Throws the configuration's fault as an ActionError, which ends the start-up.
    void checkSlotConfiguration(
        const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) override;
};

} // namespace common::logic
