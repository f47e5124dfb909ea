/*
 * Keeps waiting events in arrival order and a separate set of types marked for direct dispatch.
 * Timestamps are filled in where missing but do not affect the order; the queue only answers
 * whether a type is marked, and acting on it is up to the caller.
 */
#include "foundation/client/event/EventQueue.h"

#include "platform/number/NumberText.h"

#include <algorithm>

namespace client::event {

void EventQueue::addToQueue(const EventHolderPtr& holder) {
    // With 3 and 7 queued, an unstamped event gets 7.5 and a following one 8; in an empty queue it
    // gets 0.5. The stamp is written to the event itself, not just to the holder.
    if (holder->getTimestamp() == 0) {
        double largest = 0;
        for (const auto& queued : _queue) {
            largest = std::max(largest, queued->getTimestamp());
        }
        holder->setTimestamp(largest + 0.5);
    }
    _queue.push_back(holder);
}

EventHolderPtr EventQueue::getNext() {
    if (_queue.empty()) {
        return nullptr;
    }
    // The pointer is copied before the pop, which destroys the queue's own one.
    auto next = _queue.front();
    _queue.pop_front();
    return next;
}

void EventQueue::addToDirectDispatchList(const std::string& type) {
    _directDispatchList[type] = ON_LIST;
}

void EventQueue::removeFromDirectDispatchList(const std::string& type) {
    _directDispatchList.erase(type);
}

bool EventQueue::isOnDirectDispatchList(const std::string& type) const {
    const auto entry = _directDispatchList.find(type);
    return entry != _directDispatchList.end() && entry->second == ON_LIST;
}

std::int32_t EventQueue::DirectDispatchListCount() const {
    return static_cast<std::int32_t>(
        std::count_if(_directDispatchList.begin(), _directDispatchList.end(),
                      [](const auto& entry) { return entry.second == ON_LIST; }));
}

std::string EventQueue::toString() const {
    std::string text;
    for (const auto& holder : _queue) {
        text += platform::number::toString(holder->getTimestamp()) + ": " + holder->getEvent()->Type() + ", ";
    }
    return text;
}

} // namespace client::event
