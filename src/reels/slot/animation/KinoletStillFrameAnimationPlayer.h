#pragma once

#include <cstdint>

#include "platform/display/MovieClip.h"
#include "reels/slot/animation/IAnimationPlayer.h"

namespace slot::animation {

// Shows one frame (`frame` when above 0, else the frame count less `frame`: the last one by
// default) and reports its end at once.
class KinoletStillFrameAnimationPlayer : public IDisplayObjectAnimationPlayer {
public:
    explicit KinoletStillFrameAnimationPlayer(std::int32_t frame = 0,
                                              platform::display::MovieClipPtr kinolet = nullptr)
        : frame(frame), kinolet(std::move(kinolet)) {}

    platform::display::DisplayObjectPtr displayObject() const override { return kinolet; }
    void setAnimationObject(const platform::display::DisplayObjectPtr& object) override;
    void play(utils::Callable<> callback, utils::Callable<> updateCallback = nullptr,
              CancelCommand cancelCommand = nullptr) override;

    // The still frame of a clip by the rule above.
    static std::int32_t stillFrameOf(const platform::display::MovieClip& clip, std::int32_t frame);

    std::int32_t frame;
    platform::display::MovieClipPtr kinolet;
};

} // namespace slot::animation
