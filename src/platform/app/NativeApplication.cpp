/*
 * Passes the device's back key and activation changes on as events, and keeps the awake wish and
 * the exit code for whoever runs the app.
 */
#include "platform/app/NativeApplication.h"

#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"

namespace platform::app {

NativeApplication::NativeApplication(std::string version) : _version(std::move(version)) {}

bool NativeApplication::backKey() {
    return dispatchEvent(std::make_shared<input::KeyboardEvent>(
        input::KeyboardEvent::KEY_DOWN, input::Keyboard::BACK, 0, input::Modifiers{}));
}

void NativeApplication::deactivate() {
    dispatchEvent(std::make_shared<events::Event>(DEACTIVATE));
}

void NativeApplication::activate() {
    dispatchEvent(std::make_shared<events::Event>(ACTIVATE));
}

void NativeApplication::keepAwake(bool awake) {
    // Recorded even when no hook is set.
    _keptAwake = awake;
    if (_keepAwakeHook) {
        _keepAwakeHook(awake);
    }
}

void NativeApplication::exit(int code) {
    // The first exit decides the code. The flag is set before the hook runs, so a hook that calls
    // exit again returns here.
    if (_exitRequested) {
        return;
    }
    _exitRequested = true;
    _exitCode = code;
    if (_exitHook) {
        _exitHook(code);
    }
}

} // namespace platform::app
