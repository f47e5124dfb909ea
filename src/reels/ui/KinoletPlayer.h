#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/MovieClip.h"
#include "reels/utils/Callable.h"

namespace ui {

// Plays a timeline clip by tweening its frame number rather than by its own timeline, so every
// playback has a set length and a completion. Frame rates are frames per second, durations
// seconds; a pass over a clip of n frames at rate r takes n ÷ r seconds. `callback` gets
// `callbackParams` at the end; `updateCallback` runs on every step. A null clip, a rate that is
// not above 0 or a negative duration throws std::invalid_argument.
class KinoletPlayer {
public:
    using Clip = platform::display::MovieClipPtr;
    using UpdateCallback = std::function<void()>;

    static void playAtFrameRate(const Clip& kinolet, double frameRate,
                                utils::ArgumentsFunction callback = nullptr,
                                utils::Arguments callbackParams = {},
                                UpdateCallback updateCallback = nullptr);
    static void playAtFrameRateReverse(const Clip& kinolet, double frameRate,
                                       utils::ArgumentsFunction callback = nullptr,
                                       utils::Arguments callbackParams = {},
                                       UpdateCallback updateCallback = nullptr);
    static void playAtDuration(const Clip& kinolet, double duration,
                               utils::ArgumentsFunction callback = nullptr,
                               utils::Arguments callbackParams = {}, UpdateCallback updateCallback = nullptr);
    static void playAtDurationReverse(const Clip& kinolet, double duration,
                                      utils::ArgumentsFunction callback = nullptr,
                                      utils::Arguments callbackParams = {},
                                      UpdateCallback updateCallback = nullptr);
    // `loops` passes, each starting again from its first frame; 1 or less plays one.
    static void loopAtFrameRate(const Clip& kinolet, double frameRate, std::int32_t loops,
                                utils::ArgumentsFunction callback = nullptr,
                                utils::Arguments callbackParams = {},
                                UpdateCallback updateCallback = nullptr);
    static void loopAtFrameRateReverse(const Clip& kinolet, double frameRate, std::int32_t loops,
                                       utils::ArgumentsFunction callback = nullptr,
                                       utils::Arguments callbackParams = {},
                                       UpdateCallback updateCallback = nullptr);
    // Steps frame by frame, wrapping to frame 1, until stopInfiniteLoop().
    static void loopInfiniteAtFrameRate(const Clip& kinolet, double frameRate,
                                        UpdateCallback updateCallback = nullptr);
    // 0 or 1: once forward; n > 1: n passes forward; -1: once backward; n < -1: |n| passes backward.
    static void play(const Clip& kinolet, double frameRate, std::int32_t loops,
                     utils::ArgumentsFunction callback, utils::Arguments callbackParams = {},
                     UpdateCallback updateCallback = nullptr);
    // Ends a counted or single playback where it stands, without calling back; an endless
    // loop goes on.
    static void stop(const Clip& kinolet);
    // Ends every playback of the clip, the endless loop included, without calling back.
    static void stopInfiniteLoop(const Clip& kinolet);
};

} // namespace ui
