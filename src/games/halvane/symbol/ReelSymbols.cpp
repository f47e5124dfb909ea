/*
 * Looks art classes up in the game's own library, so that callers pass just the class name.
 */
#include "games/halvane/symbol/ReelSymbols.h"

#include "slotgame/common/view/GameArt.h"

namespace halvane::symbol {

platform::display::DisplayObjectPtr ReelSymbols::create(const std::string& className) {
    return common::view::GameArt::createOrEmpty(LIBRARY, className);
}

} // namespace halvane::symbol
