/*
 * Holds a clip and a playing time between calls, so one player can be given a new clip before each
 * play and keep its duration.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "reels/slot/animation/IAnimationPlayer.h"

namespace slot::animation {

// Plays its clip once forward over `duration` seconds.
class KinoletTimedPlayer : public IDisplayObjectAnimationPlayer {
public:
    explicit KinoletTimedPlayer(double duration = 0) : duration(duration) {}

    platform::display::DisplayObjectPtr displayObject() const override { return kinolet; }
    void setAnimationObject(const platform::display::DisplayObjectPtr& object) override;
    void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
              CancelCommand cancelCommand = nullptr) override;

    // Empty after construction; play throws std::invalid_argument until a clip is set.
    platform::display::MovieClipPtr kinolet;
    double duration;
};

} // namespace slot::animation
