#pragma once

#include "platform/loop/AsioScheduler.h"
#include "platform/loop/CurrentScheduler.h"

namespace e2e {

// The app's real-time scheduler, installed for the whole test program before anything (the
// process-wide command queue among them) asks for the current one.
inline platform::loop::AsioScheduler& realTimeScheduler() {
    static platform::loop::AsioScheduler scheduler;
    static platform::loop::CurrentScheduler installed(scheduler);
    return scheduler;
}

} // namespace e2e
