/*
 * Counts an action, stamps it with the current scheduler's time and keeps its model before heard()
 * runs, so an override finds the record up to date.
 */
#include "e2e/GamePlayFixture.h"

#include "platform/loop/CurrentScheduler.h"

namespace e2e {

void GameObserver::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    ++seen[actionId];
    lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    lastModel[actionId] = model;
    heard(actionId, model);
}

} // namespace e2e
