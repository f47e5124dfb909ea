#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform::events {

class ListenerTable {
public:
    struct Entry {
        ListenerId id;
        std::string type;
        int priority;
        std::shared_ptr<Listener> listener;
    };

    ListenerId add(const std::string& type, Listener listener, int priority) {
        // Ids are unique across all dispatchers, so one Subscriptions can hold ids of many.
        static ListenerId nextId = 1;
        const ListenerId id = nextId++;
        Entry entry{id, type, priority, std::make_shared<Listener>(std::move(listener))};
        const auto position = std::find_if(_entries.begin(), _entries.end(),
                                           [&](const Entry& e) { return e.priority < priority; });
        _entries.insert(position, std::move(entry));
        // Room for a dispatch to all of them, so that not even the first one allocates.
        if (_pending.capacity() < _entries.size()) {
            _pending.reserve(2 * _entries.size());
        }
        return id;
    }

    void remove(ListenerId id) {
        std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
    }

    bool contains(ListenerId id) const {
        return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    }

    bool has(const std::string& type) const {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.type == type; });
    }

    // Calls the type's listeners as they were when the dispatch began, skipping any removed
    // since. They are stacked in storage kept across dispatches, a nested dispatch's above its
    // caller's, so that a steady dispatch allocates nothing; the stack's hold on each listener
    // lets one that removes itself run to its end.
    void dispatch(const EventPtr& event) {
        const PendingScope scope{_pending, _pending.size()};
        for (const auto& entry : _entries) {
            if (entry.type == event->type()) {
                _pending.push_back({entry.id, entry.listener});
            }
        }
        // By index: a nested dispatch may move the stack.
        for (std::size_t k = scope.begin, end = _pending.size(); k < end; ++k) {
            if (event->isImmediatePropagationStopped()) {
                break;
            }
            if (contains(_pending[k].id)) {
                (*_pending[k].listener)(event);
            }
        }
    }

    void clear() { _entries.clear(); }

    // The bubbling paths of the dispatches that start at this table's dispatcher, stacked as the
    // listeners are, so that a steady bubbling dispatch allocates nothing either.
    std::vector<std::shared_ptr<EventDispatcher>> paths;

private:
    struct Pending {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };

    // Takes a dispatch's listeners off the stack however the dispatch ends.
    struct PendingScope {
        std::vector<Pending>& pending;
        std::size_t begin;
        ~PendingScope() { pending.resize(begin); }
    };

    std::vector<Entry> _entries;
    std::vector<Pending> _pending;
};

EventDispatcher::EventDispatcher() : _listeners(std::make_shared<ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
    _listeners->clear();
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority) {
    return _listeners->add(type, std::move(listener), priority);
}

void EventDispatcher::removeEventListener(ListenerId id) {
    _listeners->remove(id);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return _listeners->has(type);
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    if (hasEventListener(type)) {
        return true;
    }
    for (auto parent = bubblingParent(); parent; parent = parent->bubblingParent()) {
        if (parent->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
    if (!event) {
        return true;
    }
    // Keep this dispatcher and every parent on the path alive until the dispatch ends; the
    // table outlives a listener that destroys a dispatcher owned otherwise.
    const auto self = std::dynamic_pointer_cast<EventDispatcher>(weak_from_this().lock());
    const auto table = _listeners;
    struct PathScope {
        std::vector<std::shared_ptr<EventDispatcher>>& paths;
        std::size_t begin;
        ~PathScope() { paths.resize(begin); }
    };
    const PathScope path{table->paths, table->paths.size()};
    if (event->bubbles()) {
        for (auto parent = bubblingParent(); parent; parent = parent->bubblingParent()) {
            table->paths.push_back(parent);
        }
    }
    const std::size_t pathEnd = table->paths.size();

    event->_target = this;
    event->_propagationStopped = false;
    event->_immediatePropagationStopped = false;
    dispatchHere(event);
    // By index: a nested dispatch from this dispatcher may move the stack.
    for (std::size_t k = path.begin; k < pathEnd; ++k) {
        if (event->_propagationStopped) {
            break;
        }
        const auto parent = table->paths[k];
        parent->dispatchHere(event);
    }
    event->_currentTarget = nullptr;
    event->_target = nullptr;
    return !event->_defaultPrevented;
}

void EventDispatcher::dispatchHere(const EventPtr& event) {
    // The table outlives a listener that destroys this dispatcher.
    const auto table = _listeners;
    event->_currentTarget = this;
    table->dispatch(event);
}

Subscriptions::~Subscriptions() {
    clear();
}

ListenerId Subscriptions::add(EventDispatcher& dispatcher, const std::string& type, Listener listener,
                              int priority) {
    const ListenerId id = dispatcher.addEventListener(type, std::move(listener), priority);
    _entries.push_back({dispatcher._listeners, id});
    return id;
}

void Subscriptions::remove(ListenerId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->id == id) {
            if (auto table = it->table.lock()) {
                table->remove(id);
            }
            _entries.erase(it);
            return;
        }
    }
}

void Subscriptions::clear() {
    auto entries = std::move(_entries);
    _entries.clear();
    for (const auto& entry : entries) {
        if (auto table = entry.table.lock()) {
            table->remove(entry.id);
        }
    }
}

} // namespace platform::events
