#include "games/velkara/symbol/GameArt.h"

#include "platform/display/MovieClip.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

namespace velkara::symbol {

slot::animation::GraphicClass GameArt::graphic(const std::string& library, const std::string& className) {
    return [library, className]() -> platform::display::DisplayObjectPtr {
        if (auto instance = common::view::GameArt::create(library, className)) {
            return instance;
        }
        return std::make_shared<platform::display::MovieClip>();
    };
}

const platform::sound::SoundPtr& GameArt::sound(const std::string& library, const std::string& name) {
    return common::view::GameSounds::get(library, name);
}

} // namespace velkara::symbol
