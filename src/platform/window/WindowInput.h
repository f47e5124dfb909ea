#pragma once

#include "platform/display/Stage.h"
#include "platform/input/KeyInput.h"
#include "platform/input/PointerInput.h"

#include <SDL2/SDL_events.h>
#include <functional>
#include <string_view>

namespace platform::app {
class NativeApplication;
}

namespace platform::window {

class StageViewport;

// Turns a window's events into the app's: mouse and the first finger to pointer events at stage
// points (the pointer is gone when the finger lifts and when the mouse leaves the window), keys to key events
// and the text they type (in the keyboard's layout) to the focused input field, Escape to the back key (the
// app ends unless a listener prevents it), focus loss and gain to deactivate and activate, closing to exit.
// SDL's copies of one device as the other (a touch as the mouse, the mouse as a finger) are left out, so that
// each press arrives once.
class WindowInput {
public:
    // `videoDriver` is SDL's name of the video driver the window runs on.
    WindowInput(const display::StagePtr& stage, app::NativeApplication& application,
                std::string_view videoDriver);

    // The viewport maps window points; fingers come in fractions of the window's size.
    void handle(const SDL_Event& event, const StageViewport& viewport, int windowWidth, int windowHeight);
    // Once a frame, after its events. SDL can tell of a mouse that jumped straight out of the window
    // seconds late; where it knows the mouse's place on the screen (its X11 driver) `leftUntold` asks
    // the display whether the mouse is outside the window while SDL still has it in, and such a mouse
    // has left. Elsewhere (Wayland, say) SDL knows no such place: its leave event alone tells.
    void eventsTaken(const std::function<bool()>& leftUntold);

private:
    // The mouse is out of the window. A finger or a held button keeps the pointer.
    void mouseOutside();
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);

    input::PointerInput _pointer;
    input::KeyInput _keys;
    app::NativeApplication& _application;
    bool _screenMouse;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

} // namespace platform::window
