#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

struct TweenEngine::Entry {
    // A live entry of this very object: a new object may reuse a dead one's address.
    bool of(const Object& object) const { return !removed && key == &object && !target.expired(); }

    std::weak_ptr<Object> target;
    const Object* key;
    bool isCaller = false;
    Tween tween;
    Caller caller;
    double startAt = 0; // scheduler ms
    bool started = false;
    bool removed = false;
    std::vector<double> from;
    int calls = 0;
};

TweenEngine::TweenEngine(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

TweenEngine::~TweenEngine() {
    if (_pulse) {
        _scheduler.removeFrameListener(_pulse);
    }
}

bool TweenEngine::addTween(const ObjectPtr& target, Tween tween) {
    if (!target || tween.time < 0 || tween.delay < 0 || !tween.transition) {
        return false;
    }
    for (const auto& [name, value] : tween.to) {
        if (!_properties.get(*target, name)) {
            return false;
        }
    }
    std::vector<std::string> names;
    for (const auto& [name, value] : tween.to) {
        names.push_back(name);
    }
    removeTweens(*target, names);
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->key = target.get();
    entry->startAt = _scheduler.now() + tween.delay * 1000;
    entry->tween = std::move(tween);
    add(std::move(entry));
    return true;
}

bool TweenEngine::addCaller(const ObjectPtr& target, Caller caller) {
    if (!target || caller.time < 0 || caller.delay < 0 || caller.count < 0 || !caller.transition) {
        return false;
    }
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->key = target.get();
    entry->isCaller = true;
    entry->startAt = _scheduler.now() + caller.delay * 1000;
    entry->caller = std::move(caller);
    add(std::move(entry));
    return true;
}

bool TweenEngine::delayedCall(const ObjectPtr& target, double delay, std::function<void()> call) {
    Tween tween;
    tween.delay = delay;
    tween.onComplete = std::move(call);
    return addTween(target, std::move(tween));
}

bool TweenEngine::removeTweens(const Object& target, const std::vector<std::string>& properties) {
    bool removed = false;
    for (const auto& entry : _entries) {
        if (!entry->of(target) || entry->isCaller || entry->tween.to.empty()) {
            continue;
        }
        auto& to = entry->tween.to;
        for (std::size_t i = to.size(); i-- > 0;) {
            if (std::find(properties.begin(), properties.end(), to[i].first) != properties.end()) {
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
        const auto entry = _entries[i];
        if (!entry->removed && advance(*entry, now)) {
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
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
    if (_entries.empty() && _pulse) {
        _scheduler.removeFrameListener(_pulse);
        _pulse = 0;
    }
}

bool TweenEngine::advance(Entry& entry, double now) {
    const auto target = entry.target.lock();
    if (!target) {
        entry.removed = true;
        return false;
    }
    if (now < entry.startAt) {
        return false;
    }
    const double time = (entry.isCaller ? entry.caller.time : entry.tween.time) * 1000;
    const double progress = time <= 0 ? 1 : std::min(1.0, (now - entry.startAt) / time);
    if (entry.isCaller) {
        Caller& c = entry.caller;
        const int due =
            progress >= 1
                ? c.count
                : std::clamp(static_cast<int>(std::floor(c.transition(progress) * c.count)), 0, c.count);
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
        const double value =
            progress >= 1 ? t.to[i].second : entry.from[i] + (t.to[i].second - entry.from[i]) * eased;
        _properties.set(*target, t.to[i].first, value);
    }
    if (t.onUpdate) {
        t.onUpdate();
    }
    return progress >= 1 && !entry.removed;
}

} // namespace platform::tween
