#include "games/velkara/symbol/GameArt.h"

#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

namespace velkara::symbol {

slot::animation::GraphicClass GameArt::graphic(const std::string& library, const std::string& className) {
    return common::view::GameArt::graphicClass(library, className);
}

const platform::sound::SoundPtr& GameArt::sound(const std::string& library, const std::string& name) {
    return common::view::GameSounds::get(library, name);
}

} // namespace velkara::symbol
