#pragma once

#include "quintel/GameArt.h"
#include "quintel/GameSounds.h"

#include <string>

namespace quintel::testing {

// Points the game at the shipped art and sounds.
inline void useShippedArt() {
    GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
    GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
    GameSounds::reset();
}

} // namespace quintel::testing
