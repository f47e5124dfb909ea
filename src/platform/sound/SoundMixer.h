#pragma once

#include "platform/sound/SoundChannel.h"

#include <memory>
#include <vector>

namespace platform::sound {

// The global mixer: one volume over every play, and a way to stop them all (a new game start
// silences whatever the last one left playing).
class SoundMixer {
public:
    static SoundMixer& instance();

    // 0 to 1; a channel is heard at its own volume times this one.
    double volume() const { return _volume; }
    void setVolume(double volume);
    // Stops every play still running; none of them raises its completion.
    void stopAll();

    // Called for every play, so that the mixer reaches it while it lives.
    void track(const SoundChannelPtr& channel);

private:
    void forEachLive(void (*action)(SoundChannel&));

    double _volume = 1;
    std::vector<std::weak_ptr<SoundChannel>> _channels;
};

} // namespace platform::sound
