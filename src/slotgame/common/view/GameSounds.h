#pragma once

#include "platform/sound/Sound.h"

#include <string>

namespace common::view {

// The sounds of the slot game layer and the games, one shared instance per name, read on first
// use from "<library>/<name>.wav" in the sounds folder of the content location (a local folder
// given on the command line), else in "assets/sounds". A sound that cannot be read is logged
// and plays as silence of no length.
class GameSounds {
public:
    static std::string folder();
    // Reads the sounds from there from now on; for tests and a content moved at run time.
    static void setFolder(std::string folder);

    static const platform::sound::SoundPtr& get(const std::string& library, const std::string& name);
};

} // namespace common::view
