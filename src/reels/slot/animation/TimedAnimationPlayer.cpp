/*
 * Wraps another player so that the reported end depends on a delayed call and not on the inner
 * clip. The display object and the animation object pass straight through to the inner player,
 * which may be null.
 */
#include "reels/slot/animation/TimedAnimationPlayer.h"

#include <stdexcept>

#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/ClipPlayerSupport.h"

namespace slot::animation {

platform::display::DisplayObjectPtr TimedAnimationPlayer::displayObject() const {
    return animationPlayer ? animationPlayer->displayObject() : nullptr;
}

void TimedAnimationPlayer::setAnimationObject(const platform::display::DisplayObjectPtr& object) {
    if (animationPlayer) {
        animationPlayer->setAnimationObject(object);
    }
}

void TimedAnimationPlayer::play(utils::Callable<> callback, utils::Callable<> updateCallback,
                                CancelCommand cancelCommand) {
    // Checked before the inner player starts, so a throw leaves nothing playing.
    if (duration > 0 && !tweenOwner) {
        throw std::invalid_argument("TimedAnimationPlayer: a tween owner is needed to time the animation");
    }
    if (animationPlayer) {
        // The null callback leaves the inner clip's end unreported; only the timer or the direct
        // call below completes this play.
        animationPlayer->play(nullptr, updateCallback, cancelCommand);
    }
    if (duration > 0) {
        const auto done = ClipPlayerSupport::done(std::move(callback), cancelCommand, tweenOwner);
        platform::tween::CurrentTweenEngine::get().delayedCall(tweenOwner, duration, [done] { done(); });
        // Later plays of this same object then take the branch below and complete at once.
        if (!repeat) {
            duration = 0;
        }
    } else {
        callback();
    }
}

} // namespace slot::animation
