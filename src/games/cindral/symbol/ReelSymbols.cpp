#include "games/cindral/symbol/ReelSymbols.h"

#include "platform/display/MovieClip.h"
#include "slotgame/common/view/GameArt.h"

#include <string>

namespace cindral::symbol {

slot::animation::GraphicClass ReelSymbols::graphic(const char* className) {
    return [name = std::string(className)]() -> platform::display::DisplayObjectPtr {
        if (auto instance = common::view::GameArt::create(LIBRARY, name)) {
            return instance;
        }
        return std::make_shared<platform::display::MovieClip>();
    };
}

slot::animation::GraphicClass ReelSymbols::symbol(std::int32_t id) {
    const bool known = id >= 0 && static_cast<std::size_t>(id) < SYMBOLS.size();
    return graphic(known ? SYMBOLS[static_cast<std::size_t>(id)] : "");
}

} // namespace cindral::symbol
