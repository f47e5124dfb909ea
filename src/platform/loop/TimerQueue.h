#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace platform::loop {

using TimerId = std::uint64_t;
using Callback = std::function<void()>;

// The pending one-shot and repeating entries of a scheduler, ordered by due time and, for equal
// times, by the order in which they were (re)scheduled. It keeps no clock: callers say what time
// it is. Entries may be added, cancelled or re-timed from inside a firing callback.
class TimerQueue {
public:
    // A repeating entry fires every `delay` ms, a one-shot entry once after it.
    TimerId add(double now, double delay, bool repeating, Callback callback);
    // Changes a repeating entry's period and restarts its wait from now. False for unknown ids.
    bool setPeriod(TimerId id, double now, double period);
    bool cancel(TimerId id);
    bool contains(TimerId id) const { return _entries.contains(id); }
    bool empty() const { return _entries.empty(); }

    std::optional<double> nextDue() const;
    // Fires the earliest entry, which the caller has checked is due at or before now. A repeating
    // entry is put back for its next period before its callback runs.
    void fireFirst(double now);

    // Repeating periods are at least this long, so that advancing time always ends.
    static constexpr double MIN_PERIOD = 1.0;

private:
    using Key = std::pair<double, std::uint64_t>;
    struct Entry {
        std::shared_ptr<Callback> callback;
        double period; // 0 for a one-shot entry
        double origin;
        std::uint64_t ticks = 0;
        Key key;
    };

    void enqueue(TimerId id, Entry& entry, double due);

    std::unordered_map<TimerId, Entry> _entries;
    std::map<Key, TimerId> _order;
    TimerId _nextId = 1;
    std::uint64_t _nextSequence = 0;
};

} // namespace platform::loop
