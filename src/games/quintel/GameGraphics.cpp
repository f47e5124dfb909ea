/*
 * Turns symbol ids and fixed art names into functions that create clips. The three tables share
 * one order, the symbol id, so an entry moved in one must move in the others too. byId checks the
 * id and named wraps the class name; GameArt makes the instance only when the function is called.
 */
#include "games/quintel/GameGraphics.h"

#include "games/quintel/GameArt.h"

namespace quintel {

const GameGraphics::Names GameGraphics::SYMBOL_CLASSES = {
    "reelSymbolCherry", "reelSymbolDollar", "reelSymbolOrange", "reelSymbolPlum", "reelSymbolBell",
    "reelSymbolMelon",  "reelSymbolStar",   "reelSymbolBar",    "reelSymbolJoker"};
const GameGraphics::Names GameGraphics::WIN_CLASSES = {"reelWinCherry", "reelWinDollar", "reelWinOrange",
                                                       "reelWinPlum",   "reelWinBell",   "reelWinMelon",
                                                       "reelWinStar",   "reelWinBar",    "reelWinJoker"};
const GameGraphics::Names GameGraphics::MORPH_CLASSES = {"jokerToCherry", "jokerToDollar", "jokerToOrange",
                                                         "jokerToPlum",   "jokerToBell",   "jokerToMelon",
                                                         "jokerToStar",   "jokerToBar",    ""};

namespace {

slot::animation::GraphicClass named(const std::string& className) {
    // An empty name yields a null function, which callers must test before calling it.
    if (className.empty()) {
        return nullptr;
    }
    // The name is captured by value, so the function stays usable after the argument is gone.
    return [className] { return GameArt::create(className); };
}

slot::animation::GraphicClass byId(const GameGraphics::Names& names, int id) {
    // The id is checked before it becomes an index: in SYMBOL_CLASSES 0 gives the cherry and 8 the
    // joker, while -1 and 9 give null.
    if (id < 0 || id >= quintellib::Constants::NUM_SYMBOLS) {
        return nullptr;
    }
    return named(names[static_cast<std::size_t>(id)]);
}

} // namespace

slot::animation::GraphicClass GameGraphics::symbol(int id) {
    return byId(SYMBOL_CLASSES, id);
}

slot::animation::GraphicClass GameGraphics::win(int id) {
    return byId(WIN_CLASSES, id);
}

slot::animation::GraphicClass GameGraphics::morph(int id) {
    return byId(MORPH_CLASSES, id);
}

slot::animation::GraphicClass GameGraphics::backgroundNormal() {
    return named(BACKGROUND_NORMAL);
}

slot::animation::GraphicClass GameGraphics::backgroundBonus() {
    return named(BACKGROUND_BONUS);
}

slot::animation::GraphicClass GameGraphics::winlineButton() {
    return named(WINLINE_BUTTON);
}

} // namespace quintel
