/*
 * Picks the prizes of a pending pick bonus out of a wager answer. An answer for the pending game
 * has its slot outcome parsed by the injected serialization util, and the custom parameter named
 * by BAG_PRIZES_ID is passed with the total win to processPickBonusResponse. If a part is missing
 * on the way, the answer is left without effect.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonPickBonusLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtilRef.h"

namespace games::slot::common::logic::imp {

std::string SlotCommonPickBonusLogic::BAG_PRIZES_ID = "BagPrizes";
const bool SlotCommonPickBonusLogic::startValuesKept =
    online::mvc::client::interfaces::ClassSlots::keepStartValues(_gameId);

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger(
        "net.Lumora.online.games.slot.common.logic.imp.SlotCommonDecisionLogic");
}

} // namespace

void SlotCommonPickBonusLogic::handlePrimaryWagerResponse(
    const client::interfaces::game::model::PrimaryWagerResponseModel& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    // An empty id means that no pick is pending. The test is needed on its own, since an answer
    // with an empty game id would otherwise match.
    if (_gameId.empty() || model.gameId() != _gameId) {
        return;
    }
    logger()->fine("handlePrimaryWagerResponse invoked with propper gameId. model=" + model.toString());
    auto parameter = model.GetNamedParameter("SlotGameOutcome");
    auto reader = injectedValue<protocol::SlotSerializationUtilRef>(
        injectedData,
        slot::common::actions::SlotCommonActionsCreator::PRIMARY_WAGER_SERIALIZATION_UTIL_ID_DATA);
    if (!parameter || !reader || !reader->util) {
        return;
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    auto slot = reader->util->readSlot(
        text ? text->value()
             : client::interfaces::general::model::GenericParamsModel::entryText(parameter->value()));
    // Each level of the parsed outcome can be absent, so all are tested before the loop
    // dereferences them.
    if (!slot || !slot->SlotGameOutcome || !slot->SlotGameOutcome->CustomParameterList ||
        !slot->SlotGameOutcome->CustomParameterList->CustomParameters) {
        return;
    }
    // The first parameter with the matching name is used and the search ends there, so a duplicate
    // cannot process the pick twice. The value goes on unsplit.
    for (const auto& custom : *slot->SlotGameOutcome->CustomParameterList->CustomParameters) {
        if (custom && custom->Name == BAG_PRIZES_ID) {
            processPickBonusResponse(slot->SlotGameOutcome->TotalWin, custom->Value);
            return;
        }
    }
}

} // namespace games::slot::common::logic::imp
