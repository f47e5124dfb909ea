#pragma once

#include "foundation/client/event/EventHolder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace client::event {

// First in, first out list of waiting events, and the event types that bypass it.
class EventQueue {
public:
    // An event without Timestamp gets one half above the largest queued one.
    void addToQueue(const EventHolderPtr& holder);
    // Removes and gives the first holder; none when empty.
    EventHolderPtr getNext();

    void addToDirectDispatchList(const std::string& type);
    void removeFromDirectDispatchList(const std::string& type);
    bool isOnDirectDispatchList(const std::string& type) const;
    std::int32_t DirectDispatchListCount() const;

    std::int32_t length() const { return static_cast<std::int32_t>(_queue.size()); }
    // "Timestamp: Type, " for each waiting event, in queue order.
    std::string toString() const;

private:
    static constexpr const char* ON_LIST = "1";

    std::deque<EventHolderPtr> _queue;
    std::map<std::string, std::string> _directDispatchList;
};

} // namespace client::event
