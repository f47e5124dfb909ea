/*
 * Looks up the counter's two text fields once, through _clip, which must stay declared before
 * them.
 */
#include "games/quintel/FreeSpin.h"

#include "games/quintel/GameArt.h"

namespace quintel {

FreeSpin::FreeSpin(platform::display::MovieClipPtr clip)
    : _clip(std::move(clip)),
      _textFreeSpin(GameArt::child<platform::display::TextField>(*_clip, TEXT_FREE_SPIN)),
      _textNumber(GameArt::child<platform::display::TextField>(*_clip, TEXT_NUMBER)) {}

} // namespace quintel
