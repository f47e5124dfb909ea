/*
 * Looks sounds up under the same library name as the clips, so that callers pass just the sound's
 * name.
 */
#include "games/halvane/symbol/Sounds.h"

#include "games/halvane/symbol/ReelSymbols.h"
#include "slotgame/common/view/GameSounds.h"

namespace halvane::symbol {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace halvane::symbol
