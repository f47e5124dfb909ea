/*
 * Builds everything one run needs, lets the loop run until something asks the application to exit,
 * then takes it down again. The frame limit, the screenshot, a signal and a failed driver all go
 * through NativeApplication::exit, whose hook stops the loop. The scheduler is declared first
 * because the tweens, the sound, the signals and the frame pulse are built on it and must be
 * destroyed before it.
 */
#include "platform/app/AppRunner.h"

#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/ScriptedInput.h"
#include "platform/display/Stage.h"
#include "platform/display/StageFramePulse.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/AsioScheduler.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/sound/MixerSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/window/AppWindow.h"

#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace platform::app {

namespace {

// The installed sound output is put back to the silent one however the run ends.
class InstalledSoundOutput {
public:
    explicit InstalledSoundOutput(sound::SoundOutput* output) { sound::SoundOutput::install(output); }
    ~InstalledSoundOutput() { sound::SoundOutput::install(nullptr); }
    InstalledSoundOutput(const InstalledSoundOutput&) = delete;
    InstalledSoundOutput& operator=(const InstalledSoundOutput&) = delete;
};

} // namespace

AppRunner::AppRunner(LaunchOptions options, std::string version, StartHook startHook)
    : _options(std::move(options)), _version(std::move(version)), _startHook(std::move(startHook)) {}

int AppRunner::run() {
    loop::AsioScheduler scheduler;
    loop::CurrentScheduler current(scheduler);
    // The games' and the panel's tweens and delayed calls run on the app's loop.
    tween::TweenEngine tweens(scheduler);
    tween::CurrentTweenEngine currentTweens(tweens);
    NativeApplication application(_version);
    DeviceFacts device = DeviceFacts::detect();
    auto stage = std::make_shared<display::Stage>(DESIGN_WIDTH, DESIGN_HEIGHT);
    stage->setColor(BACKGROUND);

    std::unique_ptr<sound::MixerSoundOutput> mixer;
    std::unique_ptr<window::AppWindow> appWindow;
    // A window that fails to open ends the run here, before the sound, the exit hook or the start
    // hook are in place. Headless leaves both pointers null.
    if (!_options.headless) {
        std::string error;
        appWindow = window::AppWindow::open(stage, application, device, error);
        if (!appWindow) {
            std::cerr << "velbrook: no window can be opened (" << error << "); --headless runs without one\n";
            return 1;
        }
        mixer = sound::MixerSoundOutput::open(scheduler);
    }
    // Declared after the mixer, so that it is destroyed first and the silent output is back before
    // the mixer goes. A null mixer installs the silent output from the start.
    InstalledSoundOutput installed(mixer.get());

    // Set before anything that may ask for an exit, since the exit hook is what ends the loop.
    application.onExit([&scheduler](int) { scheduler.context().stop(); });
    boost::asio::signal_set signals(scheduler.context(), SIGINT, SIGTERM);
    // The handler runs on the loop rather than in signal context, so it may call exit as other
    // code does. A cancelled wait arrives with an error and must not count as a signal.
    signals.async_wait([&application](const boost::system::error_code& error, int) {
        if (!error) {
            application.exit(0);
        }
    });

    display::StageFramePulse pulse(scheduler, stage);
    long framesShown = 0;
    const auto frames = scheduler.addFrameListener([&] {
        if (appWindow) {
            appWindow->frame();
        }
        // Counted after the window has had its frame, so --frames 1 still shows one. Without
        // --frames the counter is not touched.
        if (_options.frames && ++framesShown >= *_options.frames) {
            application.exit(0);
        }
    });
    loop::TimerId screenshot = 0;
    if (_options.screenshot) {
        screenshot = scheduler.callLater(_options.afterMs, [&] {
            // Cleared first, so that the cancel after the loop does not name a timer that has
            // already fired.
            screenshot = 0;
            if (display::StageSnapshot::writePng(*stage, *_options.screenshot)) {
                application.exit(0);
            } else {
                std::cerr << "velbrook: the screenshot cannot be written to " << *_options.screenshot << '\n';
                application.exit(1);
            }
        });
    }

    std::function<void()> release;
    if (_startHook) {
        release = _startHook(*stage, application, device, _options);
    }
    std::unique_ptr<ScriptedInput> driver;
    if (_options.driven) {
        try {
            driver = std::make_unique<ScriptedInput>(scheduler.context(), STDIN_FILENO, std::cout, stage,
                                                     application);
        } catch (const boost::system::system_error& error) {
            std::cerr << "velbrook: --driven cannot read standard input (" << error.what() << ")\n";
            // Ends the run by the usual way, so that what the start hook put up is still released
            // below.
            application.exit(1);
        }
    }
    // If exit was already called during the set-up, the context is stopped and run() returns at
    // once; the steps below still follow.
    scheduler.context().run();
    // The driver holds the stage and the application, so it goes before the start hook's content
    // is released.
    driver.reset();
    if (release) {
        release();
    }

    scheduler.cancel(screenshot);
    scheduler.removeFrameListener(frames);
    signals.cancel();
    return application.exitCode();
}

} // namespace platform::app
