#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Timer.h"

namespace common::dialogs {

// The minutes played since the game started, counted by a timer that ticks every minute.
class GameTimeCounter {
public:
    static constexpr double MINUTE_MS = 60000;

    GameTimeCounter();

    // Counts from 0 again.
    void startTimer();
    double minutesPlayed() const { return _minutesPlayed; }

private:
    platform::loop::Timer _timer{MINUTE_MS, 0};
    double _minutesPlayed = 0;
    platform::events::Subscriptions _listeners;
};

} // namespace common::dialogs
