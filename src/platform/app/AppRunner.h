#pragma once

#include "platform/app/DeviceFacts.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/NativeApplication.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform::display {
class Stage;
}

namespace platform::app {

// One run of the app: the real-time scheduler as the current one, the stage of the design size
// with its frame pulse, the window and the sound card (or, headless, neither), until the app
// exits, is told to stop by a signal, has shown its frames or has written its screenshot.
class AppRunner {
public:
    // What the app puts on its stage once the loop, the stage and the window exist. It answers
    // what to release when the loop has ended, while the loop and the stage still exist.
    using StartHook =
        std::function<std::function<void()>(display::Stage& stage, NativeApplication& application,
                                            const DeviceFacts& device, const LaunchOptions& options)>;

    AppRunner(LaunchOptions options, std::string version, StartHook startHook = {});

    // The exit status: 0, or 1 when the window could not be opened or the screenshot not written.
    int run();

    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 1136;
    static constexpr std::uint32_t BACKGROUND = 0x1A1A2E;

private:
    LaunchOptions _options;
    std::string _version;
    StartHook _startHook;
};

} // namespace platform::app
