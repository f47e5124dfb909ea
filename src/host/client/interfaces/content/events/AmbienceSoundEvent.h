#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <memory>
#include <string>

namespace client::interfaces::content::events {

// The events through which a content, the host and the menu toolbar ask one another for help,
// the About box, a sound change, the lobby or the registration form, and hand over versions and
// the stored ambience choice. clone() is the copy made when an event is raised a second time:
// the classes with fields carry them over; the others give the plain copy, a BaseEvent of the
// same type and flags.
class ContentEvent : public client::event::BaseEvent {
public:
    using BaseEvent::BaseEvent;
    virtual platform::events::EventPtr clone() const;
};

class AmbienceSoundEvent : public ContentEvent {
public:
    static inline const std::string ON_AMBIENCE_SOUND_UPDATE = "AmbienceSoundUpdate";
    explicit AmbienceSoundEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    bool Mute = false;
    platform::events::EventPtr clone() const override;
    std::string className() const override { return "AmbienceSoundEvent"; }
};

class BrowserCloseEvent : public ContentEvent {
public:
    static inline const std::string BROWSER_CLOSED = "browserClosed";
    BrowserCloseEvent() : ContentEvent(BROWSER_CLOSED) {}
    std::string className() const override { return "BrowserCloseEvent"; }
};

class HelpAboutEvent : public ContentEvent {
public:
    static inline const std::string HELP_ABOUT = "HelpAbout";
    HelpAboutEvent() : ContentEvent(HELP_ABOUT) {}
    platform::events::EventPtr clone() const override;
    std::string className() const override { return "HelpAboutEvent"; }
};

class HelpItemEvent : public ContentEvent {
public:
    static inline const std::string ON_CONTENT_HELP_REQ = "ContentHelpRequest";
    HelpItemEvent() : ContentEvent(ON_CONTENT_HELP_REQ) {}
    platform::events::EventPtr clone() const override;
    std::string className() const override { return "HelpItemEvent"; }
};

class HelpItemSelectedEvent : public ContentEvent {
public:
    static inline const std::string ON_HELP_REQ = "HelpRequest";
    HelpItemSelectedEvent() : ContentEvent(ON_HELP_REQ) {}
    std::string className() const override { return "HelpItemSelectedEvent"; }
};

class MenuItemSelectedEvent : public ContentEvent {
public:
    static inline const std::string ON_LOBBY_REQ = "OnLobby";
    explicit MenuItemSelectedEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    std::string className() const override { return "MenuItemSelectedEvent"; }
};

class RegisterFormItemSelectedEvent : public ContentEvent {
public:
    static inline const std::string ON_REGISTER_REQ = "OnRegister";
    explicit RegisterFormItemSelectedEvent(const std::string& type, bool bubbles = false,
                                           bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    std::string className() const override { return "RegisterFormItemSelectedEvent"; }
};

// Its copy is always of the type "SoundRequest", whatever type it was created with.
class SoundItemEvent : public ContentEvent {
public:
    static inline const std::string ON_SOUND_REQ = "SoundRequest";
    explicit SoundItemEvent(const std::string& type = ON_SOUND_REQ, bool bubbles = false,
                            bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    bool Mute = false;
    platform::events::EventPtr clone() const override;
    std::string className() const override { return "SoundItemEvent"; }
};

// Shares its type text with SoundItemEvent; a listener tells them apart by where it listens.
class SoundSelectedEvent : public ContentEvent {
public:
    static inline const std::string ON_SOUND_REQ = "SoundRequest";
    explicit SoundSelectedEvent(const std::string& type = ON_SOUND_REQ, bool bubbles = false,
                                bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    bool Mute = false;
    platform::events::EventPtr clone() const override;
    std::string className() const override { return "SoundSelectedEvent"; }
};

class VersionsEvent : public ContentEvent {
public:
    static inline const std::string ON_VERSIONS_REQ = "VersionsRequest";
    explicit VersionsEvent(const std::string& type = ON_VERSIONS_REQ, bool bubbles = false,
                           bool cancelable = false)
        : ContentEvent(type, bubbles, cancelable) {}
    std::string ClientVersion;
    std::string ServerVersion;
    std::string className() const override { return "VersionsEvent"; }
};

} // namespace client::interfaces::content::events
