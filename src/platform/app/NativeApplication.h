#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <string>

namespace platform::app {

// The running app as the device sees it: raises the back key as a cancelable key-down
// (input::KeyboardEvent with Keyboard::BACK), DEACTIVATE when the app loses the player's attention
// and ACTIVATE when it has it again. Exit and keep-awake go to hooks, so that tests observe them
// and the window decides what they do.
class NativeApplication : public events::EventDispatcher {
public:
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ACTIVATE = "activate";

    using ExitHook = std::function<void(int code)>;
    using KeepAwakeHook = std::function<void(bool awake)>;

    explicit NativeApplication(std::string version);

    // False when a listener prevented the back key's default action.
    bool backKey();
    void deactivate();
    void activate();

    // Whether the screen is kept from dimming while the app runs.
    void keepAwake(bool awake);
    bool keptAwake() const { return _keptAwake; }
    void onKeepAwake(KeepAwakeHook hook) { _keepAwakeHook = std::move(hook); }

    // Asks the app to end; the first request is the one that counts.
    void exit(int code = 0);
    bool exitRequested() const { return _exitRequested; }
    int exitCode() const { return _exitCode; }
    void onExit(ExitHook hook) { _exitHook = std::move(hook); }

    const std::string& version() const { return _version; }
    // The runtime's own version text, in the form the content checks: a platform word, a blank
    // and four numbers joined by commas. The desktop is a runtime of the first accepted version.
    static constexpr const char* RUNTIME_VERSION = "LNX 9,0,0,0";

    std::string className() const override { return "NativeApplication"; }

private:
    std::string _version;
    bool _keptAwake = false;
    bool _exitRequested = false;
    int _exitCode = 0;
    ExitHook _exitHook;
    KeepAwakeHook _keepAwakeHook;
};

} // namespace platform::app
