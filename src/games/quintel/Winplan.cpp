/*
 * Looks up the pay table's parts once, at construction: the contents inside the clip, then the
 * badge and the entries inside those contents.
 */
#include "games/quintel/Winplan.h"

#include "games/quintel/GameArt.h"

namespace quintel {

// _elements is declared before _winX2, so it is already set when the badge is looked up in it.
Winplan::Winplan(platform::display::MovieClipPtr clip)
    : _clip(std::move(clip)), _elements(GameArt::clip(*_clip, ELEMENTS)),
      _winX2(GameArt::clip(*_elements, WIN_X2)) {
    _winX2->gotoAndStop(1);
    // The index is the symbol id, so the order of ENTRIES decides which clip entry() hands out.
    for (std::size_t id = 0; id < ENTRIES.size(); ++id) {
        _entries[id] = std::make_shared<WinplanSymbol>(GameArt::clip(*_elements, ENTRIES[id]));
    }
}

std::shared_ptr<WinplanSymbol> Winplan::entry(int id) const {
    if (id < 0 || id >= static_cast<int>(_entries.size())) {
        return nullptr;
    }
    return _entries[static_cast<std::size_t>(id)];
}

} // namespace quintel
