#pragma once

#include "platform/sound/SoundOutput.h"

namespace platform::sound {

// An output for headless runs and tests: nothing is heard, but every play completes after the
// sound's length times its play count on the current scheduler. Reads the length of WAV files;
// other files count as sounds of no length.
class SilentSoundOutput : public SoundOutput {
public:
    std::optional<double> lengthOf(const std::string& bytes) override;
    SoundChannelPtr play(const Sound& sound, int loops, double volume) override;
};

} // namespace platform::sound
