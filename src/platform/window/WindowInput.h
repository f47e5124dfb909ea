#pragma once

#include "platform/display/Stage.h"
#include "platform/input/KeyInput.h"
#include "platform/input/PointerInput.h"

#include <SDL2/SDL_events.h>

namespace platform::app {
class NativeApplication;
}

namespace platform::window {

class StageViewport;

// Turns a window's events into the app's: mouse and the first finger to pointer events at stage
// points (the pointer is gone when the finger lifts and when the mouse leaves the window), keys to key events
// and the text they type (in the keyboard's layout) to the focused input field, Escape to the back key (the
// app ends unless a listener prevents it), focus loss and gain to deactivate and activate, closing to exit.
class WindowInput {
public:
    WindowInput(const display::StagePtr& stage, app::NativeApplication& application);

    // The viewport maps window points; fingers come in fractions of the window's size.
    void handle(const SDL_Event& event, const StageViewport& viewport, int windowWidth, int windowHeight);
    // The mouse is out of the window, as its leave event says; the window also tells when SDL
    // has not said so yet. A finger or a held button keeps the pointer.
    void mouseOutside();

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);

    input::PointerInput _pointer;
    input::KeyInput _keys;
    app::NativeApplication& _application;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

} // namespace platform::window
