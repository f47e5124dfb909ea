#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Timer.h"

#include <functional>
#include <memory>

namespace client::interfaces::content::betting {

// Optional timed sending: a repeating timer on the scheduler whose every tick hands over what has
// gathered. Off until started.
class AsyncBettingModel {
public:
    // The interval a new model takes, in ms; the host sets it while equipping a game.
    static inline double ASYNC_BETTING_INTERVAL = 1000;

    // onTick is called with each tick of the timer.
    explicit AsyncBettingModel(std::function<void(const platform::events::EventPtr&)> onTick);

    bool AsyncBettingEnabled = false;
    // True while the timer runs.
    bool AsyncBettingInProgress() const { return _timer->running(); }
    bool IgnoreServerUntilStopBetting = false;
    double AsyncBettingInterval() const { return _timer->delay(); }
    // A running timer starts its wait again from now.
    void AsyncBettingInterval(double value);

    void startTimer() { _timer->start(); }
    void stopTimer() { _timer->stop(); }

private:
    std::shared_ptr<platform::loop::Timer> _timer;
    platform::events::Subscriptions _ticks;
};

} // namespace client::interfaces::content::betting
