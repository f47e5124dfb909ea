#include "games/vorrick/ReelSymbols.h"

#include "platform/display/MovieClip.h"
#include "slotgame/common/view/GameArt.h"

#include <string>

namespace vorrick {

namespace {

const char* byId(const ReelSymbols::Names& names, std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : "";
}

} // namespace

slot::animation::GraphicClass ReelSymbols::graphic(const char* className) {
    return [name = std::string(className)]() -> platform::display::DisplayObjectPtr {
        if (auto instance = common::view::GameArt::create(LIBRARY, name)) {
            return instance;
        }
        return std::make_shared<platform::display::MovieClip>();
    };
}

slot::animation::GraphicClass ReelSymbols::symbol(std::int32_t id) {
    return graphic(byId(SYMBOLS, id));
}

slot::animation::GraphicClass ReelSymbols::win(std::int32_t id) {
    return graphic(byId(WINS, id));
}

} // namespace vorrick
