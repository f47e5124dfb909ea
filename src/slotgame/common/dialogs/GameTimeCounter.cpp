/*
 * Adds one to the count at each tick of a minute timer; the count stays at 0 until startTimer() is
 * called.
 */
#include "slotgame/common/dialogs/GameTimeCounter.h"

#include "platform/loop/TimerEvent.h"

namespace common::dialogs {

GameTimeCounter::GameTimeCounter() {
    // The listener keeps a pointer to this object, so the counter must stay where it was
    // constructed.
    _listeners.add(_timer, platform::loop::TimerEvent::TIMER,
                   [this](const platform::events::EventPtr&) { _minutesPlayed += 1; });
}

void GameTimeCounter::startTimer() {
    _minutesPlayed = 0;
    _timer.reset();
    _timer.start();
}

} // namespace common::dialogs
