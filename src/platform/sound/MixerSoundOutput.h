#pragma once

#include "platform/loop/TimerQueue.h"
#include "platform/sound/SoundOutput.h"

#include <memory>
#include <vector>

namespace platform::loop {
class Scheduler;
}

namespace platform::sound {

class MixerChannel;

// The sound card, through SDL2_mixer: WAV and OGG files. Completion is noticed on the scheduler
// (the mixer's own notice comes on its audio thread), and a channel keeps playing when its
// caller lets go of it. Must go away before the scheduler.
class MixerSoundOutput : public SoundOutput {
public:
    // None when no audio device can be opened.
    static std::unique_ptr<MixerSoundOutput> open(loop::Scheduler& scheduler);
    ~MixerSoundOutput() override;
    MixerSoundOutput(const MixerSoundOutput&) = delete;
    MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

    std::optional<double> lengthOf(const std::string& bytes) override;
    SoundChannelPtr play(const Sound& sound, int loops, double volume) override;

    static constexpr int CHANNELS = 32;
    static constexpr double POLL_MS = 20;

private:
    explicit MixerSoundOutput(loop::Scheduler& scheduler);
    void poll();

    loop::Scheduler& _scheduler;
    std::vector<std::shared_ptr<MixerChannel>> _playing;
    loop::TimerId _poll = 0;
};

} // namespace platform::sound
