/*
 * Keeps the library of sounds and the plays under way in two separate lists, both built from the
 * same kind of record. A library record carries a name and a sound; a play also carries its
 * channel and loop count. The lookups share one linear search that takes the first match in order
 * of adding. Removals touch the list of plays alone.
 */
#include "foundation/client/interfaces/util/sound/SoundsModel.h"

#include <algorithm>

namespace client::interfaces::util::sound {

namespace {

SoundModelPtr entry(const std::string& name, const platform::sound::SoundPtr& sound) {
    auto made = std::make_shared<SoundModel>();
    made->setSoundName(name);
    made->setSound(sound);
    return made;
}

// An absent list and a list without a match both give null, so callers need one test.
template <typename Match> SoundModelPtr first(const std::optional<SoundsModel::List>& list, Match match) {
    if (!list) {
        return nullptr;
    }
    const auto found = std::find_if(list->begin(), list->end(), match);
    return found == list->end() ? nullptr : *found;
}

} // namespace

void SoundsModel::addSound(const std::string& name, const platform::sound::SoundPtr& sound) {
    if (name.empty() || !sound) {
        return;
    }
    if (!_sounds) {
        _sounds.emplace();
    }
    _sounds->push_back(entry(name, sound));
}

SoundModelPtr SoundsModel::getSound(const std::string& name) const {
    return first(_sounds, [&](const SoundModelPtr& sound) { return sound->getSoundName() == name; });
}

void SoundsModel::addPlayingSound(const std::string& name, const platform::sound::SoundPtr& sound,
                                  const platform::sound::SoundChannelPtr& soundChannel, std::int32_t loops) {
    if (name.empty() || !sound) {
        return;
    }
    // Each play gets its own record rather than the library's, so two plays of one sound keep
    // separate channels and counts.
    auto playing = entry(name, sound);
    playing->setSoundChannel(soundChannel);
    playing->setLoops(loops);
    if (!_playing) {
        _playing.emplace();
    }
    _playing->push_back(playing);
}

SoundModelPtr SoundsModel::getPlayingSound(const std::string& name, std::int32_t loops) const {
    return first(_playing, [&](const SoundModelPtr& sound) {
        return sound->getSoundName() == name && sound->getLoops() == loops;
    });
}

SoundModelPtr
SoundsModel::getPlayingSoundBySoundChannel(const platform::sound::SoundChannelPtr& channel) const {
    return first(_playing, [&](const SoundModelPtr& sound) { return sound->getSoundChannel() == channel; });
}

SoundModelPtr SoundsModel::removePlayingSound(const std::string& name, std::int32_t loops) {
    if (!_playing) {
        return nullptr;
    }
    SoundModelPtr last;
    std::erase_if(*_playing, [&](const SoundModelPtr& sound) {
        const bool match = sound->getSoundName() == name && sound->getLoops() == loops;
        // Overwritten at each match: with two plays of the same name and count, both go and the
        // second is returned.
        if (match) {
            last = sound;
        }
        return match;
    });
    return last;
}

SoundModelPtr SoundsModel::removePlayingSoundBySoundChannel(const platform::sound::SoundChannelPtr& channel) {
    const auto found = getPlayingSoundBySoundChannel(channel);
    if (found) {
        // A found record proves that the list exists, so it is dereferenced without a test.
        std::erase(*_playing, found);
    }
    return found;
}

} // namespace client::interfaces::util::sound
