#pragma once

#include "platform/sound/Sound.h"

namespace components::panel {

// The panel's sounds, one shared instance each, from the sound library "panel".
class PanelSounds {
public:
    static constexpr const char* LIBRARY = "panel";

    static const platform::sound::SoundPtr& button();
    static const platform::sound::SoundPtr& betMin();
    static const platform::sound::SoundPtr& betMid();
    static const platform::sound::SoundPtr& betMax();
    static const platform::sound::SoundPtr& autoStartOn();
    static const platform::sound::SoundPtr& autoStartOff();
    static const platform::sound::SoundPtr& winCountLoop();
    static const platform::sound::SoundPtr& winCountEnd();
};

} // namespace components::panel
