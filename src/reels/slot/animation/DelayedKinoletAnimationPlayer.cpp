/*
 * Staggers the starts of successive plays by letting delayStart grow on this player. With a start
 * of 0 and an increment of 0.5, three plays begin after 0, 0.5 and 1 seconds.
 */
#include "reels/slot/animation/DelayedKinoletAnimationPlayer.h"

#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/ClipPlayerSupport.h"
#include "reels/slot/animation/KinoletStillFrameAnimationPlayer.h"

namespace slot::animation {

void DelayedKinoletAnimationPlayer::play(utils::Callable<> callback, utils::Callable<> updateCallback,
                                         CancelCommand cancelCommand) {
    const auto clip = ClipPlayerSupport::require(kinolet);
    if (delayStart > 0) {
        clip->gotoAndStop(KinoletStillFrameAnimationPlayer::stillFrameOf(*clip, frame));
        updateCallback();
        // Made before the wait, so that a cancel during it also ends the cell.
        auto done = ClipPlayerSupport::done(std::move(callback), cancelCommand, clip);
        // The clip is held weakly and the rate and loop count are copied, so the waiting call
        // neither reads this player nor plays a clip that is gone.
        platform::tween::CurrentTweenEngine::get().delayedCall(
            clip, delayStart,
            [weak = std::weak_ptr(clip), done, updateCallback, rate = frameRate, loops = loops] {
                if (const auto target = weak.lock()) {
                    playClip(target, rate, loops, done, updateCallback);
                }
            });
    } else {
        playClip(clip, frameRate, loops, ClipPlayerSupport::done(std::move(callback), cancelCommand, clip),
                 updateCallback);
    }
    // Raised after both branches, so the new value first counts for the next play.
    delayStart += delayIncrement;
}

} // namespace slot::animation
