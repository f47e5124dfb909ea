/*
 * Turns one key press into an edit of the field's selection: deletion and typing both go through
 * replaceSelectedText, while caret keys just move the selection and report no change.
 */
#include "platform/input/TextTyping.h"

#include "platform/display/Utf8.h"
#include "platform/input/Keyboard.h"

namespace platform::input {

bool TextTyping::apply(display::TextField& field, std::uint32_t keyCode, std::uint32_t charCode) {
    const std::string before = field.text();
    const int begin = field.selectionBeginIndex();
    const int end = field.selectionEndIndex();
    const bool selection = begin != end;
    switch (keyCode) {
    case Keyboard::BACKSPACE:
        // With a bare caret the selection first grows by one character: Backspace at 3 selects 2
        // to 3, Delete 3 to 4.
        if (!selection) {
            field.setSelection(begin - 1, end);
        }
        field.replaceSelectedText("");
        break;
    case DELETE:
        if (!selection) {
            field.setSelection(begin, end + 1);
        }
        field.replaceSelectedText("");
        break;
    case Keyboard::LEFT:
        // A selection collapses to its near edge instead of moving: from 2 to 5, Left goes to 2
        // and Right to 5.
        field.setSelection(begin - (selection ? 0 : 1), begin - (selection ? 0 : 1));
        return false;
    case Keyboard::RIGHT:
        field.setSelection(end + (selection ? 0 : 1), end + (selection ? 0 : 1));
        return false;
    case Keyboard::HOME:
        field.setSelection(0, 0);
        return false;
    case Keyboard::END:
        field.setSelection(field.length(), field.length());
        return false;
    case Keyboard::ENTER:
    case Keyboard::NUMPAD_ENTER:
        if (field.multiline()) {
            field.replaceSelectedText("\n");
        }
        break;
    default:
        if (charCode >= 0x20 && charCode != 0x7F) {
            field.replaceSelectedText(display::Utf8::encode(charCode));
        }
    }
    // Compared with the old text because the field may refuse a character.
    return field.text() != before;
}

} // namespace platform::input
