#include "halvane/symbol/ReelSymbols.h"

#include "common/view/GameArt.h"
#include "platform/display/MovieClip.h"

namespace halvane::symbol {

platform::display::DisplayObjectPtr ReelSymbols::create(const std::string& className) {
    if (auto instance = common::view::GameArt::create(LIBRARY, className)) {
        return instance;
    }
    return std::make_shared<platform::display::MovieClip>();
}

} // namespace halvane::symbol
