#include "platform/loop/Timer.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/TimerEvent.h"

namespace platform::loop {

Timer::Timer(double delay, int repeatCount) : Timer(CurrentScheduler::get(), delay, repeatCount) {}

Timer::Timer(Scheduler& scheduler, double delay, int repeatCount)
    : _scheduler(scheduler), _delay(delay), _repeatCount(repeatCount) {}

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
    dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER));
    // A listener may have restarted, reset or destroyed the timer; only a count still at its
    // end completes.
    if (last && *alive && !running() && countReached()) {
        dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER_COMPLETE));
    }
}

} // namespace platform::loop
