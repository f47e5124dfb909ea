#include "games/quintel/StaticBackgroundElements.h"

#include "games/quintel/GameArt.h"

namespace quintel {

// The lookup reads _clip, as the parameter is already moved from, so _clip must stay declared
// before _winlinesLow.
StaticBackgroundElements::StaticBackgroundElements(platform::display::MovieClipPtr clip)
    : _clip(std::move(clip)), _winlinesLow(GameArt::child<platform::display::Sprite>(*_clip, WINLINES_LOW)) {}

} // namespace quintel
