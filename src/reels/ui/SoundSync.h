#pragma once

#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"
#include "reels/utils/MultiFunction.h"

namespace ui {

// Runs a callback once a held sound channel has finished, at once when none is held; a wait
// can be ended early through a cancel command, which leaves the sound playing.
class SoundSync {
public:
    explicit SoundSync(platform::sound::SoundChannelPtr soundChannel = nullptr);
    SoundSync(const SoundSync&) = delete;
    SoundSync& operator=(const SoundSync&) = delete;
    ~SoundSync();

    // Drops what is held and pending, then holds the channel (none: nothing).
    void init(platform::sound::SoundChannelPtr soundChannel);
    const platform::sound::SoundChannelPtr& soundChannel() const { return _soundChannel; }

    // True when the callback waits for the channel, which replaces an earlier pending callback;
    // false when it ran at once. A null callback throws std::invalid_argument.
    bool wait(std::function<void()> callback,
              std::shared_ptr<utils::MultiFunction<>> cancelCommand = nullptr);
    bool isWaiting() const { return static_cast<bool>(afterSoundCallback); }
    // Releases the channel, which plays on, and drops a pending callback without calling it.
    void dispose();
    void stopSoundChannelAndDispose();

private:
    void hold(platform::sound::SoundChannelPtr soundChannel);
    void release();
    void withdrawRegistration();
    void onSoundComplete();
    void endWaiting();
    void runPending();

    platform::sound::SoundChannelPtr _soundChannel;
    platform::events::Subscriptions _channelListener;
    std::function<void()> afterSoundCallback;
    std::shared_ptr<utils::MultiFunction<>> cancelCommand;
    utils::Callable<> _endWaiting;
};

} // namespace ui
