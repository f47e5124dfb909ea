/*
 * Answers the startup action by raising the fun-play check through the registry, with no model;
 * other actions, and a startup without a registry, do nothing.
 */
#include "mvc/games/common/mvc/logic/CommonStartupLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;

void CommonStartupLogic::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                      const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::STARTUP_ACTION && getLogicFactory()) {
        getLogicFactory()->invokeAction(CommonActionsCreator::CHECK_FREE_PLAY_ACTION, nullptr);
    }
}

} // namespace games::common::mvc::logic
