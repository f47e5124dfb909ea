#pragma once

#include "games/quintel/GameArt.h"

#include <string>

namespace quintel::testing {

// Points the game at the shipped art and sounds.
inline void useShippedArt() {
    GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
    GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
}

} // namespace quintel::testing
