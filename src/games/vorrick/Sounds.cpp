#include "vorrick/Sounds.h"

#include "common/view/GameSounds.h"
#include "vorrick/ReelSymbols.h"

namespace vorrick {

const platform::sound::SoundPtr& Sounds::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbols::LIBRARY, name);
}

} // namespace vorrick
