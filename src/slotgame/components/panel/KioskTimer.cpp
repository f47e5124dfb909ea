/*
 * Turns each tick of a timer handed in from outside into a page call; the subscription is made
 * once, so restart and stop touch only the timer.
 */
#include "slotgame/components/panel/KioskTimer.h"

#include "platform/loop/TimerEvent.h"
#include "slotgame/components/panel/PanelPageBridge.h"

namespace components::panel {

KioskTimer::KioskTimer(std::shared_ptr<platform::loop::Timer> timer) : _timer(std::move(timer)) {
    _ticks.add(*_timer, platform::loop::TimerEvent::TIMER, [](const platform::events::EventPtr&) {
        PanelPageBridge::call(PanelPageBridge::FINISH_KIOSK_MODE);
    });
}

void KioskTimer::restart() {
    _timer->reset();
    _timer->start();
}

void KioskTimer::stop() {
    _timer->stop();
}

} // namespace components::panel
