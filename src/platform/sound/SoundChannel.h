#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform::sound {

// One play of a sound. Raises SOUND_COMPLETE when it has played to its end, not after stop().
class SoundChannel : public events::EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // 0 to 1.
    virtual double volume() const = 0;
    virtual void volume(double volume) = 0;
    virtual void stop() = 0;
    // The global mixer's volume changed; outputs that hear it apply it again.
    virtual void mixerVolumeChanged() {}

    std::string className() const override { return "SoundChannel"; }

protected:
    // The play's end comes at some frame; its event is made with the channel, so that frame
    // allocates nothing.
    void dispatchComplete() { dispatchEvent(_complete); }

private:
    std::shared_ptr<events::Event> _complete = std::make_shared<events::Event>(SOUND_COMPLETE);
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

} // namespace platform::sound
