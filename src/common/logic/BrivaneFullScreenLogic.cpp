/*
 * Reacts to two action ids: one stores the stage, the other puts that stage back to the normal
 * display state and then calls the exit hook.
 */
#include "common/logic/BrivaneFullScreenLogic.h"

#include "common/actions/BrivaneActionCreator.h"
#include "platform/display/Stage.h"

namespace common::logic {

using actions::BrivaneActionCreator;

namespace {
constexpr const char* NORMAL_DISPLAY_STATE = "normal";
}

std::function<void()> BrivaneFullScreenLogic::exitApplication;

void BrivaneFullScreenLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == BrivaneActionCreator::INIT_STAGE) {
        _stage = std::dynamic_pointer_cast<platform::display::Stage>(model);
    } else if (actionId == BrivaneActionCreator::CLOSE_APPLICATION) {
        // The stage is held weakly, so if it is gone or was never delivered the reset is skipped
        // while the exit below still runs.
        if (auto stage = _stage.lock()) {
            stage->setDisplayState(NORMAL_DISPLAY_STATE);
        }
        if (exitApplication) {
            exitApplication();
        }
    }
}

} // namespace common::logic
