#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "reels/utils/MultiFunction.h"

namespace slot::animation {

using CancelCommand = std::shared_ptr<utils::MultiFunction<>>;

// Plays one picture. `callback` runs once, when the animation ends or is cancelled through
// `cancelCommand`; `updateCallback` runs on the playback's steps.
class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;

    // The object that the next play() animates, or none.
    virtual platform::display::DisplayObjectPtr displayObject() const = 0;
    virtual void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
                      CancelCommand cancelCommand = nullptr) = 0;
};

// A player told which object to animate next.
class IDisplayObjectAnimationPlayer : public IAnimationPlayer {
public:
    // Clip players throw std::invalid_argument for an object that is not a timeline clip.
    virtual void setAnimationObject(const platform::display::DisplayObjectPtr& object) = 0;
};

} // namespace slot::animation
