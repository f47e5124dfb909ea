/*
 * Fixes at compile time which key codes trigger which command; a command with several keys lists
 * them all in one array.
 */
#pragma once

#include "platform/input/Keyboard.h"

#include <array>
#include <cstdint>

namespace common::models {

namespace keys {
// The key code of an upper-case letter.
constexpr std::uint32_t letter(char c) {
    // Relies on the letter codes following each other from A, so 'D' gives A + 3. A lower-case
    // letter would land outside that range.
    return platform::input::Keyboard::A + static_cast<std::uint32_t>(c - 'A');
}
} // namespace keys

// The keys of the keyboard commands.
struct KeyCommand {
    using Key = platform::input::Keyboard;
    // The function lives in a namespace because a constexpr member function could not be called in
    // the initializers below while the class is still incomplete.
    static constexpr auto letter = keys::letter;

    static constexpr std::array<std::uint32_t, 5> PRIMARY_BUTTON{Key::SPACE, Key::LEFT, Key::RIGHT,
                                                                 Key::ENTER, Key::NUMPAD_ENTER};
    static constexpr std::array<std::uint32_t, 1> AUTO_START{letter('S')};
    static constexpr std::array<std::uint32_t, 1> GAMBLE_RED{letter('R')};
    static constexpr std::array<std::uint32_t, 1> GAMBLE_BLACK{letter('B')};
    static constexpr std::array<std::uint32_t, 2> BET_MINUS{Key::MINUS, Key::NUMPAD_SUBTRACT};
    static constexpr std::array<std::uint32_t, 2> BET_PLUS{Key::EQUAL, Key::NUMPAD_ADD};
    static constexpr std::array<std::uint32_t, 1> FULLSCREEN{letter('F')};
    static constexpr std::array<std::uint32_t, 1> CLOSE{letter('E')};
    static constexpr std::array<std::uint32_t, 1> TOGGLE_SOUND{letter('N')};
    static constexpr std::array<std::uint32_t, 1> WINPLAN{letter('A')};
    static constexpr std::array<std::uint32_t, 1> PAYOUT{letter('D')};
};

} // namespace common::models
