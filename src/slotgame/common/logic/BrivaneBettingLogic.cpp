#include "slotgame/common/logic/BrivaneBettingLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "session/client/interfaces/betting/model/BetStatus.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace common::logic {

using actions::BrivaneActionCreator;
using client::interfaces::betting::model::BetStatus;
using games::common::mvc::logic::raiseAction;
namespace gameModel = client::interfaces::game::model;

namespace {

constexpr const char* NO_MODEL = "Secondary game rejected response received without its model, ignored";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneBettingLogic");
}

} // namespace

std::string BrivaneBettingLogic::CheckBetInfo(const gameModel::PrimaryWagerResponseModel& answer) {
    for (const auto& info : answer.betInfos()) {
        const std::string status = info && info->betStatus() ? *info->betStatus() : std::string();
        if (status != BetStatus::OK) {
            return status;
        }
    }
    return BetStatus::OK;
}

std::string
BrivaneBettingLogic::CheckBetInfo(const std::shared_ptr<gameModel::PrimaryWagerResponseModel>& answer) {
    // An answer that could not be read has no verdicts to trust.
    return answer ? CheckBetInfo(*answer) : std::string(BetStatus::ERROR);
}

void BrivaneBettingLogic::primaryWagerResponseReceived(
    const std::shared_ptr<PrimaryWagerResponseEvent>& event) {
    auto answer = event->primaryWagerResponseModel();
    if (CheckBetInfo(answer) == BetStatus::OK) {
        raiseAction(getLogicFactory(),
                    games::common::mvc::actions::CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, answer);
        return;
    }
    if (!answer) {
        // The rejection must still reach the state logic, so that the reels stop.
        logger()->severe("wager answer without its model, taken as refused");
        answer = std::make_shared<gameModel::PrimaryWagerResponseModel>();
    }
    raiseAction(getLogicFactory(),
                games::common::mvc::actions::CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION,
                answer);
}

void BrivaneBettingLogic::secondaryGameRejectedResponseReceived(
    const std::shared_ptr<SecondaryRejectedResponseEvent>& event) {
    // Whatever state the answer names, the state logic goes on from it: an answer held back here
    // would leave the round waiting for a message that never comes.
    const auto& answer = event->secondaryGameRejectedResonseModel();
    if (!answer) {
        logger()->warning(NO_MODEL);
        return;
    }
    raiseAction(getLogicFactory(), BrivaneActionCreator::SECONDARY_GAME_REJECTED_RESPONSE, answer);
}

} // namespace common::logic
