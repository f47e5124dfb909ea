#pragma once

#include "platform/loop/LocalTime.h"
#include "platform/loop/TimeZone.h"
#include "platform/loop/TimerQueue.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform::loop {

using FrameListenerId = std::uint64_t;

// The one thread's scheduler: delayed calls, repeating timers and the stage's frame pulse, all
// fired in time order on the loop that runs it. Its io_context carries the network and file
// completions, so that they take turns with timers and frames on the same thread. Callbacks may schedule,
// cancel and re-time entries (their own included). Every timer and frame listener must be cancelled or
// removed before the scheduler goes away.
class Scheduler {
public:
    Scheduler();
    virtual ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Monotonic milliseconds since the scheduler started.
    virtual double now() const = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual double epochMs() const = 0;
    // The wall clock at epochMs() in the scheduler's time zone.
    LocalTime localTime() const { return LocalTime::at(epochMs(), *_timeZone); }
    // UTC unless set; the real-time scheduler starts with the system's zone.
    const TimeZone& timeZone() const { return *_timeZone; }
    // None keeps the zone as it is.
    void setTimeZone(TimeZonePtr zone);

    // Calls the callback once after delayMs.
    TimerId callLater(double delayMs, Callback callback);
    // Calls the callback every periodMs until cancelled.
    TimerId callEvery(double periodMs, Callback callback);
    // Changes a repeating timer's period; its wait starts again from now.
    void setPeriod(TimerId id, double periodMs);
    void cancel(TimerId id);
    bool isPending(TimerId id) const;

    // The frame pulse runs while at least one listener is added, at frameRate() per second.
    FrameListenerId addFrameListener(Callback listener);
    void removeFrameListener(FrameListenerId id);
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return _frameRate; }

    boost::asio::io_context& context() { return *_context; }

    static constexpr double DEFAULT_FRAME_RATE = 60;

protected:
    TimerQueue& queue() { return _queue; }
    // Told after every change of the queue, so that a real-time loop can re-arm its wait.
    virtual void queueChanged() {}

private:
    void pulseFrame();

    std::unique_ptr<boost::asio::io_context> _context = std::make_unique<boost::asio::io_context>();
    double framePeriod() const { return 1000.0 / _frameRate; }

    TimerQueue _queue;
    std::map<FrameListenerId, std::shared_ptr<Callback>> _frameListeners;
    using FrameSnapshot = std::vector<std::pair<FrameListenerId, std::shared_ptr<Callback>>>;
    FrameSnapshot _frameSnapshot;
    FrameListenerId _nextFrameListener = 1;
    TimerId _framePulse = 0;
    double _frameRate = DEFAULT_FRAME_RATE;
    TimeZonePtr _timeZone = TimeZone::utc();
};

} // namespace platform::loop
