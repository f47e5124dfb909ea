#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace quintel {

// The static background of the art, with the holder of the dim line set.
class StaticBackgroundElements {
public:
    static constexpr const char* WINLINES_LOW = "winlinesLow";

    explicit StaticBackgroundElements(platform::display::MovieClipPtr clip);

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    const std::shared_ptr<platform::display::Sprite>& winlinesLow() const { return _winlinesLow; }

private:
    platform::display::MovieClipPtr _clip;
    std::shared_ptr<platform::display::Sprite> _winlinesLow;
};

} // namespace quintel
