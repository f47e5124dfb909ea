#include "cindral/symbol/Sounds.h"

#include "cindral/symbol/ReelSymbols.h"
#include "common/view/GameSounds.h"

namespace cindral::symbol {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace cindral::symbol
