#pragma once

#include <cstdint>

#include "platform/display/MovieClip.h"
#include "reels/slot/animation/IAnimationPlayer.h"

namespace slot::animation {

// Plays its clip `loops` times at `frameRate` (loop counts as for clip playback: 0 or 1 once
// forward, n > 1 n times, -1 once backward, below -1 that many times backward).
class KinoletAnimationPlayer : public IDisplayObjectAnimationPlayer {
public:
    explicit KinoletAnimationPlayer(std::int32_t frameRate = 0, std::int32_t loops = 0,
                                    platform::display::MovieClipPtr kinolet = nullptr)
        : frameRate(frameRate), loops(loops), kinolet(std::move(kinolet)) {}

    platform::display::DisplayObjectPtr displayObject() const override { return kinolet; }
    void setAnimationObject(const platform::display::DisplayObjectPtr& object) override;
    void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
              CancelCommand cancelCommand = nullptr) override;

    std::int32_t frameRate;
    std::int32_t loops;
    platform::display::MovieClipPtr kinolet;

protected:
    static void playClip(const platform::display::MovieClipPtr& clip, std::int32_t frameRate,
                         std::int32_t loops, utils::Callable<> done, const utils::Callable<>& updateCallback);
};

} // namespace slot::animation
