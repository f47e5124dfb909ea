/*
 * Finds the value field inside the entry's clip, then replaces whatever text and frame the art
 * came with.
 */
#include "games/quintel/WinplanSymbol.h"

#include "games/quintel/GameArt.h"

namespace quintel {

WinplanSymbol::WinplanSymbol(platform::display::MovieClipPtr clip)
    : _clip(std::move(clip)), _value(GameArt::child<platform::display::TextField>(*_clip, VALUE)) {
    _value->setText("");
    _clip->gotoAndStop(FRAME_NO_WIN);
}

} // namespace quintel
