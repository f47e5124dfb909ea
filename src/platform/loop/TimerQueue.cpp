#include "platform/loop/TimerQueue.h"

#include <algorithm>
#include <cmath>

namespace platform::loop {

namespace {

// Not-a-number would break the ordering of the queue, so it counts as no wait at all.
double waitFor(double delay, bool repeating) {
    double wait = delay >= 0 ? delay : 0.0;
    return repeating ? std::max(wait, TimerQueue::MIN_PERIOD) : wait;
}

} // namespace

TimerId TimerQueue::add(double now, double delay, bool repeating, Callback callback) {
    TimerId id = _nextId++;
    double wait = waitFor(delay, repeating);
    Entry entry{std::make_shared<Callback>(std::move(callback)), repeating ? wait : 0.0, now, 0, {}};
    auto& stored = _entries.emplace(id, std::move(entry)).first->second;
    enqueue(id, stored, now + wait);
    return id;
}

bool TimerQueue::setPeriod(TimerId id, double now, double period) {
    auto found = _entries.find(id);
    if (found == _entries.end() || found->second.period == 0) {
        return false;
    }
    Entry& entry = found->second;
    _order.erase(entry.key);
    entry.period = waitFor(period, true);
    entry.origin = now;
    entry.ticks = 0;
    enqueue(id, entry, now + entry.period);
    return true;
}

bool TimerQueue::cancel(TimerId id) {
    auto found = _entries.find(id);
    if (found == _entries.end()) {
        return false;
    }
    _order.erase(found->second.key);
    _entries.erase(found);
    return true;
}

std::optional<double> TimerQueue::nextDue() const {
    if (_order.empty()) {
        return std::nullopt;
    }
    return _order.begin()->first.first;
}

void TimerQueue::fireFirst(double now) {
    if (_order.empty()) {
        return;
    }
    // The queue's node is taken out and, for a repeating entry, put back under its next due
    // time, so that a steady timer (the frame pulse) allocates nothing.
    auto node = _order.extract(_order.begin());
    TimerId id = node.mapped();
    Entry& entry = _entries.at(id);
    auto callback = entry.callback;
    if (entry.period == 0) {
        _entries.erase(id);
    } else {
        // Counting whole periods from the origin keeps long runs of fractional periods (frames)
        // from drifting, and rounding to the microsecond lets 60 frames of 1000/60 ms end on the
        // second. A wait that is already over (a stalled loop) starts again from now instead of
        // catching up with a burst of ticks.
        double next =
            std::round((entry.origin + static_cast<double>(++entry.ticks + 1) * entry.period) * 1000) / 1000;
        if (next <= now) {
            entry.origin = now;
            entry.ticks = 0;
            next = now + entry.period;
        }
        entry.key = {next, _nextSequence++};
        node.key() = entry.key;
        _order.insert(std::move(node));
    }
    (*callback)();
}

void TimerQueue::enqueue(TimerId id, Entry& entry, double due) {
    entry.key = {due, _nextSequence++};
    _order.emplace(entry.key, id);
}

} // namespace platform::loop
