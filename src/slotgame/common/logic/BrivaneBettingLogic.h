#pragma once

#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"

#include <string>

namespace common::logic {

// Routes a wager answer by its bet statuses, accepted or rejected, and hands every answer to a
// declined gamble through; the state logic shows the dialogs and accounts the money.
class BrivaneBettingLogic : public games::common::mvc::logic::CommonBettingLogic {
public:
    static constexpr const char* GAMBLE_CHOICE_STATE = "GameCycleStates.SecondaryGameChoice";

    using CommonBettingLogic::CommonBettingLogic;

    // The status of the first bet that is not "OK", in list order; "OK" when there is none.
    static std::string CheckBetInfo(const client::interfaces::game::model::PrimaryWagerResponseModel& answer);

    void primaryWagerResponseReceived(const std::shared_ptr<PrimaryWagerResponseEvent>& event) override;
    void secondaryGameRejectedResponseReceived(
        const std::shared_ptr<SecondaryRejectedResponseEvent>& event) override;

protected:
    std::string CheckBetInfo(
        const std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>& answer) override;
};

} // namespace common::logic
