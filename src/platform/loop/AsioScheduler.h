#pragma once

#include "platform/loop/Scheduler.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>

namespace platform::loop {

// The real-time scheduler on the Asio io_context that the app runs; network code shares the
// context, so that timers, frames and network completions take turns on the one thread.
class AsioScheduler : public Scheduler {
public:
    AsioScheduler();
    ~AsioScheduler() override;

    double now() const override;
    double epochMs() const override;

    boost::asio::io_context& context() { return _context; }

protected:
    void queueChanged() override;

private:
    void wake(std::uint64_t generation);

    boost::asio::io_context _context;
    boost::asio::steady_timer _wakeUp;
    std::chrono::steady_clock::time_point _start;
    // Each arming of the wait gets a new generation, so a wait that was replaced does nothing.
    std::uint64_t _generation = 0;
    bool _firing = false;
};

} // namespace platform::loop
