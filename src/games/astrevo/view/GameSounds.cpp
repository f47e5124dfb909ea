/*
 * Looks up the game's sounds in the shared sound store under the art library's name, and gives
 * their lengths in seconds.
 */
#include "games/astrevo/view/GameSounds.h"

#include "games/astrevo/view/GameGraphics.h"
#include "slotgame/common/view/GameSounds.h"

namespace astrevo::view {

const platform::sound::SoundPtr& GameSounds::get(const std::string& name) {
    return common::view::GameSounds::get(GameGraphics::LIBRARY, name);
}

double GameSounds::lengthOf(const std::string& name) {
    return get(name)->length() / 1000;
}

} // namespace astrevo::view
