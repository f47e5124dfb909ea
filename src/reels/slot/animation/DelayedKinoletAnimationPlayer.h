#pragma once

#include "reels/slot/animation/KinoletAnimationPlayer.h"

namespace slot::animation {

// Shows a still frame for `delayStart` seconds, then plays like its base. Each play adds
// `delayIncrement` to the delay, so the cells of one animation start one after the other.
class DelayedKinoletAnimationPlayer : public KinoletAnimationPlayer {
public:
    explicit DelayedKinoletAnimationPlayer(std::int32_t frameRate = 0, double delayStart = 0,
                                           double delayIncrement = 0, std::int32_t frame = 0,
                                           std::int32_t loop = 0,
                                           platform::display::MovieClipPtr kinolet = nullptr)
        : KinoletAnimationPlayer(frameRate, loop, std::move(kinolet)), delayStart(delayStart),
          delayIncrement(delayIncrement), frame(frame) {}

    void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
              CancelCommand cancelCommand = nullptr) override;

    double delayStart;
    double delayIncrement;
    std::int32_t frame;
};

} // namespace slot::animation
