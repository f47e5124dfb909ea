#pragma once

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

namespace client::testing {

// The manual clock of the process-wide command queue. It is made before the queue is first
// asked for, so it outlives the queue's timers at exit.
inline platform::loop::ManualScheduler& testScheduler() {
    static platform::loop::ManualScheduler scheduler;
    static platform::loop::CurrentScheduler installed(scheduler);
    return scheduler;
}

} // namespace client::testing
