#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Scheduler.h"

#include <memory>

namespace platform::loop {

// A timer object as the runtime had it: created stopped, it ticks every `delay` ms once
// started, sending TimerEvent::TIMER each time, and after `repeatCount` ticks (0: endless)
// stops and sends TimerEvent::TIMER_COMPLETE.
class Timer : public events::EventDispatcher {
public:
    // Uses the current scheduler.
    explicit Timer(double delay, int repeatCount = 0);
    Timer(Scheduler& scheduler, double delay, int repeatCount = 0);
    ~Timer() override;

    // A timer that finished its ticks starts a new round from a count of 0.
    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();

    double delay() const { return _delay; }
    // On a running timer the wait for the next tick starts again from now.
    void setDelay(double delay);
    int repeatCount() const { return _repeatCount; }
    // A running timer that already made that many ticks stops.
    void setRepeatCount(int repeatCount);
    int currentCount() const { return _currentCount; }
    bool running() const { return _tick != 0; }

    std::string className() const override { return "Timer"; }

private:
    void tick();
    bool countReached() const { return _repeatCount > 0 && _currentCount >= _repeatCount; }
    // The event last sent in that slot, unless someone else holds it; then a new one. The copy
    // returned keeps it alive through a dispatch that destroys the timer.
    static events::EventPtr reused(events::EventPtr& event, const char* type);

    Scheduler& _scheduler;
    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    TimerId _tick = 0;
    // A tick sends the same event objects again, so that a steady timer allocates nothing; the
    // first is made with the timer, so that not even its first tick does.
    events::EventPtr _tickEvent;
    events::EventPtr _completeEvent;
    // Lets a tick notice that a listener destroyed the timer.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::loop
