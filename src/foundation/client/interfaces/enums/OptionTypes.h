#pragma once

namespace client::interfaces::enums {

// The button set of a message box; any other value names no buttons.
class OptionTypes {
public:
    static constexpr int DEFAULT_OPTION = -1;
    static constexpr int YES_NO_OPTION = 1;
    static constexpr int YES_NO_CANCEL_OPTION = 2;
    static constexpr int OK_CANCEL_OPTION = 3;
    static constexpr int NO_BUTTON_OPTION = 4;
    static constexpr int LOADER_OPTION = 5;
    static constexpr int CANCEL_DEPOSIT_OPTION = 6;
    static constexpr int RELOAD_OPTION = 7;
    static constexpr int TO_LOBBY = 8;
    static constexpr int REAL_PLAY_OPTION = 9;
};

} // namespace client::interfaces::enums
