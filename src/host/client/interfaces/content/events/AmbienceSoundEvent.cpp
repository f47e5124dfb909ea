/*
 * Copies the content's events: each clone builds a new event object and carries the Mute flag over
 * by hand where the event has one.
 */
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"

#include "foundation/logging/Logger.h"

namespace client::interfaces::content::events {

// The copy is a plain BaseEvent with the same type and flags, so a cast to ContentEvent fails on
// it.
platform::events::EventPtr ContentEvent::clone() const {
    return std::make_shared<client::event::BaseEvent>(type(), bubbles(), cancelable());
}

platform::events::EventPtr AmbienceSoundEvent::clone() const {
    auto copy = std::make_shared<AmbienceSoundEvent>(type());
    // The constructor takes only the type, so a field left out here would fall back to its default
    // in the copy.
    copy->Mute = Mute;
    return copy;
}

platform::events::EventPtr HelpAboutEvent::clone() const {
    static const auto log =
        logging::Logger::getLogger("net.lumora.online.client.interfaces.content.HelpAboutEvent");
    log->fine("Cloning HelpAboutEvent");
    return std::make_shared<HelpAboutEvent>();
}

platform::events::EventPtr HelpItemEvent::clone() const {
    return std::make_shared<HelpItemEvent>();
}

platform::events::EventPtr SoundItemEvent::clone() const {
    auto copy = std::make_shared<SoundItemEvent>(ON_SOUND_REQ);
    copy->Mute = Mute;
    return copy;
}

platform::events::EventPtr SoundSelectedEvent::clone() const {
    auto copy = std::make_shared<SoundSelectedEvent>(ON_SOUND_REQ);
    copy->Mute = Mute;
    return copy;
}

} // namespace client::interfaces::content::events
