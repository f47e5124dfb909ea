/*
 * Turns symbol ids into art classes of the game's library, each lookup ending in graphic. Ids out
 * of range ask for the empty name, so the arrays are never read outside their bounds.
 */
#include "games/pyrelle/symbol/ReelSymbol.h"

#include "slotgame/common/view/GameArt.h"

namespace pyrelle::symbol {

slot::animation::GraphicClass ReelSymbol::graphic(const char* className) {
    return common::view::GameArt::graphicClass(LIBRARY, className);
}

slot::animation::GraphicClass ReelSymbol::symbol(std::int32_t id) {
    // Reel pictures count from id 0, the joker.
    const bool known = id >= 0 && id < model::Constants::NUM_SYMBOLS;
    return graphic(known ? reelSymbols[static_cast<std::size_t>(id)] : "");
}

slot::animation::GraphicClass ReelSymbol::win(std::int32_t id) {
    // Win clips start at id 1, so id 1 reads index 0 and the joker has none.
    const bool known = id >= 1 && id <= model::Constants::NUM_WIN_SYMBOLS;
    return graphic(known ? winClips[static_cast<std::size_t>(id - 1)] : "");
}

slot::animation::GraphicClass ReelSymbol::morph(std::int32_t id) {
    const bool known = id >= 1 && id <= model::Constants::NUM_WIN_SYMBOLS;
    return graphic(known ? jokerMorphs[static_cast<std::size_t>(id - 1)] : "");
}

} // namespace pyrelle::symbol
