#pragma once

#include <memory>

#include "platform/Object.h"
#include "reels/slot/animation/IAnimationPlayer.h"

namespace slot::animation {

// Starts the inner player without waiting for it and reports its own end after `duration`
// seconds, timed on `tweenOwner`. Unless `repeat` is set, only the first play waits: shared
// over the cells of one animation, the whole animation lasts `duration`.
class TimedAnimationPlayer : public IDisplayObjectAnimationPlayer {
public:
    explicit TimedAnimationPlayer(std::shared_ptr<IDisplayObjectAnimationPlayer> animationPlayer = nullptr,
                                  platform::ObjectPtr tweenOwner = nullptr, double duration = 0,
                                  bool repeat = false)
        : animationPlayer(std::move(animationPlayer)), tweenOwner(std::move(tweenOwner)), duration(duration),
          repeat(repeat) {}

    platform::display::DisplayObjectPtr displayObject() const override;
    void setAnimationObject(const platform::display::DisplayObjectPtr& object) override;
    // Throws std::invalid_argument when it must wait without a tween owner.
    void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
              CancelCommand cancelCommand = nullptr) override;

    std::shared_ptr<IDisplayObjectAnimationPlayer> animationPlayer;
    platform::ObjectPtr tweenOwner;
    double duration;
    bool repeat;
};

} // namespace slot::animation
