#pragma once

#include "platform/display/TextField.h"

#include <cstdint>

namespace platform::input {

// What a key does to an input text field: types its character at the caret (within the
// field's restrict and maxChars), deletes with Backspace and Delete, moves the caret with the
// arrows, Home and End, and breaks the line with Enter in a multi-line field.
class TextTyping {
public:
    static constexpr std::uint32_t DELETE = 46;

    // True when the text changed.
    static bool apply(display::TextField& field, std::uint32_t keyCode, std::uint32_t charCode);
};

} // namespace platform::input
