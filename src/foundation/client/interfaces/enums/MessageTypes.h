#pragma once

namespace client::interfaces::enums {

// The kind of a message box, carried in every popup request and given back in the dialog result.
class MessageTypes {
public:
    static constexpr int PLAIN_MESSAGE = 1;
    static constexpr int QUESTION_MESSAGE = 2;
    static constexpr int ERROR_MESSAGE = 3;
    static constexpr int INFORMATION_MESSAGE = 4;
    static constexpr int WARNING_MESSAGE = 5;
    static constexpr int FATAL_ERROR_MESSAGE = 6;
    static constexpr int BONUS_INFO = 7;
    static constexpr int PROGRESS_MESSAGE = 8;
    static constexpr int CUSTOM_MESSAGE = 9;
    static constexpr int ANNOUNCEMENT_ERROR_MESSAGE = 10;
    static constexpr int ANNOUNCEMENT_INFORMATION_MESSAGE = 11;
    // Both 12: the lock-screen kind never reaches the dialog, which recognises 12 as the exit question.
    static constexpr int INFORMATION_LOCKSCREEN_MESSAGE = 12;
    static constexpr int EXIT_THE_GAME = 12;
};

} // namespace client::interfaces::enums
