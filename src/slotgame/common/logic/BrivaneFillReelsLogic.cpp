/*
 * Passes SET_SLOT_CONFIGURATION on to the inherited FillReelsLogic and drops every other action,
 * so nothing else the base class may react to takes effect here.
 */
#include "slotgame/common/logic/BrivaneFillReelsLogic.h"

#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

namespace common::logic {

void BrivaneFillReelsLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (actionId == games::slot::common::actions::SlotCommonActionsCreator::SET_SLOT_CONFIGURATION) {
        FillReelsLogic::handleAction(actionId, model, injectedData);
    }
}

} // namespace common::logic
