/*
 * Plays decoded sounds through SDL_mixer and keeps each channel in _playing until it has ended or
 * been stopped. The audio thread just counts ended channels; a repeating scheduler timer compares
 * those counts, so completion listeners run on the scheduler. The timer exists only while channels
 * are listed: play() starts it and poll() cancels it once the list is empty.
 */
#include "platform/sound/MixerSoundOutput.h"

#include "platform/loop/Scheduler.h"
#include "platform/sound/MixerChannel.h"
#include "platform/sound/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>

namespace platform::sound {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

int bytesPerSample(Uint16 format) {
    return SDL_AUDIO_BITSIZE(format) / 8;
}

} // namespace

std::unique_ptr<MixerSoundOutput> MixerSoundOutput::open(loop::Scheduler& scheduler) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ChannelFinished(MixerChannel::noteFinished);
    return std::unique_ptr<MixerSoundOutput>(new MixerSoundOutput(scheduler));
}

MixerSoundOutput::MixerSoundOutput(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

MixerSoundOutput::~MixerSoundOutput() {
    _scheduler.cancel(_poll);
    // Dropping the last reference to a channel halts it and then releases its chunk, so this comes
    // while the mixer is still open.
    _playing.clear();
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> MixerSoundOutput::lengthOf(const std::string& bytes) {
    const MixerChunk chunk = MixerChannel::decode(bytes);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return std::nullopt;
    }
    // The chunk is already converted to the device's format, so the device's rate applies: 44100
    // Hz, 2 channels and 16-bit samples give 176400 bytes per second, and 88200 bytes last 500 ms.
    const double bytesPerSecond = double(frequency) * channels * bytesPerSample(format);
    return bytesPerSecond > 0 ? chunk->alen * 1000.0 / bytesPerSecond : 0.0;
}

SoundChannelPtr MixerSoundOutput::play(const Sound& sound, int loops, double volume) {
    MixerChunk chunk = MixerChannel::decode(sound.bytes());
    if (!chunk) {
        return nullptr;
    }
    auto channel = MixerChannel::start(std::move(chunk), loops, volume);
    if (!channel) {
        return nullptr;
    }
    _playing.push_back(channel);
    if (_poll == 0) {
        _poll = _scheduler.callEvery(POLL_MS, [this] { poll(); });
    }
    return channel;
}

void MixerSoundOutput::poll() {
    // Completion listeners may play again, so the list is walked on a copy.
    const auto playing = _playing;
    for (const auto& channel : playing) {
        if (channel->checkFinished()) {
            std::erase(_playing, channel);
        }
    }
    // A channel started by a listener during the walk is in _playing by now and keeps the timer
    // running.
    if (_playing.empty()) {
        _scheduler.cancel(_poll);
        _poll = 0;
    }
}

} // namespace platform::sound
