/*
 * Turns class names and symbol ids into functions that make a clip through GameArt when called.
 */
#include "cindral/symbol/ReelSymbols.h"

#include "cindral/symbol/GameArt.h"

#include <string>

namespace cindral::symbol {

slot::animation::GraphicClass ReelSymbols::graphic(const char* className) {
    return [name = std::string(className)] { return GameArt::create(name); };
}

slot::animation::GraphicClass ReelSymbols::symbol(std::int32_t id) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const bool known = id >= 0 && static_cast<std::size_t>(id) < SYMBOLS.size();
    return graphic(known ? SYMBOLS[static_cast<std::size_t>(id)] : "");
}

} // namespace cindral::symbol
