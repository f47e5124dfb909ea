/*
 * Finishes within play itself, which is why the cancel command goes unused: nothing is left
 * running once it returns.
 */
#include "reels/slot/animation/KinoletStillFrameAnimationPlayer.h"

#include "reels/slot/animation/ClipPlayerSupport.h"

namespace slot::animation {

void KinoletStillFrameAnimationPlayer::setAnimationObject(const platform::display::DisplayObjectPtr& object) {
    kinolet = ClipPlayerSupport::asClip(object);
}

void KinoletStillFrameAnimationPlayer::play(utils::Callable<> callback, utils::Callable<> updateCallback,
                                            CancelCommand) {
    const auto& clip = ClipPlayerSupport::require(kinolet);
    clip->gotoAndStop(stillFrameOf(*clip, frame));
    // The update follows the frame change, so displays refresh from the new frame, and precedes
    // the completion.
    updateCallback();
    callback();
}

// For a clip of 20 frames, frame 5 gives 5 and frame 0 gives 20.
std::int32_t KinoletStillFrameAnimationPlayer::stillFrameOf(const platform::display::MovieClip& clip,
                                                            std::int32_t frame) {
    return frame > 0 ? frame : clip.totalFrames() - frame;
}

} // namespace slot::animation
