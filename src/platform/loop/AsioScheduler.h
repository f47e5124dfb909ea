#pragma once

#include "platform/loop/Scheduler.h"

#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>

namespace platform::loop {

// The real-time scheduler: the app runs its io_context, which wakes up for each due timer and
// frame.
class AsioScheduler : public Scheduler {
public:
    AsioScheduler();
    ~AsioScheduler() override;

    double now() const override;
    double epochMs() const override;

protected:
    void queueChanged() override;

private:
    void wake(std::uint64_t generation);

    boost::asio::steady_timer _wakeUp;
    std::chrono::steady_clock::time_point _start;
    // Each arming of the wait gets a new generation, so a wait that was replaced does nothing.
    std::uint64_t _generation = 0;
    bool _firing = false;
};

} // namespace platform::loop
