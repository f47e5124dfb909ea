#pragma once

#include "platform/loop/Scheduler.h"

namespace platform::loop {

// The scheduler that code reaches when none is handed to it. The app installs its real-time
// scheduler for the run, a test a manual one for its scope; each installation restores the
// one before it when it ends.
class CurrentScheduler {
public:
    explicit CurrentScheduler(Scheduler& scheduler);
    ~CurrentScheduler();
    CurrentScheduler(const CurrentScheduler&) = delete;
    CurrentScheduler& operator=(const CurrentScheduler&) = delete;

    // Throws std::logic_error when none is installed: a start-up fault, not a run-time state.
    static Scheduler& get();
    static bool installed();

private:
    Scheduler* _previous;
};

} // namespace platform::loop
