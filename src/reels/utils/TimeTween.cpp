/*
 * Turns the scheduler's frame pulse into elapsed seconds for a callback. start() hooks a frame
 * listener, onFrame() works out the new time from the scheduler's clock, and setCurrentTime()
 * stores and reports it. A non-zero listener id is what marks the clock as running, so stop() can
 * be called repeatedly.
 */
#include "reels/utils/TimeTween.h"

#include "platform/loop/CurrentScheduler.h"

namespace utils {

TimeTween::TimeTween(std::function<void(double)> frameCallback) : frameCallback(std::move(frameCallback)) {}

TimeTween::~TimeTween() {
    stop();
}

void TimeTween::start() {
    _currentTime = 0;
    if (running() || !platform::loop::CurrentScheduler::installed()) {
        // A restart while running keeps the listener and only moves the reference time, so time
        // before the restart is not reported.
        if (running()) {
            _lastFrameMs = _scheduler->now();
        }
        return;
    }
    _scheduler = &platform::loop::CurrentScheduler::get();
    _lastFrameMs = _scheduler->now();
    _listener = _scheduler->addFrameListener([this] { onFrame(); });
}

void TimeTween::stop() {
    if (running()) {
        _scheduler->removeFrameListener(_listener);
        _listener = 0;
    }
}

void TimeTween::setCurrentTime(double seconds) {
    const double elapsed = seconds - _currentTime;
    // Stored before the callback runs, so currentTime() is already the new time there. Going back
    // in time reports a negative difference.
    _currentTime = seconds;
    if (frameCallback) {
        frameCallback(elapsed);
    }
}

void TimeTween::onFrame() {
    const double nowMs = _scheduler->now();
    const double target = _currentTime + (nowMs - _lastFrameMs) / 1000;
    _lastFrameMs = nowMs;
    if (target < CYCLE_SECONDS) {
        setCurrentTime(target);
        return;
    }
    // The cycle's last report ends at 64 s; the time past it is reported at the next frame,
    // counted from the restart at 0.
    setCurrentTime(CYCLE_SECONDS);
    _currentTime = 0;
    // From 63.9 s, a frame 0.3 s later reports 0.1 and sets the reference 200 ms back, so the next
    // frame includes that 0.2 s. A gap longer than a cycle is worked off one cycle per frame.
    _lastFrameMs = nowMs - (target - CYCLE_SECONDS) * 1000;
}

} // namespace utils
