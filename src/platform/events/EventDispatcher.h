#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::events {

using ListenerId = std::uint64_t;
using Listener = std::function<void(const EventPtr&)>;

class ListenerTable;

// Synchronous event dispatch. Listeners run in order of priority (higher first), then in the
// order they were added. A dispatch works on a snapshot of the listeners, skips any removed
// meanwhile, and keeps the dispatcher alive while it runs when it is owned by a shared_ptr, so a
// listener may add or remove listeners, or drop the dispatcher's owner, during it.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;
    // True if this dispatcher or one of its bubbling parents listens for the type.
    bool willTrigger(const std::string& type) const;

    // Sends the event to this dispatcher's listeners and, if it bubbles, to each bubbling parent
    // in turn. Returns false when a listener prevented the default action.
    virtual bool dispatchEvent(const EventPtr& event);

    // The next dispatcher on the bubbling path; display objects answer their parent.
    virtual std::shared_ptr<EventDispatcher> bubblingParent() const { return nullptr; }

    std::string className() const override { return "EventDispatcher"; }

private:
    friend class Subscriptions;
    void dispatchHere(const EventPtr& event);

    std::shared_ptr<ListenerTable> _listeners;
};

// The listeners one object has added to other dispatchers, removed together by clear() or by
// the destructor, so that no listener outlives its owner. Safe if a dispatcher dies first.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions();
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    ListenerId add(EventDispatcher& dispatcher, const std::string& type, Listener listener, int priority = 0);
    void remove(ListenerId id);
    void clear();
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        std::weak_ptr<ListenerTable> table;
        ListenerId id;
    };
    std::vector<Entry> _entries;
};

// Adds a listener that only sees events of class T; others of the same type text are ignored.
template <typename T>
Listener typedListener(std::function<void(const std::shared_ptr<T>&)> listener) {
    return [listener = std::move(listener)](const EventPtr& event) {
        if (auto typed = std::dynamic_pointer_cast<T>(event)) {
            listener(typed);
        }
    };
}

} // namespace platform::events
