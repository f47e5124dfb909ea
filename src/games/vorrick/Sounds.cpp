/*
 * Fetches sounds through GameSounds, under the same library name that ReelSymbols uses for the
 * art.
 */
#include "games/vorrick/Sounds.h"

#include "games/vorrick/ReelSymbols.h"
#include "slotgame/common/view/GameSounds.h"

namespace vorrick {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace vorrick
