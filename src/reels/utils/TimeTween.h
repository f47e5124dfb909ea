#pragma once

#include <functional>

#include "platform/loop/Scheduler.h"

namespace utils {

// A frame clock: while running it reports, at every displayed frame, the seconds elapsed since
// the previous report. Its time runs from 0 to 64 seconds and starts again, for as long as it
// is not stopped. Frames come from the current scheduler's frame pulse.
class TimeTween {
public:
    static constexpr double CYCLE_SECONDS = 64;

    explicit TimeTween(std::function<void(double elapsedSeconds)> frameCallback);
    ~TimeTween();
    TimeTween(const TimeTween&) = delete;
    TimeTween& operator=(const TimeTween&) = delete;

    // Sets the time to 0 and runs; nothing runs while no scheduler is installed.
    void start();
    void stop();
    bool running() const { return _listener != 0; }

    double currentTime() const { return _currentTime; }
    // Reports the difference to the previous time to frameCallback.
    void setCurrentTime(double seconds);

    std::function<void(double elapsedSeconds)> frameCallback;

private:
    void onFrame();

    double _currentTime = 0;
    double _lastFrameMs = 0;
    platform::loop::FrameListenerId _listener = 0;
    platform::loop::Scheduler* _scheduler = nullptr;
};

} // namespace utils
