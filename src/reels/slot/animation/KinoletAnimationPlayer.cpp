/*
 * Starts a clip through ui::KinoletPlayer with the frame rate and loop count held here, after
 * converting the callbacks to the forms it takes.
 */
#include "reels/slot/animation/KinoletAnimationPlayer.h"

#include "reels/slot/animation/ClipPlayerSupport.h"
#include "reels/ui/KinoletPlayer.h"

namespace slot::animation {

void KinoletAnimationPlayer::setAnimationObject(const platform::display::DisplayObjectPtr& object) {
    kinolet = ClipPlayerSupport::asClip(object);
}

void KinoletAnimationPlayer::play(utils::Callable<> callback, utils::Callable<> updateCallback,
                                  CancelCommand cancelCommand) {
    // A copy of the pointer, so a later setAnimationObject does not change which clip this play
    // uses.
    const auto clip = ClipPlayerSupport::require(kinolet);
    playClip(clip, frameRate, loops, ClipPlayerSupport::done(std::move(callback), cancelCommand, clip),
             updateCallback);
}

// Static, with all it needs passed in, so a delayed start can run it without keeping the player.
void KinoletAnimationPlayer::playClip(const platform::display::MovieClipPtr& clip, std::int32_t frameRate,
                                      std::int32_t loops, utils::Callable<> done,
                                      const utils::Callable<>& updateCallback) {
    ui::KinoletPlayer::play(clip, frameRate, loops, ClipPlayerSupport::withoutArguments(std::move(done)), {},
                            ClipPlayerSupport::asFunction(updateCallback));
}

} // namespace slot::animation
