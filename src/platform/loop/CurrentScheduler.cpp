/*
 * Keeps one process-wide pointer to the scheduler in use, without owning it.
 */
#include "platform/loop/CurrentScheduler.h"

#include <stdexcept>

namespace platform::loop {

namespace {

Scheduler* current = nullptr;

} // namespace

// Installations must end in reverse order, since each destructor puts back the pointer saved here.
CurrentScheduler::CurrentScheduler(Scheduler& scheduler) : _previous(current) {
    current = &scheduler;
}

CurrentScheduler::~CurrentScheduler() {
    current = _previous;
}

Scheduler& CurrentScheduler::get() {
    if (current == nullptr) {
        throw std::logic_error("no scheduler installed");
    }
    return *current;
}

bool CurrentScheduler::installed() {
    return current != nullptr;
}

} // namespace platform::loop
