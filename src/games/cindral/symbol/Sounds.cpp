/*
 * Reads the game's sounds from the shared store, with the art library's name as sound library.
 */
#include "games/cindral/symbol/Sounds.h"

#include "games/cindral/symbol/ReelSymbols.h"
#include "slotgame/common/view/GameSounds.h"

namespace cindral::symbol {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace cindral::symbol
