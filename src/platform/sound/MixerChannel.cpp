#include "platform/sound/MixerChannel.h"

#include "platform/sound/MixerSoundOutput.h"
#include "platform/sound/SoundMixer.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace platform::sound {

namespace {

// How often each mixer channel has ended; a play is over when its channel's count moves on.
std::array<std::atomic<unsigned>, MixerSoundOutput::CHANNELS> finishes{};

int mixerVolume(double volume) {
    const double heard = std::clamp(volume, 0.0, 1.0) * SoundMixer::instance().volume();
    return static_cast<int>(std::lround(heard * MIX_MAX_VOLUME));
}

} // namespace

std::shared_ptr<MixerChannel> MixerChannel::start(MixerChunk chunk, int loops, double volume) {
    // The mixer counts the repeats after the first play, -1 for ever.
    const int repeats = std::max(loops, 1) - 1;
    const int free = Mix_GroupAvailable(-1);
    if (free < 0 || free >= MixerSoundOutput::CHANNELS) {
        return nullptr;
    }
    const unsigned before = finishes[static_cast<std::size_t>(free)].load();
    Mix_Volume(free, mixerVolume(volume));
    if (Mix_PlayChannel(free, chunk.get(), repeats) != free) {
        return nullptr;
    }
    return std::shared_ptr<MixerChannel>(
        new MixerChannel(std::move(chunk), free, before, std::clamp(volume, 0.0, 1.0)));
}

MixerChunk MixerChannel::decode(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    // Closed here: the mixer leaves the source open when it does not know the file's format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk == nullptr ? nullptr : MixerChunk(chunk, Mix_FreeChunk);
}

void MixerChannel::noteFinished(int channel) {
    if (channel >= 0 && channel < MixerSoundOutput::CHANNELS) {
        ++finishes[static_cast<std::size_t>(channel)];
    }
}

MixerChannel::MixerChannel(MixerChunk chunk, int channel, unsigned finishesAtStart, double volume)
    : _chunk(std::move(chunk)), _channel(channel), _finishesAtStart(finishesAtStart), _volume(volume) {}

MixerChannel::~MixerChannel() {
    // The chunk must not be freed while the mixer still reads it.
    if (!_done) {
        Mix_HaltChannel(_channel);
    }
}

void MixerChannel::volume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (!_done) {
        Mix_Volume(_channel, mixerVolume(_volume));
    }
}

void MixerChannel::mixerVolumeChanged() {
    if (!_done) {
        Mix_Volume(_channel, mixerVolume(_volume));
    }
}

void MixerChannel::stop() {
    if (!_done) {
        _done = true;
        Mix_HaltChannel(_channel);
    }
}

bool MixerChannel::checkFinished() {
    if (_done) {
        return true;
    }
    if (finishes[static_cast<std::size_t>(_channel)].load() == _finishesAtStart) {
        return false;
    }
    _done = true;
    const auto keepAlive = shared_from_this();
    dispatchComplete();
    return true;
}

} // namespace platform::sound
