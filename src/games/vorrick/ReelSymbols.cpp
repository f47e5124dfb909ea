/*
 * Turns a class name or symbol id into an art factory: both id lookups go through byId and then
 * graphic, which searches one library.
 */
#include "games/vorrick/ReelSymbols.h"

#include "slotgame/common/view/GameArt.h"

namespace vorrick {

namespace {

// The sign is tested before the cast, because a negative id would become a huge index.
const char* byId(const ReelSymbols::Names& names, std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : "";
}

} // namespace

slot::animation::GraphicClass ReelSymbols::graphic(const char* className) {
    return common::view::GameArt::graphicClass(LIBRARY, className);
}

slot::animation::GraphicClass ReelSymbols::symbol(std::int32_t id) {
    return graphic(byId(SYMBOLS, id));
}

slot::animation::GraphicClass ReelSymbols::win(std::int32_t id) {
    return graphic(byId(WINS, id));
}

} // namespace vorrick
