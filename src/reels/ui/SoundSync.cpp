/*
 * A wait lasts until the held channel completes or the cancel command runs, whichever is first;
 * both release the channel and then run the stored callback. dispose() instead drops the callback
 * without running it. One callback is stored at a time.
 */
#include "reels/ui/SoundSync.h"

#include <stdexcept>

namespace ui {

// The cancel function is made once, so that the object added to a command is the one later removed
// from it.
SoundSync::SoundSync(platform::sound::SoundChannelPtr soundChannel) : _endWaiting([this] { endWaiting(); }) {
    hold(std::move(soundChannel));
}

SoundSync::~SoundSync() {
    // The registered function captures this, so it must leave the command before the object goes.
    withdrawRegistration();
}

void SoundSync::init(platform::sound::SoundChannelPtr soundChannel) {
    dispose();
    hold(std::move(soundChannel));
}

bool SoundSync::wait(std::function<void()> callback, std::shared_ptr<utils::MultiFunction<>> cancelCommand) {
    if (!callback) {
        throw std::invalid_argument("SoundSync.wait: parameter callback must not be null");
    }
    // Without a channel there is nothing to wait for: the callback runs before wait() returns, and
    // false tells the caller so.
    if (!_soundChannel) {
        callback();
        return false;
    }
    // A new wait replaces a pending one, whose callback is dropped without being run.
    withdrawRegistration();
    afterSoundCallback = std::move(callback);
    if (cancelCommand) {
        this->cancelCommand = std::move(cancelCommand);
        this->cancelCommand->add(_endWaiting);
    }
    return true;
}

void SoundSync::dispose() {
    if (!_soundChannel) {
        return;
    }
    withdrawRegistration();
    afterSoundCallback = nullptr;
    release();
}

void SoundSync::stopSoundChannelAndDispose() {
    if (_soundChannel) {
        _soundChannel->stop();
        dispose();
    }
}

void SoundSync::hold(platform::sound::SoundChannelPtr soundChannel) {
    if (!soundChannel) {
        return;
    }
    _soundChannel = std::move(soundChannel);
    _channelListener.add(*_soundChannel, platform::sound::SoundChannel::SOUND_COMPLETE,
                         [this](const platform::events::EventPtr&) { onSoundComplete(); });
}

void SoundSync::release() {
    _channelListener.clear();
    _soundChannel = nullptr;
}

void SoundSync::withdrawRegistration() {
    if (cancelCommand) {
        cancelCommand->remove(_endWaiting);
        cancelCommand = nullptr;
    }
}

void SoundSync::onSoundComplete() {
    // Released first, because the callback may call init() with a new channel, which a later
    // release would drop.
    release();
    runPending();
}

void SoundSync::endWaiting() {
    // A cancel with nothing waiting leaves the channel held.
    if (!afterSoundCallback) {
        return;
    }
    release();
    runPending();
}

void SoundSync::runPending() {
    if (!afterSoundCallback) {
        return;
    }
    withdrawRegistration();
    // Moved out and cleared before the call, so the callback can start another wait() without its
    // new callback being erased.
    const auto callback = std::move(afterSoundCallback);
    afterSoundCallback = nullptr;
    callback();
}

} // namespace ui
