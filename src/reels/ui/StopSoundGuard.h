#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"
#include "reels/utils/MultiFunction.h"

namespace ui {

// Stops a playing sound when a cancel command fires. It guards one channel at a time, or none;
// a guarded channel that completes on its own is let go.
class StopSoundGuard {
public:
    explicit StopSoundGuard(std::shared_ptr<utils::MultiFunction<>> cancelCommand,
                            platform::sound::SoundChannelPtr soundChannel = nullptr);
    ~StopSoundGuard();
    StopSoundGuard(const StopSoundGuard&) = delete;
    StopSoundGuard& operator=(const StopSoundGuard&) = delete;

    const platform::sound::SoundChannelPtr& soundChannel() const { return _soundChannel; }
    // Guards the channel instead of the current one, which plays on; none empties the guard.
    void setSoundChannel(platform::sound::SoundChannelPtr soundChannel);
    // Stops the guarded channel, then guards the given one.
    void stopAndReset(platform::sound::SoundChannelPtr soundChannel = nullptr);
    // Lets the guarded channel go without stopping it.
    void dispose();

private:
    void listenTo(const platform::sound::SoundChannelPtr& soundChannel);
    void becomeEmpty();
    void stopSound();

    std::shared_ptr<utils::MultiFunction<>> cancelCommand;
    platform::sound::SoundChannelPtr _soundChannel;
    platform::events::Subscriptions _channelListener;
    utils::Callable<> _stopFunction;
};

} // namespace ui
