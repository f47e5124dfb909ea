/*
 * Applies the play-mode look and turns the clock hands on the panel's own drawn clip.
 */
#include "slotgame/components/panel/BetPerGamePanelMediator.h"

#include "platform/loop/CurrentScheduler.h"

namespace components::panel {

void BetPerGamePanelMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _view = std::dynamic_pointer_cast<DrawnPanelGui>(gui);
    if (_view) {
        showPlayModeLook(*_view);
    }
    // Comes last, as it may start the clock timer whose ticks read _view.
    CommonPanelMediator::setGuiInstance(gui);
}

void BetPerGamePanelMediator::updateClock() {
    if (_view) {
        turnClockHands(_view->clockButtonGui(), platform::loop::CurrentScheduler::get().localTime());
    }
}

} // namespace components::panel
