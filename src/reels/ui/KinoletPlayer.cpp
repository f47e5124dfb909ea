/*
 * Counted and single playbacks put the clip on a start frame and let the tween engine move its
 * frame property linearly to the other end. A counted loop chains such passes: the completion of
 * one starts the next, and the last one carries the caller's callback. The endless loop works
 * differently, with a repeating engine call that steps the clip by one frame and renews itself.
 * That difference is why there are two ways to stop. Arguments are checked before the clip is
 * moved or anything is handed to the engine.
 */
#include "reels/ui/KinoletPlayer.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/Easing.h"

namespace ui {

namespace {

// tweenFrame() and stop() must use the same property name, or stop() would not find the playback's
// tween.
const std::string FRAME_PROPERTY = "_frame";
// The endless loop is made of stretches of this many seconds, each starting the next.
constexpr double INFINITE_CYCLE_SECONDS = 100;

// Shared by all passes of one counted loop. The clip is held weakly, so this state does not keep
// it alive; time is the length of one pass in seconds, and loops counts the passes left, the
// current one included.
struct KinoletLoopState {
    std::weak_ptr<platform::display::MovieClip> kinolet;
    std::int32_t startFrame;
    std::int32_t stopFrame;
    std::int32_t loops;
    double time;
    utils::ArgumentsFunction callback;
    utils::Arguments callbackParams;
    KinoletPlayer::UpdateCallback updateCallback;
};

void requireClip(const KinoletPlayer::Clip& kinolet) {
    if (!kinolet) {
        throw std::invalid_argument("KinoletPlayer: the clip must not be null");
    }
}

double passTime(const KinoletPlayer::Clip& kinolet, double frameRate) {
    requireClip(kinolet);
    // The negated comparison also rejects NaN, for which every ordering test is false.
    if (!(frameRate > 0) || !std::isfinite(frameRate)) {
        throw std::invalid_argument("KinoletPlayer: the frame rate must be above 0");
    }
    // 50 frames at 25 frames per second take 2 seconds.
    return kinolet->totalFrames() / frameRate;
}

void requireDuration(const KinoletPlayer::Clip& kinolet, double duration) {
    requireClip(kinolet);
    // Zero is allowed here, unlike for a frame rate; NaN and infinity are refused.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        throw std::invalid_argument("KinoletPlayer: the duration must not be negative");
    }
}

std::function<void()> completion(utils::ArgumentsFunction callback, utils::Arguments callbackParams) {
    // No callback gives an empty function, so the tween gets no completion instead of one that
    // calls an empty target.
    if (!callback) {
        return nullptr;
    }
    return [callback = std::move(callback), params = std::move(callbackParams)] { callback(params); };
}

// Only the end frame is given, so callers put the clip on its start frame first. The linear
// transition gives each frame an equal share of the time.
void tweenFrame(const KinoletPlayer::Clip& kinolet, std::int32_t toFrame, double time,
                std::function<void()> onComplete, const KinoletPlayer::UpdateCallback& updateCallback) {
    platform::tween::Tween tween;
    tween.to = {{FRAME_PROPERTY, double(toFrame)}};
    tween.time = time;
    tween.transition = platform::tween::Easing::linear;
    tween.onUpdate = updateCallback;
    tween.onComplete = std::move(onComplete);
    platform::tween::CurrentTweenEngine::get().addTween(kinolet, std::move(tween));
}

// With updateFirst the update callback also runs for the start frame, before the tween is added.
// Forward play at a frame rate is the one caller that leaves this out.
void singlePass(const KinoletPlayer::Clip& kinolet, std::int32_t fromFrame, std::int32_t toFrame, double time,
                bool updateFirst, utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                const KinoletPlayer::UpdateCallback& updateCallback) {
    kinolet->gotoAndStop(fromFrame);
    if (updateFirst && updateCallback) {
        updateCallback();
    }
    tweenFrame(kinolet, toFrame, time, completion(std::move(callback), std::move(callbackParams)),
               updateCallback);
}

// With loops = 3 the passes see 3, 2 and 1: the first two lower the count and chain to this
// function, the third hands over the caller's callback. A count of 1 or less goes straight to the
// last pass. If the clip is gone when a pass is due, the loop ends without the callback.
void loopPass(const std::shared_ptr<KinoletLoopState>& state) {
    const auto kinolet = state->kinolet.lock();
    if (!kinolet) {
        return;
    }
    kinolet->gotoAndStop(state->startFrame);
    if (state->updateCallback) {
        state->updateCallback();
    }
    if (state->loops > 1) {
        --state->loops;
        tweenFrame(
            kinolet, state->stopFrame, state->time, [state] { loopPass(state); }, state->updateCallback);
    } else {
        tweenFrame(kinolet, state->stopFrame, state->time, completion(state->callback, state->callbackParams),
                   state->updateCallback);
    }
}

void startLoop(const KinoletPlayer::Clip& kinolet, double frameRate, std::int32_t loops, bool forward,
               utils::ArgumentsFunction callback, utils::Arguments callbackParams,
               KinoletPlayer::UpdateCallback updateCallback) {
    // passTime() rejects a null clip, so it has to run before totalFrames() is read.
    const double time = passTime(kinolet, frameRate);
    const std::int32_t last = kinolet->totalFrames();
    // Backward play is the same loop with the start and stop frames swapped.
    loopPass(std::make_shared<KinoletLoopState>(
        KinoletLoopState{kinolet, forward ? 1 : last, forward ? last : 1, loops, time, std::move(callback),
                         std::move(callbackParams), std::move(updateCallback)}));
}

// Adds one stretch of steps. The update callback runs once as each stretch begins, then after each
// step.
void infiniteCycle(const std::weak_ptr<platform::display::MovieClip>& weakClip, double frameRate,
                   const KinoletPlayer::UpdateCallback& updateCallback) {
    const auto kinolet = weakClip.lock();
    if (!kinolet) {
        return;
    }
    if (updateCallback) {
        updateCallback();
    }
    platform::tween::Caller caller;
    // One call per frame: 25 frames per second over 100 seconds make 2500 calls. The count is
    // rounded, so 12.344 gives 1234.
    caller.count = static_cast<int>(std::lround(frameRate * INFINITE_CYCLE_SECONDS));
    caller.time = INFINITE_CYCLE_SECONDS;
    caller.transition = platform::tween::Easing::linear;
    caller.onUpdate = [weakClip, updateCallback] {
        if (const auto clip = weakClip.lock()) {
            // Frames count from 1, so the remainder is taken before adding 1: in a clip of 10
            // frames, 9 leads to 10 and 10 leads to 1.
            clip->gotoAndStop(1 + clip->currentFrame() % clip->totalFrames());
            if (updateCallback) {
                updateCallback();
            }
        }
    };
    // The next stretch starts from the frame reached, without a jump. The weak pointer matters
    // here: a loop that renews itself with a strong one would keep the clip alive for as long as
    // it ran.
    caller.onComplete = [weakClip, frameRate, updateCallback] {
        infiniteCycle(weakClip, frameRate, updateCallback);
    };
    platform::tween::CurrentTweenEngine::get().addCaller(kinolet, std::move(caller));
}

} // namespace

void KinoletPlayer::playAtFrameRate(const Clip& kinolet, double frameRate, utils::ArgumentsFunction callback,
                                    utils::Arguments callbackParams, UpdateCallback updateCallback) {
    // Arguments are evaluated in no fixed order, so the frame count may be read before passTime()
    // has rejected a null clip; the test on the clip covers that case.
    singlePass(kinolet, 1, kinolet ? kinolet->totalFrames() : 1, passTime(kinolet, frameRate), false,
               std::move(callback), std::move(callbackParams), updateCallback);
}

void KinoletPlayer::playAtFrameRateReverse(const Clip& kinolet, double frameRate,
                                           utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                                           UpdateCallback updateCallback) {
    // Computed in its own statement so that the null check comes before totalFrames() below.
    const double time = passTime(kinolet, frameRate);
    singlePass(kinolet, kinolet->totalFrames(), 1, time, true, std::move(callback), std::move(callbackParams),
               updateCallback);
}

void KinoletPlayer::playAtDuration(const Clip& kinolet, double duration, utils::ArgumentsFunction callback,
                                   utils::Arguments callbackParams, UpdateCallback updateCallback) {
    // Has to precede the call, whose arguments read the clip.
    requireDuration(kinolet, duration);
    singlePass(kinolet, 1, kinolet->totalFrames(), duration, true, std::move(callback),
               std::move(callbackParams), updateCallback);
}

void KinoletPlayer::playAtDurationReverse(const Clip& kinolet, double duration,
                                          utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                                          UpdateCallback updateCallback) {
    requireDuration(kinolet, duration);
    singlePass(kinolet, kinolet->totalFrames(), 1, duration, true, std::move(callback),
               std::move(callbackParams), updateCallback);
}

void KinoletPlayer::loopAtFrameRate(const Clip& kinolet, double frameRate, std::int32_t loops,
                                    utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                                    UpdateCallback updateCallback) {
    startLoop(kinolet, frameRate, loops, true, std::move(callback), std::move(callbackParams),
              std::move(updateCallback));
}

void KinoletPlayer::loopAtFrameRateReverse(const Clip& kinolet, double frameRate, std::int32_t loops,
                                           utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                                           UpdateCallback updateCallback) {
    startLoop(kinolet, frameRate, loops, false, std::move(callback), std::move(callbackParams),
              std::move(updateCallback));
}

void KinoletPlayer::loopInfiniteAtFrameRate(const Clip& kinolet, double frameRate,
                                            UpdateCallback updateCallback) {
    // Called for its checks alone; the pass time is not needed.
    passTime(kinolet, frameRate);
    // The clip's own timeline is halted so that only the engine's calls advance it. The loop
    // begins at the current frame, not at frame 1.
    kinolet->stop();
    infiniteCycle(kinolet, frameRate, updateCallback);
}

void KinoletPlayer::play(const Clip& kinolet, double frameRate, std::int32_t loops,
                         utils::ArgumentsFunction callback, utils::Arguments callbackParams,
                         UpdateCallback updateCallback) {
    if (loops == 0 || loops == 1) {
        playAtFrameRate(kinolet, frameRate, std::move(callback), std::move(callbackParams),
                        std::move(updateCallback));
    } else if (loops > 1) {
        loopAtFrameRate(kinolet, frameRate, loops, std::move(callback), std::move(callbackParams),
                        std::move(updateCallback));
    } else if (loops == -1) {
        playAtFrameRateReverse(kinolet, frameRate, std::move(callback), std::move(callbackParams),
                               std::move(updateCallback));
    } else {
        // The sign only gives the direction, so -3 becomes 3 backward passes. INT32_MIN has no
        // positive counterpart in 32 bits and negating it would overflow, so the largest count is
        // used.
        loopAtFrameRateReverse(kinolet, frameRate, loops == INT32_MIN ? INT32_MAX : -loops,
                               std::move(callback), std::move(callbackParams), std::move(updateCallback));
    }
}

void KinoletPlayer::stop(const Clip& kinolet) {
    requireClip(kinolet);
    // Only tweens of the frame property are removed. The endless loop is a repeating call and not
    // a tween of that property.
    platform::tween::CurrentTweenEngine::get().removeTweens(*kinolet, {FRAME_PROPERTY});
}

void KinoletPlayer::stopInfiniteLoop(const Clip& kinolet) {
    requireClip(kinolet);
    // This reaches beyond playback: tweens of the clip's other properties end as well.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*kinolet);
}

} // namespace ui
