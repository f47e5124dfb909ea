/*
 * Stops the held channel when the cancel command fires. The stop function is on that command
 * exactly while a channel is held: setSoundChannel() adds it when the guard goes from empty to
 * holding, and becomeEmpty() takes it off. A sound that completes, a dispose() and a cancel all
 * end in becomeEmpty(), so the guard can be filled again after each of them.
 */
#include "reels/ui/StopSoundGuard.h"

namespace ui {

StopSoundGuard::StopSoundGuard(std::shared_ptr<utils::MultiFunction<>> cancelCommand,
                               platform::sound::SoundChannelPtr soundChannel)
    : cancelCommand(std::move(cancelCommand)), _stopFunction([this] { stopSound(); }) {
    setSoundChannel(std::move(soundChannel));
}

StopSoundGuard::~StopSoundGuard() {
    dispose();
}

void StopSoundGuard::setSoundChannel(platform::sound::SoundChannelPtr soundChannel) {
    if (!_soundChannel) {
        if (soundChannel) {
            listenTo(soundChannel);
            if (cancelCommand) {
                cancelCommand->add(_stopFunction);
            }
        }
        return;
    }
    if (!soundChannel) {
        becomeEmpty();
        return;
    }
    // The stop function stays registered through an exchange of channels; adding it again would
    // put a duplicate entry on the command. Only the completion listener moves, so the old
    // channel's end cannot empty the guard.
    _channelListener.clear();
    listenTo(soundChannel);
}

void StopSoundGuard::stopAndReset(platform::sound::SoundChannelPtr soundChannel) {
    if (_soundChannel) {
        _soundChannel->stop();
    }
    setSoundChannel(std::move(soundChannel));
}

void StopSoundGuard::dispose() {
    if (_soundChannel) {
        becomeEmpty();
    }
}

void StopSoundGuard::listenTo(const platform::sound::SoundChannelPtr& soundChannel) {
    _soundChannel = soundChannel;
    _channelListener.add(*_soundChannel, platform::sound::SoundChannel::SOUND_COMPLETE,
                         [this](const platform::events::EventPtr&) { becomeEmpty(); });
}

void StopSoundGuard::becomeEmpty() {
    if (cancelCommand) {
        cancelCommand->remove(_stopFunction);
    }
    _channelListener.clear();
    _soundChannel = nullptr;
}

// Runs inside the command's apply(); the removal in becomeEmpty() gives the command a new list, so
// the pass under way still reaches its other entries.
void StopSoundGuard::stopSound() {
    if (!_soundChannel) {
        return;
    }
    _soundChannel->stop();
    becomeEmpty();
}

} // namespace ui
