/*
 * Maps SDL key symbols to the app's key codes and to typed characters, with two stateless lookups
 * that WindowInput::handleKey calls in turn: keyCodeOf first, and charCodeOf only if the key code
 * is not 0.
 */
#include "platform/window/KeyTranslation.h"

#include "platform/input/Keyboard.h"
#include "platform/input/TextTyping.h"

#include <SDL2/SDL_keycode.h>

namespace platform::window {

namespace {

constexpr std::uint32_t ALT = 18;
constexpr std::uint32_t DIGIT_0 = 48;

} // namespace

std::uint32_t KeyTranslation::keyCodeOf(SDL_Keycode key) {
    using input::Keyboard;
    // SDL gives letter keys their lower-case ASCII values, which are consecutive, so an offset is
    // enough: the c key becomes Keyboard::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return Keyboard::A + static_cast<std::uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return DIGIT_0 + static_cast<std::uint32_t>(key - SDLK_0);
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return Keyboard::BACKSPACE;
    case SDLK_TAB:
        return Keyboard::TAB;
    case SDLK_RETURN:
        return Keyboard::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return ALT;
    case SDLK_ESCAPE:
        return Keyboard::ESCAPE;
    case SDLK_SPACE:
        return Keyboard::SPACE;
    case SDLK_HOME:
        return Keyboard::HOME;
    case SDLK_END:
        return Keyboard::END;
    case SDLK_LEFT:
        return Keyboard::LEFT;
    case SDLK_UP:
        return Keyboard::UP;
    case SDLK_RIGHT:
        return Keyboard::RIGHT;
    case SDLK_DOWN:
        return Keyboard::DOWN;
    case SDLK_DELETE:
        return input::TextTyping::DELETE;
    case SDLK_KP_PLUS:
        return Keyboard::NUMPAD_ADD;
    case SDLK_KP_ENTER:
        return Keyboard::NUMPAD_ENTER;
    case SDLK_KP_MINUS:
        return Keyboard::NUMPAD_SUBTRACT;
    case SDLK_EQUALS:
        return Keyboard::EQUAL;
    case SDLK_MINUS:
        return Keyboard::MINUS;
    // handleKey drops a key that ends here, down and up alike, so a new key needs a case even if
    // charCodeOf already has a character for it, as with the comma.
    default:
        return 0;
    }
}

std::uint32_t KeyTranslation::charCodeOf(SDL_Keycode key, bool shift) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<std::uint32_t>(shift ? key - SDLK_a + 'A' : key);
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        return '\r';
    }
    if (key == SDLK_BACKSPACE) {
        return '\b';
    }
    // Arrow and function keys have SDL codes far above this range. With shift held the symbol
    // depends on the keyboard layout, which the key alone does not tell.
    if (key >= SDLK_SPACE && key < SDLK_DELETE && !shift) {
        return static_cast<std::uint32_t>(key);
    }
    return 0;
}

} // namespace platform::window
