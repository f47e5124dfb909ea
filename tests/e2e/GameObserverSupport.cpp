#include "e2e/GamePlayFixture.h"

#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "platform/loop/CurrentScheduler.h"

namespace e2e {

using C = games::common::mvc::actions::CommonActionsCreator;

void GameObserver::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == C::ENABLE_INTERFACE_ACTION) {
        enabled = true;
    } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
        enabled = false;
    }
    ++seen[actionId];
    lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    lastModel[actionId] = model;
    heard(actionId, model);
}

} // namespace e2e
