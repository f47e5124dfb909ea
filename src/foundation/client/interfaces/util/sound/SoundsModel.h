#pragma once

#include "foundation/client/interfaces/util/sound/SoundModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::util::sound {

// A sound library and the list of its sounds that are playing; each list is absent until its
// first entry. Lookups by name take the first entry of that name.
class SoundsModel {
public:
    using List = std::vector<SoundModelPtr>;

    // Nothing is added for an empty name or no sound.
    void addSound(const std::string& name, const platform::sound::SoundPtr& sound);
    SoundModelPtr getSound(const std::string& name) const;
    const std::optional<List>& getAllSounds() const { return _sounds; }
    void removeAllSounds() { _sounds.reset(); }

    void addPlayingSound(const std::string& name, const platform::sound::SoundPtr& sound,
                         const platform::sound::SoundChannelPtr& soundChannel, std::int32_t loops);
    SoundModelPtr getPlayingSound(const std::string& name, std::int32_t loops) const;
    SoundModelPtr getPlayingSoundBySoundChannel(const platform::sound::SoundChannelPtr& channel) const;
    // Removes every play of that name and count; gives the last of them, the latest started.
    SoundModelPtr removePlayingSound(const std::string& name, std::int32_t loops);
    // Removes the one play on that channel and gives it.
    SoundModelPtr removePlayingSoundBySoundChannel(const platform::sound::SoundChannelPtr& channel);
    const std::optional<List>& getAllPlayingSounds() const { return _playing; }
    void removeAllPlayingSounds() { _playing.reset(); }

private:
    std::optional<List> _sounds;
    std::optional<List> _playing;
};

} // namespace client::interfaces::util::sound
