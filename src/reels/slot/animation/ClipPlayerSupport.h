#pragma once

#include "platform/display/MovieClip.h"
#include "reels/slot/animation/IAnimationPlayer.h"

namespace slot::animation {

// What the players share: the completion they report through, and the check of the object
// they are given to animate.
class ClipPlayerSupport {
public:
    // The callback itself without a cancel command; with one, a completion that a cancel also
    // runs once, after removing the target's tweens.
    static utils::Callable<> done(utils::Callable<> callback, const CancelCommand& cancelCommand,
                                  const platform::ObjectPtr& tweenTarget);
    // Throws std::invalid_argument for an object that is not a timeline clip; none stays none.
    static platform::display::MovieClipPtr asClip(const platform::display::DisplayObjectPtr& object);
    // Throws std::invalid_argument when no clip has been given.
    static const platform::display::MovieClipPtr& require(const platform::display::MovieClipPtr& clip);
    static utils::ArgumentsFunction withoutArguments(utils::Callable<> done);
    static std::function<void()> asFunction(utils::Callable<> callback);
};

} // namespace slot::animation
