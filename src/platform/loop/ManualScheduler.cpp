/*
 * Moves a hand-driven clock from one due entry to the next, polling the io_context around the run.
 */
#include "platform/loop/ManualScheduler.h"

namespace platform::loop {

ManualScheduler::ManualScheduler(double epochAtStartMs) : _epochAtStart(epochAtStartMs) {}

void ManualScheduler::advance(double ms) {
    double target = _now + (ms > 0 ? ms : 0.0);
    pollContext();
    for (auto due = queue().nextDue(); due && *due <= target; due = queue().nextDue()) {
        if (*due > _now) {
            _now = *due;
        }
        queue().fireFirst(_now);
    }
    _now = target;
    pollContext();
}

void ManualScheduler::pollContext() {
    // A context that ran out of work stays stopped, and poll would do nothing until a restart.
    if (context().stopped()) {
        context().restart();
    }
    context().poll();
}

} // namespace platform::loop
