/*
 * Remembers the stage that INIT_STAGE delivers and uses it on CLOSE_APPLICATION, setting the
 * display state before the exit hook is called.
 */
#include "slotgame/common/logic/BrivaneFullScreenLogic.h"

#include "gui/content/main/ContentHooks.h"
#include "platform/display/Stage.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace common::logic {

using actions::BrivaneActionCreator;

namespace {
constexpr const char* NORMAL_DISPLAY_STATE = "normal";
}

void BrivaneFullScreenLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == BrivaneActionCreator::INIT_STAGE) {
        // A model of another type leaves the pointer empty. Closing then skips the display state,
        // as it does when the stage is already gone, and still calls the hook.
        _stage = std::dynamic_pointer_cast<platform::display::Stage>(model);
    } else if (actionId == BrivaneActionCreator::CLOSE_APPLICATION) {
        if (auto stage = _stage.lock()) {
            stage->setDisplayState(NORMAL_DISPLAY_STATE);
        }
        ::content::main::ContentHooks::closeApp();
    }
}

} // namespace common::logic
