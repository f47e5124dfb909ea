/*
 * Turns art class names and symbol ids into graphic classes of the game's library.
 */
#include "games/cindral/symbol/ReelSymbols.h"

#include "slotgame/common/view/GameArt.h"

namespace cindral::symbol {

slot::animation::GraphicClass ReelSymbols::graphic(const char* className) {
    return common::view::GameArt::graphicClass(LIBRARY, className);
}

slot::animation::GraphicClass ReelSymbols::symbol(std::int32_t id) {
    // The sign is tested before the cast, because -1 would turn into a huge unsigned index.
    const bool known = id >= 0 && static_cast<std::size_t>(id) < SYMBOLS.size();
    return graphic(known ? SYMBOLS[static_cast<std::size_t>(id)] : "");
}

} // namespace cindral::symbol
