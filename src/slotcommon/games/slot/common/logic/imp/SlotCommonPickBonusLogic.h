#pragma once

#include "mvc/games/common/mvc/logic/CommonPickBonusLogic.h"

#include <string>

namespace games::slot::common::logic::imp {

// Reads a pick bonus's prizes out of the slot outcome of the wager answer that follows the
// pick decision: the outcome's custom parameter BAG_PRIZES_ID holds them, "|"-separated.
class SlotCommonPickBonusLogic : public games::common::mvc::logic::CommonPickBonusLogic {
public:
    using CommonPickBonusLogic::CommonPickBonusLogic;

    static std::string BAG_PRIZES_ID;

protected:
    void handlePrimaryWagerResponse(
        const client::interfaces::game::model::PrimaryWagerResponseModel& model,
        const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    // The pending pick's game id goes back to none at each game start.
    static const bool startValuesKept;
};

} // namespace games::slot::common::logic::imp
