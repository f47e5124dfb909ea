/*
 * Drives the timer queue from one steady_timer: a queue change outside firing arms it for the
 * earliest due entry, and wake fires what is due and arms it again.
 */
#include "platform/loop/AsioScheduler.h"

namespace platform::loop {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

AsioScheduler::AsioScheduler() : _wakeUp(context()), _start(std::chrono::steady_clock::now()) {
    setTimeZone(TimeZone::system());
}

AsioScheduler::~AsioScheduler() = default;

double AsioScheduler::now() const {
    return Milliseconds(std::chrono::steady_clock::now() - _start).count();
}

double AsioScheduler::epochMs() const {
    return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

void AsioScheduler::queueChanged() {
    // While due entries fire, the wait is armed once afterwards.
    if (_firing) {
        return;
    }
    // Counted up even when the queue is empty, since a wait that has already completed can no
    // longer be cancelled and must fail the check in wake.
    std::uint64_t generation = ++_generation;
    auto due = queue().nextDue();
    if (!due) {
        _wakeUp.cancel();
        return;
    }
    _wakeUp.expires_at(_start +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(Milliseconds(*due)));
    _wakeUp.async_wait([this, generation](const boost::system::error_code& error) {
        if (!error) {
            wake(generation);
        }
    });
}

void AsioScheduler::wake(std::uint64_t generation) {
    if (generation != _generation) {
        return;
    }
    _firing = true;
    // Read once, so entries that fall due while callbacks run wait for the next wake-up and let
    // other completions take a turn.
    double time = now();
    for (auto due = queue().nextDue(); due && *due <= time; due = queue().nextDue()) {
        queue().fireFirst(time);
    }
    _firing = false;
    queueChanged();
}

} // namespace platform::loop
