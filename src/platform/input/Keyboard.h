#pragma once

#include <cstdint>

namespace platform::input {

// Key codes of the keys the app reads.
struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t A = 65; // letters follow in order to Z = 90
    static constexpr std::uint32_t Z = 90;
    static constexpr std::uint32_t NUMPAD_ADD = 107;
    static constexpr std::uint32_t NUMPAD_ENTER = 108;
    static constexpr std::uint32_t NUMPAD_SUBTRACT = 109;
    static constexpr std::uint32_t EQUAL = 187;
    static constexpr std::uint32_t MINUS = 189;
    // The phone's back key; a desktop window sends it for Escape.
    static constexpr std::uint32_t BACK = 16777238;
};

} // namespace platform::input
