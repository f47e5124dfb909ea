#pragma once

#include <SDL2/SDL_keyboard.h>
#include <cstdint>

namespace platform::window {

// SDL's keys as the app's key codes (input::Keyboard) and the characters they type.
class KeyTranslation {
public:
    // 0 for a key the app has no code for.
    static std::uint32_t keyCodeOf(SDL_Keycode key);
    // The character a printable key types with the shift state, 0 for none.
    static std::uint32_t charCodeOf(SDL_Keycode key, bool shift);
};

} // namespace platform::window
