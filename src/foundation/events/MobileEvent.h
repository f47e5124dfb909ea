#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"

#include <string>

namespace events {

// The shell's notification: a typed event with an untyped payload, sent bubbling up the display
// tree so that the host movie and the preloader hear what their descendants send.
class MobileEvent : public platform::events::Event {
public:
    static constexpr const char* GO_TO_START_MENU = "Go to start menu";
    // Payload: the new sound state as a Flag.
    static constexpr const char* TOGGLE_SOUND = "Toggle sound";
    // Payload: none, or the Text FINISHED_LOG_PROCESS when the chosen game is to start.
    static constexpr const char* DO_RESET = "DO_RESET";
    static constexpr const char* FINISHED_LOG_PROCESS = "FINISHED_LOG_PROCESS";
    // Payload: the panel's credit in points, a Number.
    static constexpr const char* ACCOUNT_CREDIT = "ACCOUNT_CREDIT";
    static constexpr const char* GAME_ACTIVE = "GAME_ACTIVE";
    static constexpr const char* UPDATE_WS_NOT_AVAILABLE = "UPDATE_WS_NOT_AVAILABLE";
    static constexpr const char* APP_HAS_ACTUAL_VERSION = "APP_HAS_ACTUAL_VERSION";
    static constexpr const char* QUIT_UPDATE = "QUIT_UPDATE";
    static constexpr const char* CLOSE_APP_WITHOUT_UPDATE = "CLOSE_APP_WITHOUT_UPDATE";

    explicit MobileEvent(std::string type, platform::ObjectPtr data = nullptr, bool bubbles = false,
                         bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}

    const platform::ObjectPtr& data() const { return _data; }
    std::string className() const override { return "MobileEvent"; }

private:
    platform::ObjectPtr _data;
};

} // namespace events
