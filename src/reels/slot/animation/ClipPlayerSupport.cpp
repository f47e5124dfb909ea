/*
 * Adapts a player's clip and callbacks to what the playback code takes. Players that run a clip
 * over time check it with asClip when it is set and with require when they start, then pass their
 * completion through done and withoutArguments and their update callback through asFunction.
 */
#include "reels/slot/animation/ClipPlayerSupport.h"

#include <stdexcept>

#include "reels/ui/CancelTweenGuard.h"

namespace slot::animation {

utils::Callable<> ClipPlayerSupport::done(utils::Callable<> callback, const CancelCommand& cancelCommand,
                                          const platform::ObjectPtr& tweenTarget) {
    if (!cancelCommand) {
        return callback;
    }
    return ui::CancelTweenGuard::acquireCallback(cancelCommand, tweenTarget, std::move(callback));
}

platform::display::MovieClipPtr ClipPlayerSupport::asClip(const platform::display::DisplayObjectPtr& object) {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(object);
    // Testing object first lets null through as null and keeps className() from being called on
    // it.
    if (object && !clip) {
        throw std::invalid_argument("the animation object must be a timeline clip, not a " +
                                    object->className());
    }
    return clip;
}

// Answers the caller's own pointer by reference, so the result lasts no longer than the argument.
const platform::display::MovieClipPtr&
ClipPlayerSupport::require(const platform::display::MovieClipPtr& clip) {
    if (!clip) {
        throw std::invalid_argument("no timeline clip to play");
    }
    return clip;
}

utils::ArgumentsFunction ClipPlayerSupport::withoutArguments(utils::Callable<> done) {
    // An empty callback stays empty; wrapped, it would look set and then be called.
    if (!done) {
        return nullptr;
    }
    return [done = std::move(done)](const utils::Arguments&) { done(); };
}

std::function<void()> ClipPlayerSupport::asFunction(utils::Callable<> callback) {
    if (!callback) {
        return nullptr;
    }
    return [callback = std::move(callback)] { callback(); };
}

} // namespace slot::animation
