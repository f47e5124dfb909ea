#pragma once

#include "platform/Object.h"
#include "platform/loop/Scheduler.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenProperties.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::tween {

// A change of numeric properties of one object over time (seconds). Without properties it
// changes nothing and only times its callbacks.
struct Tween {
    std::vector<std::pair<std::string, double>> to; // property name and end value
    double time = 0;
    double delay = 0;
    EasingFunction transition = Easing::DEFAULT;
    std::function<void()> onStart;
    std::function<void()> onUpdate; // after every step's writes
    std::function<void()> onComplete;
};

// `count` calls of onUpdate spread over `time` seconds along the transition, then onComplete.
struct Caller {
    int count = 1;
    double time = 0;
    double delay = 0;
    EasingFunction transition = Easing::linear;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// The tweening engine: steps every running tween on the scheduler's frame pulse, at the
// scheduler's time, so values depend on elapsed milliseconds, not on frames. Targets are held
// weakly; a tween of an object that went away ends silently. A new tween of a property takes
// it over from an older tween of the same object. Callbacks may add and remove tweens.
class TweenEngine {
public:
    explicit TweenEngine(loop::Scheduler& scheduler);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // False, and nothing added, for a null target, a negative time or delay, or a property
    // the target lacks. A tween its owner keeps and starts again and again is copied into room
    // kept from finished tweens, so a cycle of them allocates nothing once it has run.
    bool addTween(const ObjectPtr& target, const Tween& tween);
    bool addTween(const ObjectPtr& target, Tween&& tween);
    bool addCaller(const ObjectPtr& target, Caller caller);
    // onComplete after delay seconds; a tween without properties.
    bool delayedCall(const ObjectPtr& target, double delay, std::function<void()> call);

    // Stops the named properties' changes; a tween left with none ends without callbacks.
    // True when something was removed.
    bool removeTweens(const Object& target, const std::vector<std::string>& properties);
    // Ends every tween, timing tween and caller of the target without callbacks.
    bool removeAllTweens(const Object& target);
    // Whether the target has any tween, timing tween or caller.
    bool isTweening(const Object& target) const;
    // The properties that the target's tweens change, each once.
    std::vector<std::string> tweenedProperties(const Object& target) const;

    TweenProperties& properties() { return _properties; }

private:
    struct Entry;

    // Whether the tween can run; when it can, older tweens of its properties stop.
    bool takeOver(const ObjectPtr& target, const Tween& tween);
    bool removeProperties(const Object& target, const std::function<bool(const std::string&)>& named);
    // A finished entry's storage when one is kept, else a new entry.
    std::shared_ptr<Entry> newEntry(const ObjectPtr& target, double delay, bool isCaller);
    void add(std::shared_ptr<Entry> entry);
    void step();
    // Steps one entry; true when it has finished.
    bool advance(Entry& entry, double now);

    loop::Scheduler& _scheduler;
    TweenProperties _properties;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<Entry>> _spare;
    loop::FrameListenerId _pulse = 0;
};

} // namespace platform::tween
