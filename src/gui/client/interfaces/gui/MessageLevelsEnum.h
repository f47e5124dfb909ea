#pragma once

namespace client::interfaces::gui {

// Popup priorities: a popup is refused while one of a higher level is on screen.
class MessageLevelsEnum {
public:
    static constexpr int GAME_MESSAGE = 1;
    static constexpr int SERVER_MESSAGE = 2;
    static constexpr int NOTIFICATION = 3;
    static constexpr int NOTIFICATION_ERROR = 4;
    static constexpr int ERROR = 5;
    static constexpr int SERVER_ERROR = 6;
    static constexpr int FATAL_ERROR = 7;

    // The level of a server message of the given message type; unknown types are fatal.
    static int getLevelFromType(int type);
};

} // namespace client::interfaces::gui
