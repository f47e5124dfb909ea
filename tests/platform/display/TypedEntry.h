#pragma once

#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "platform/input/KeyInput.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace platform::display::testing {

// Types `character` `count` times into the focused input field, as a keyboard does, and checks
// after each one that the caret stands between the edges of the field's box.
inline ::testing::AssertionResult typedWithTheCaretInView(input::KeyInput& keys, const TextField& field,
                                                          const std::string& character, int count) {
    const double right = field.contentBounds().width - TextField::GUTTER;
    const int before = field.length();
    for (int typed = 1; typed <= count; ++typed) {
        keys.textInput(character);
        if (field.length() != before + typed) {
            return ::testing::AssertionFailure() << field.name() << ": " << character << " was not typed";
        }
        const auto caret = static_cast<std::size_t>(field.caretIndex());
        const std::size_t offset = field.displayAsPassword() ? caret : Utf8::offsetOf(field.text(), caret);
        const double at = field.textOrigin().x + field.layout().caretAt(offset).x;
        // A hair of rounding either way is no pixel.
        if (at < TextField::GUTTER - 1e-6 || at > right + 1e-6) {
            return ::testing::AssertionFailure()
                   << field.name() << ": after " << typed << " typed the caret stands at " << at
                   << ", outside " << TextField::GUTTER << " to " << right;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace platform::display::testing
