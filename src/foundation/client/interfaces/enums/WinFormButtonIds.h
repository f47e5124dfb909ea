#pragma once

#include <array>
#include <string>

namespace client::interfaces::enums {

// The id of a message-box button: the pressed button's name in the dialog result, and the key of
// its label in the "winform" text class.
class WinFormButtonIds {
public:
    static inline const std::string OK = "ok";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string CASHIER = "goToCashier";
    static inline const std::string YES = "yes";
    static inline const std::string NO = "no";
    static inline const std::string RELOAD = "reload";
    static inline const std::string TO_LOBBY = "toLobby";
    static inline const std::string PLAY_FOR_REAL = "playForReal";
    static inline const std::string CONTINUE_DEMO = "continueDemo";

    // All nine ids, for looking up every label at once.
    static const std::array<std::string, 9>& all();
};

} // namespace client::interfaces::enums
