/*
 * Keeps one process-wide pointer to the installed output, and falls back to a silent one while it
 * is null.
 */
#include "platform/sound/SoundOutput.h"

#include "platform/sound/SilentSoundOutput.h"

namespace platform::sound {

namespace {

SoundOutput* installed = nullptr;

} // namespace

SoundOutput& SoundOutput::current() {
    static SilentSoundOutput silent;
    return installed ? *installed : silent;
}

void SoundOutput::install(SoundOutput* output) {
    installed = output;
}

} // namespace platform::sound
