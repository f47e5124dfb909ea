#include "halvane/symbol/Sounds.h"

#include "common/view/GameSounds.h"
#include "halvane/symbol/ReelSymbols.h"

namespace halvane::symbol {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace halvane::symbol
