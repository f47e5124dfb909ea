#pragma once

#include "platform/Object.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::util::sound {

// One sound of a library, or one play of it in the playing list.
class SoundModel : public platform::Object {
public:
    const platform::sound::SoundPtr& getSound() const { return _sound; }
    void setSound(platform::sound::SoundPtr sound) { _sound = std::move(sound); }
    const std::string& getSoundName() const { return _soundName; }
    void setSoundName(std::string soundName) { _soundName = std::move(soundName); }
    // In the playing list: the play count it was started with.
    std::int32_t getLoops() const { return _loops; }
    void setLoops(std::int32_t loops) { _loops = loops; }
    // In the playing list: the channel that plays it.
    const platform::sound::SoundChannelPtr& getSoundChannel() const { return _soundChannel; }
    void setSoundChannel(platform::sound::SoundChannelPtr channel) { _soundChannel = std::move(channel); }
    // In the library: the volume of new plays; in the playing list: the volume to restore on unmute.
    double Volume() const { return _volume; }
    void Volume(double volume) { _volume = volume; }

    // For log lines.
    std::string toString() const { return "[SoundModel soundName=" + _soundName + "]"; }
    std::string className() const override { return "SoundModel"; }

private:
    platform::sound::SoundPtr _sound;
    std::string _soundName;
    std::int32_t _loops = 0;
    platform::sound::SoundChannelPtr _soundChannel;
    double _volume = 1;
};

using SoundModelPtr = std::shared_ptr<SoundModel>;

} // namespace client::interfaces::util::sound
