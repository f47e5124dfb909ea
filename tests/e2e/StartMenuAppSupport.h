#pragma once

#include "e2e/HostAppSupport.h"
#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/display/StageFramePulse.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/store/StoreSupport.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/TweenEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mobile {
class Velbrook;
}
namespace mobile::view {
class StartMenuMediator;
}
namespace common::logic {
class BrivaneGameStateLogic;
}
namespace components::panel {
class ICommonPanelGui;
}

namespace e2e {

// The whole app as `velbrook` starts it, headless, against the devserver executable on the
// real-time loop: the shell's main class on a stage of the design size, the update check, the
// host and the start menu. A test drives it as a player would, through the start menu's
// controls, and reaches a running game by its content id.
class StartMenuApp {
public:
    enum class Clock {
        RealTime,
        // The whole app on a clock of its own that moves a frame further at every turn of the
        // loop, so that the games' presentations and time-outs pass many times faster than real
        // time while the server's answers come as they come.
        AheadOfRealTime,
    };

    explicit StartMenuApp(const HostAddress& endpoints, Clock clock = Clock::RealTime);
    ~StartMenuApp();
    StartMenuApp(const StartMenuApp&) = delete;
    StartMenuApp& operator=(const StartMenuApp&) = delete;

    // Turns the loop until the condition holds; false after a real-time cap.
    bool runUntil(const std::function<bool()>& condition);

    // The start menu shows its Login screen.
    bool atLogin() const;
    bool atLobby() const;
    bool atFunList() const;
    // Types the user name and password and presses the login button; true when the lobby shows.
    bool logIn(const std::string& userName, const std::string& password);
    // The Login screen's fun-play button; true when the fun game list shows.
    bool chooseFunPlay();
    // Presses the game button of the content id on the lobby or the fun list; true when the host
    // shows the game.
    bool startGame(const std::string& contentId);
    // From the app's start: waits for the Login screen, chooses fun play and starts the game of
    // the content id; true when the host shows it.
    bool startFunGame(const std::string& contentId);
    // Presses the named control of the screen on view.
    void press(const std::string& control);

    // The running game's state logic; the game must be shown.
    common::logic::BrivaneGameStateLogic& gameState() const;
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr) const;
    // One spin round from idle back to idle; false when it did not end.
    bool playRound();
    // Lets the round under way end, collecting any win; false when it did not end.
    bool finishRound();
    bool gameAtIdle() const;
    // The credits the running game's money service reports, asked afresh; none without an answer.
    std::optional<double> serverCredits();
    // The game's panel asks for the start menu, as its button does.
    void goToStartMenu();
    // The running game's control panel as the player sees it; none while no game shows one.
    std::shared_ptr<components::panel::ICommonPanelGui> panel() const;

    // Presses the first button of the shown dialog whose text holds the words; false when no
    // such dialog is shown.
    bool pressDialog(const std::string& words);
    bool showsDialog(const std::string& words) const;
    // The notice that an unfinished game will be completed, confirmed.
    bool pressRestoreNotice() { return pressDialog("It will now be completed."); }

    // A text of the screen on view, or "" when it has none of that name.
    std::string screenText(const std::string& name) const;
    mobile::view::StartMenuMediator& startMenu() const;
    std::shared_ptr<content::init::InitMovie> host() const;
    platform::display::Stage& stage() const { return *_stage; }
    const std::shared_ptr<platform::display::Stage>& sharedStage() const { return _stage; }
    platform::app::NativeApplication& application() { return _application; }
    platform::app::DeviceFacts& device() { return _device; }

    int exits = 0;

private:
    struct ClockAhead {
        platform::loop::ManualScheduler scheduler;
        platform::loop::CurrentScheduler current{scheduler};
    };
    static std::unique_ptr<ClockAhead> makeClock(Clock clock);
    platform::loop::Scheduler& scheduler();

    platform::store::testsupport::TemporaryDataHome _home;
    // Made before and gone after everything the app schedules on it.
    std::unique_ptr<ClockAhead> _ahead;
    platform::tween::TweenEngine _tweens;
    platform::tween::CurrentTweenEngine _currentTweens{_tweens};
    platform::app::NativeApplication _application{"1.0.0"};
    platform::app::DeviceFacts _device;
    std::shared_ptr<platform::display::Stage> _stage;
    std::shared_ptr<mobile::Velbrook> _velbrook;
    // The frames of the stage, as the app's window gives them.
    std::unique_ptr<platform::display::StageFramePulse> _pulse;
};

} // namespace e2e
