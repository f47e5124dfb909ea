#pragma once

#include "platform/sound/SoundChannel.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::sound {

class Sound;

// Where sounds are heard: decodes sound files and plays them. One output is current in the
// process; it is the silent one until another is installed.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The length in milliseconds of the encoded sound, none when it is no sound this output reads.
    virtual std::optional<double> lengthOf(const std::string& bytes) = 0;
    // Plays from the start, loops times in a row (once for 0); none when nothing can be heard.
    virtual SoundChannelPtr play(const Sound& sound, int loops, double volume) = 0;

    static SoundOutput& current();
    // The output stays owned by the caller and must outlive its use; none restores the silent one.
    static void install(SoundOutput* output);
};

} // namespace platform::sound
