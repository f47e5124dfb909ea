/*
 * Runs tweens and callers as entries of one list, walked once per frame pulse. The add calls check
 * their input, fill a spare or new entry and append it; the first entry switches the pulse on, and
 * the step that empties the list switches it off. Removal only marks an entry, because callbacks
 * may add or remove while step is walking the list. Step erases the marked entries at its end and
 * keeps some of them for reuse.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

struct TweenEngine::Entry {
    // A live entry of this very object: a new object may reuse a dead one's address.
    bool of(const Object& object) const { return !removed && key == &object && !target.expired(); }

    std::weak_ptr<Object> target;
    const Object* key = nullptr;
    bool isCaller = false;
    Tween tween;
    Caller caller;
    double startAt = 0; // scheduler ms
    bool started = false;
    bool removed = false;
    // Start values, paired by index with tween.to and empty until the delay is over. Once filled,
    // the two lists must shrink together.
    std::vector<double> from;
    int calls = 0;

    // Ready for another tween: callbacks and what they hold are let go, the lists keep their room.
    void clear() {
        target.reset();
        key = nullptr;
        isCaller = false;
        // Set aside first, since assigning a fresh Tween would replace the list and lose its
        // capacity.
        auto room = std::move(tween.to);
        room.clear();
        tween = Tween{};
        tween.to = std::move(room);
        caller = Caller{};
        startAt = 0;
        started = false;
        removed = false;
        from.clear();
        calls = 0;
    }
};

namespace {

// Finished entries kept for the next tweens; a scene rarely runs more at once.
constexpr std::size_t SPARE_ENTRIES = 32;
// Room made with each entry: position and size are the most properties a tween here changes.
constexpr std::size_t PROPERTIES_ROOM = 4;

} // namespace

TweenEngine::TweenEngine(loop::Scheduler& scheduler) : _scheduler(scheduler) {
    _spare.reserve(SPARE_ENTRIES);
}

TweenEngine::~TweenEngine() {
    // The listener captures this, so it must be gone before the engine is. An id of 0 means none
    // is registered.
    if (_pulse) {
        _scheduler.removeFrameListener(_pulse);
    }
}

bool TweenEngine::addTween(const ObjectPtr& target, const Tween& tween) {
    if (!takeOver(target, tween)) {
        return false;
    }
    auto entry = newEntry(target, tween.delay, false);
    // Copy-assigned, the kept entry's property list reuses its room.
    entry->tween = tween;
    add(std::move(entry));
    return true;
}

bool TweenEngine::addTween(const ObjectPtr& target, Tween&& tween) {
    if (!takeOver(target, tween)) {
        return false;
    }
    auto entry = newEntry(target, tween.delay, false);
    entry->tween = std::move(tween);
    add(std::move(entry));
    return true;
}

bool TweenEngine::addCaller(const ObjectPtr& target, Caller caller) {
    if (!target || caller.time < 0 || caller.delay < 0 || caller.count < 0 || !caller.transition) {
        return false;
    }
    auto entry = newEntry(target, caller.delay, true);
    entry->caller = std::move(caller);
    add(std::move(entry));
    return true;
}

bool TweenEngine::delayedCall(const ObjectPtr& target, double delay, std::function<void()> call) {
    if (!target || delay < 0) {
        return false;
    }
    // Filled in place rather than from a tween of its own, so that the kept entry's property
    // list keeps its room for the next tween.
    auto entry = newEntry(target, delay, false);
    entry->tween.delay = delay;
    // The time stays 0, so advance finishes the entry on the first step at or after startAt.
    entry->tween.onComplete = std::move(call);
    add(std::move(entry));
    return true;
}

bool TweenEngine::removeTweens(const Object& target, const std::vector<std::string>& properties) {
    return removeProperties(target, [&properties](const std::string& name) {
        return std::find(properties.begin(), properties.end(), name) != properties.end();
    });
}

bool TweenEngine::takeOver(const ObjectPtr& target, const Tween& tween) {
    if (!target || tween.time < 0 || tween.delay < 0 || !tween.transition) {
        return false;
    }
    // Every property is checked before an older tween is touched, so a refused tween leaves the
    // running ones as they were.
    for (const auto& [name, value] : tween.to) {
        if (!_properties.get(*target, name)) {
            return false;
        }
    }
    // This happens at once even if the new tween has a delay: the older one stops now, not when
    // the new one starts.
    removeProperties(*target, [&tween](const std::string& name) {
        return std::any_of(tween.to.begin(), tween.to.end(), [&name](const auto& to) { return to.first == name; });
    });
    return true;
}

bool TweenEngine::removeProperties(const Object& target, const std::function<bool(const std::string&)>& named) {
    bool removed = false;
    for (const auto& entry : _entries) {
        // Tweens without properties are passed over, or the empty-list check below would end a
        // timing tween.
        if (!entry->of(target) || entry->isCaller || entry->tween.to.empty()) {
            continue;
        }
        auto& to = entry->tween.to;
        // Walking backwards keeps the indexes still to come valid after an erase.
        for (std::size_t i = to.size(); i-- > 0;) {
            if (named(to[i].first)) {
                to.erase(to.begin() + static_cast<std::ptrdiff_t>(i));
                if (i < entry->from.size()) {
                    entry->from.erase(entry->from.begin() + static_cast<std::ptrdiff_t>(i));
                }
                removed = true;
            }
        }
        if (to.empty()) {
            entry->removed = true;
        }
    }
    return removed;
}

bool TweenEngine::removeAllTweens(const Object& target) {
    bool removed = false;
    for (const auto& entry : _entries) {
        if (entry->of(target)) {
            entry->removed = true;
            removed = true;
        }
    }
    return removed;
}

// True already during the delay, and false as soon as the entries are marked, though they stay
// listed until a step ends.
bool TweenEngine::isTweening(const Object& target) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& entry) { return entry->of(target); });
}

std::vector<std::string> TweenEngine::tweenedProperties(const Object& target) const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) {
        if (!entry->of(target) || entry->isCaller) {
            continue;
        }
        for (const auto& [name, value] : entry->tween.to) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

std::shared_ptr<TweenEngine::Entry> TweenEngine::newEntry(const ObjectPtr& target, double delay, bool isCaller) {
    std::shared_ptr<Entry> entry;
    if (_spare.empty()) {
        entry = std::make_shared<Entry>();
        entry->tween.to.reserve(PROPERTIES_ROOM);
        entry->from.reserve(PROPERTIES_ROOM);
    } else {
        entry = std::move(_spare.back());
        _spare.pop_back();
    }
    entry->target = target;
    entry->key = target.get();
    entry->isCaller = isCaller;
    // The delay is in seconds and the scheduler counts milliseconds: 1.5 at time 2000 gives 3500.
    entry->startAt = _scheduler.now() + delay * 1000;
    return entry;
}

void TweenEngine::add(std::shared_ptr<Entry> entry) {
    _entries.push_back(std::move(entry));
    if (!_pulse) {
        _pulse = _scheduler.addFrameListener([this] { step(); });
    }
}

void TweenEngine::step() {
    const double now = _scheduler.now();
    // Entries added by a callback wait for the next step; removed ones are skipped.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        // A copied pointer, not a reference: a callback that adds a tween may reallocate the list.
        const auto entry = _entries[i];
        if (!entry->removed && advance(*entry, now)) {
            // Marked before onComplete runs, so the callback sees the tween as over and can start
            // another of the same property.
            entry->removed = true;
            // Moved out, not copied: the entry is done with it, and a copy of a callback that
            // holds more than a pointer or two costs an allocation.
            const auto complete =
                std::move(entry->isCaller ? entry->caller.onComplete : entry->tween.onComplete);
            if (complete) {
                complete();
            }
        }
    }
    const std::size_t spareBefore = _spare.size();
    for (const auto& entry : _entries) {
        // The count is 1 when only the list holds the entry; one still held elsewhere must not be
        // handed out again.
        if (entry->removed && entry.use_count() == 1 && _spare.size() < SPARE_ENTRIES) {
            _spare.push_back(entry);
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
    for (std::size_t i = spareBefore; i < _spare.size(); ++i) {
        // Only after the erase: clear resets removed, and an entry cleared earlier would stay in
        // the list as well as among the spare ones.
        _spare[i]->clear();
    }
    if (_entries.empty() && _pulse) {
        _scheduler.removeFrameListener(_pulse);
        _pulse = 0;
    }
}

bool TweenEngine::advance(Entry& entry, double now) {
    // Held for the whole call, so the target outlives callbacks that let go of it.
    const auto target = entry.target.lock();
    if (!target) {
        entry.removed = true;
        return false;
    }
    if (now < entry.startAt) {
        return false;
    }
    const double time = (entry.isCaller ? entry.caller.time : entry.tween.time) * 1000;
    // A zero time would divide by zero, so it counts as finished. With startAt 1000 and a time of
    // 2 seconds, now = 1500 gives 0.25.
    const double progress = time <= 0 ? 1 : std::min(1.0, (now - entry.startAt) / time);
    if (entry.isCaller) {
        Caller& c = entry.caller;
        // Calls owed by now: a count of 4 at a linear 0.6 gives floor(2.4) = 2. The clamp covers
        // curves that overshoot, and at the end the full count is owed whatever the curve says.
        const int due =
            progress >= 1
                ? c.count
                : std::clamp(static_cast<int>(std::floor(c.transition(progress) * c.count)), 0, c.count);
        // A late frame makes several calls in a row; one that removes the caller stops the rest.
        while (entry.calls < due && !entry.removed) {
            ++entry.calls;
            if (c.onUpdate) {
                c.onUpdate();
            }
        }
        return progress >= 1 && !entry.removed;
    }
    Tween& t = entry.tween;
    if (!entry.started) {
        entry.started = true;
        for (const auto& [name, value] : t.to) {
            // Read after the delay and before onStart, so a value changed while waiting is the one
            // to start from. If the property can no longer be read, the end value is used and
            // nothing moves.
            entry.from.push_back(_properties.get(*target, name).value_or(value));
        }
        if (t.onStart) {
            t.onStart();
            if (entry.removed) {
                return false;
            }
        }
    }
    const double eased = progress >= 1 ? 1 : t.transition(progress);
    for (std::size_t i = 0; i < t.to.size() && i < entry.from.size(); ++i) {
        // The last step writes the end value itself, free of rounding. Before that, 100 to 200 at
        // eased 0.25 gives 125.
        const double value =
            progress >= 1 ? t.to[i].second : entry.from[i] + (t.to[i].second - entry.from[i]) * eased;
        _properties.set(*target, t.to[i].first, value);
    }
    if (t.onUpdate) {
        t.onUpdate();
    }
    // An onUpdate that removed the tween also cancels its onComplete.
    return progress >= 1 && !entry.removed;
}

} // namespace platform::tween
