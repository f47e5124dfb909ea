#pragma once

#include "platform/sound/SoundChannel.h"

#include <memory>

struct Mix_Chunk;

namespace platform::sound {

using MixerChunk = std::shared_ptr<Mix_Chunk>;

// One play of a decoded sound on a mixer channel.
class MixerChannel : public SoundChannel {
public:
    // None when every mixer channel is busy.
    static std::shared_ptr<MixerChannel> start(MixerChunk chunk, int loops, double volume);
    // Decodes a WAV or OGG file; none for what the mixer cannot read.
    static MixerChunk decode(const std::string& bytes);
    // Called by the mixer, on its audio thread, whenever a channel ends or is halted.
    static void noteFinished(int channel);
    ~MixerChannel() override;

    double volume() const override { return _volume; }
    void volume(double volume) override;
    void mixerVolumeChanged() override;
    void stop() override;

    // True once the mixer has ended this play; raises SOUND_COMPLETE once unless stopped.
    bool checkFinished();

private:
    MixerChannel(MixerChunk chunk, int channel, unsigned finishesAtStart, double volume);

    MixerChunk _chunk;
    int _channel;
    unsigned _finishesAtStart;
    double _volume;
    bool _done = false;
};

} // namespace platform::sound
