#pragma once

#include "platform/loop/Timer.h"

namespace common::dialogs {

// The hour of real play after which the player is reminded how long and with what result he has
// played. It ticks once and then stands until the next start.
class RealityCheckTimer {
public:
    static constexpr double HOUR_MS = 3'600'000;

    // Starts the hour only in real play without suppression, and never restarts a running one.
    void start(bool playForFun, bool suppressRealityCheck);
    // The timer itself, for listening to its tick.
    platform::loop::Timer& eventDispatcher() { return _timer; }
    bool running() const { return _timer.running(); }

private:
    platform::loop::Timer _timer{HOUR_MS, 1};
};

} // namespace common::dialogs
