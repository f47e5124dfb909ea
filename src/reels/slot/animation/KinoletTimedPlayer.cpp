/*
 * Hands a clip to ui::KinoletPlayer to be played over a set time instead of at a frame rate. A
 * clip must be set first, or play throws.
 */
#include "reels/slot/animation/KinoletTimedPlayer.h"

#include "reels/slot/animation/ClipPlayerSupport.h"
#include "reels/ui/KinoletPlayer.h"

namespace slot::animation {

void KinoletTimedPlayer::setAnimationObject(const platform::display::DisplayObjectPtr& object) {
    kinolet = ClipPlayerSupport::asClip(object);
}

void KinoletTimedPlayer::play(utils::Callable<> callback, utils::Callable<> updateCallback,
                              CancelCommand cancelCommand) {
    // The same clip is played and passed to done, so a cancel removes the tweens of the clip that
    // this play started.
    const auto clip = ClipPlayerSupport::require(kinolet);
    ui::KinoletPlayer::playAtDuration(clip, duration,
                                      ClipPlayerSupport::withoutArguments(
                                          ClipPlayerSupport::done(std::move(callback), cancelCommand, clip)),
                                      {}, ClipPlayerSupport::asFunction(updateCallback));
}

} // namespace slot::animation
