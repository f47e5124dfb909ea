#include "games/halvane/symbol/ReelSymbols.h"

#include "platform/display/MovieClip.h"
#include "slotgame/common/view/GameArt.h"

namespace halvane::symbol {

platform::display::DisplayObjectPtr ReelSymbols::create(const std::string& className) {
    if (auto instance = common::view::GameArt::create(LIBRARY, className)) {
        return instance;
    }
    return std::make_shared<platform::display::MovieClip>();
}

} // namespace halvane::symbol
