#include "platform/sound/SoundMixer.h"

#include <algorithm>

namespace platform::sound {

SoundMixer& SoundMixer::instance() {
    static SoundMixer mixer;
    return mixer;
}

void SoundMixer::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    forEachLive([](SoundChannel& channel) { channel.mixerVolumeChanged(); });
}

void SoundMixer::stopAll() {
    forEachLive([](SoundChannel& channel) { channel.stop(); });
}

void SoundMixer::track(const SoundChannelPtr& channel) {
    if (!channel) {
        return;
    }
    std::erase_if(_channels, [](const auto& weak) { return weak.expired(); });
    _channels.push_back(channel);
}

void SoundMixer::forEachLive(void (*action)(SoundChannel&)) {
    // A stop may end other plays and drop their last owners, so act on a snapshot of strong ones.
    std::vector<SoundChannelPtr> live;
    for (const auto& weak : _channels) {
        if (auto channel = weak.lock()) {
            live.push_back(std::move(channel));
        }
    }
    for (const auto& channel : live) {
        action(*channel);
    }
}

} // namespace platform::sound
