#pragma once

#include "platform/sound/Sound.h"
#include "reels/slot/animation/GraphicClass.h"

#include <string>

namespace velkara::symbol {

// The art and sounds of one Dravosk game, by library: a class the art lacks makes an empty clip,
// a sound whose file cannot be read plays as silence of no length.
class GameArt final {
public:
    GameArt() = delete;

    // Makes new instances of the art class of that name.
    static slot::animation::GraphicClass graphic(const std::string& library, const std::string& className);
    static const platform::sound::SoundPtr& sound(const std::string& library, const std::string& name);
};

} // namespace velkara::symbol
