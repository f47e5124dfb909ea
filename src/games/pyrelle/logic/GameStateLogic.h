#pragma once

#include "slotgame/common/logic/BrivaneGameStateLogic.h"

namespace pyrelle::logic {

// The spin round of Pyrelle: the pay table of the bet after every bet setting, and for each base
// configuration the two bonus wheels with random start positions. No state per bet level.
class GameStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;

protected:
    void setSlotGameConfigurationAction(const ConfigPtr& model) override;
    void setGameBetState() override;

private:
    void initBonusReels(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);
};

} // namespace pyrelle::logic
