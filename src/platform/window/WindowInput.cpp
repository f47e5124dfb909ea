#include "platform/window/WindowInput.h"

#include "platform/app/NativeApplication.h"
#include "platform/window/KeyTranslation.h"
#include "platform/window/StageViewport.h"

namespace platform::window {

namespace {

input::Modifiers currentModifiers() {
    const SDL_Keymod mod = SDL_GetModState();
    return {(mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0};
}

bool inWindow(int x, int y, int windowWidth, int windowHeight) {
    return x >= 0 && y >= 0 && x < windowWidth && y < windowHeight;
}

// Of SDL's video drivers on a Linux desktop only X11's knows where the mouse is on the screen; the
// others answer with the mouse's last point in the window, which cannot tell whether it is still over it.
constexpr std::string_view SCREEN_MOUSE_DRIVER = "x11";

} // namespace

WindowInput::WindowInput(const display::StagePtr& stage, app::NativeApplication& application,
                         std::string_view videoDriver)
    : _pointer(stage), _keys(stage, input::KeyInput::Characters::FromTextInput), _application(application),
      _screenMouse(videoDriver == SCREEN_MOUSE_DRIVER) {}

void WindowInput::handle(const SDL_Event& event, const StageViewport& viewport, int windowWidth,
                         int windowHeight) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches are read as fingers; SDL's mouse copies of them would press twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const auto at = viewport.toStage(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _pointer.press(at.x, at.y, currentModifiers());
            } else {
                _pointer.release(at.x, at.y, currentModifiers());
                // A button held while the mouse left keeps the pointer until it is let go.
                if (!inWindow(event.button.x, event.button.y, windowWidth, windowHeight)) {
                    mouseOutside();
                }
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const auto at = viewport.toStage(event.motion.x, event.motion.y);
            _pointer.move(at.x, at.y, currentModifiers());
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL's finger copies of the mouse would press twice and lift the pointer after each click.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID ||
            (_fingerDown && event.tfinger.fingerId != _finger)) {
            break;
        }
        const auto at = viewport.toStage(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight);
        if (event.type == SDL_FINGERDOWN && !_fingerDown) {
            _finger = event.tfinger.fingerId;
            _fingerDown = true;
            _pointer.move(at.x, at.y);
            _pointer.press(at.x, at.y);
        } else if (event.type == SDL_FINGERMOTION && _fingerDown) {
            _pointer.move(at.x, at.y);
        } else if (event.type == SDL_FINGERUP && _fingerDown) {
            _fingerDown = false;
            _pointer.release(at.x, at.y);
            // A touch screen has no pointer between touches.
            _pointer.leave();
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        _keys.textInput(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_QUIT:
        _application.exit(0);
        break;
    default:
        break;
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode symbol = key.keysym.sym;
    if (symbol == SDLK_ESCAPE) {
        if (key.type == SDL_KEYDOWN && key.repeat == 0 && _application.backKey()) {
            _application.exit(0);
        }
        return;
    }
    const std::uint32_t keyCode = KeyTranslation::keyCodeOf(symbol);
    if (keyCode == 0) {
        return;
    }
    const input::Modifiers modifiers = currentModifiers();
    const std::uint32_t charCode = KeyTranslation::charCodeOf(symbol, modifiers.shift);
    if (key.type == SDL_KEYDOWN) {
        _keys.keyDown(keyCode, charCode, modifiers);
    } else {
        _keys.keyUp(keyCode, charCode, modifiers);
    }
}

void WindowInput::eventsTaken(const std::function<bool()>& leftUntold) {
    if (_screenMouse && leftUntold()) {
        mouseOutside();
    }
}

void WindowInput::mouseOutside() {
    if (!_fingerDown && !_pointer.buttonDown()) {
        _pointer.leave();
    }
}

void WindowInput::handleWindow(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_LEAVE) {
        mouseOutside();
    } else if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _application.deactivate();
    } else if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _application.activate();
    } else if (window.event == SDL_WINDOWEVENT_CLOSE) {
        _application.exit(0);
    }
}

} // namespace platform::window
