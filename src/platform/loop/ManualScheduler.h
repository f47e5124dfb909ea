#pragma once

#include "platform/loop/Scheduler.h"

namespace platform::loop {

// A scheduler on a clock that only moves when told to, for tests: advance() fires every timer
// and frame that falls due in order, with the clock set to each one's due time while it runs.
// It also runs the completions that are ready on the io_context (a file read, a loopback
// answer) before and after, without waiting for any. Its wall clock starts on a fixed day in
// UTC; a test sets another time zone with setTimeZone.
class ManualScheduler : public Scheduler {
public:
    explicit ManualScheduler(double epochAtStartMs = DEFAULT_EPOCH_MS);

    double now() const override { return _now; }
    double epochMs() const override { return _epochAtStart + _now; }

    void advance(double ms);
    // Fires what is due now without moving the clock (zero-delay calls, ready completions).
    void runDue() { advance(0); }

    // 2023-11-14T22:13:20Z, a fixed day so that tests reading the date are repeatable.
    static constexpr double DEFAULT_EPOCH_MS = 1'700'000'000'000.0;

private:
    void pollContext();

    double _now = 0;
    double _epochAtStart;
};

} // namespace platform::loop
