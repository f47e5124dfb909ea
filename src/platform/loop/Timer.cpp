#include "platform/loop/Timer.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/TimerEvent.h"

namespace platform::loop {

Timer::Timer(double delay, int repeatCount) : Timer(CurrentScheduler::get(), delay, repeatCount) {}

Timer::Timer(Scheduler& scheduler, double delay, int repeatCount)
    : _scheduler(scheduler), _delay(delay), _repeatCount(repeatCount),
      _tickEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER)) {}

Timer::~Timer() {
    *_alive = false;
    stop();
}

void Timer::start() {
    if (running()) {
        return;
    }
    if (countReached()) {
        _currentCount = 0;
    }
    _tick = _scheduler.callEvery(_delay, [this] { tick(); });
}

void Timer::stop() {
    if (running()) {
        _scheduler.cancel(_tick);
        _tick = 0;
    }
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setDelay(double delay) {
    _delay = delay;
    if (running()) {
        _scheduler.setPeriod(_tick, delay);
    }
}

void Timer::setRepeatCount(int repeatCount) {
    _repeatCount = repeatCount;
    if (countReached()) {
        stop();
    }
}

void Timer::tick() {
    ++_currentCount;
    bool last = countReached();
    if (last) {
        stop();
    }
    auto alive = _alive;
    dispatchEvent(reused(_tickEvent, TimerEvent::TIMER));
    // A listener may have restarted, reset or destroyed the timer; only a count still at its
    // end completes.
    if (last && *alive && !running() && countReached()) {
        dispatchEvent(reused(_completeEvent, TimerEvent::TIMER_COMPLETE));
    }
}

events::EventPtr Timer::reused(events::EventPtr& event, const char* type) {
    // Held elsewhere, it is a listener's to keep, or still being sent by an outer tick.
    if (event.use_count() != 1) {
        event = std::make_shared<TimerEvent>(type);
    }
    return event;
}

} // namespace platform::loop
