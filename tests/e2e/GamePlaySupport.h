#pragma once

#include "common/content/BrivaneCommonContentMovie.h"
#include "common/logic/BrivaneGambleLogic.h"
#include "common/logic/BrivaneGameStateLogic.h"
#include "e2e/DevServerFixture.h"
#include "online/mvc/client/ContentStart.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "platform/display/Stage.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The game's own clock, installed once the host's connections are open on the real one, so
// that the game's frames, tweens and timers run on it and the connections keep real time. Its
// frames come 30 times a second: spinning reels are costly to draw in a checked build, and the
// pictures are those of the clock's own times either way.
struct GameClock {
    GameClock() { scheduler.setFrameRate(30); }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
};

// Takes part in dispatch beside the game's logics and notes what the game does: whether the
// interface is enabled, how often each action came and when it last came, on the game's clock.
class GameObserver : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "GamePlay.Observer";

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override;

    bool enabled = false;
    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;

protected:
    // Every action heard, after it was counted; for what a game's test notes besides.
    virtual void heard(const std::string&, const platform::ObjectPtr&) {}
};

// A game played end to end against the devserver executable: its root, made as the host makes
// it, started on the game connection with the control panel, the gamble and the game view, and
// played round after round on a clock of its own that runs ahead of real time.
class GamePlayFixture : public DevServerFixture {
protected:
    GamePlayFixture();
    ~GamePlayFixture() override;

    using MakeRoot = std::function<std::shared_ptr<common::content::BrivaneCommonContentMovie>()>;
    using MakeObserver =
        std::function<std::shared_ptr<GameObserver>(online::mvc::client::interfaces::logic::ILogicFactory*)>;

    // Opens the game on the running server, installs the game's clock, makes the root and starts
    // it; the observer hears the actions (and the interface's enabling). Fails with the reason.
    ::testing::AssertionResult startGame(double contentId, const MakeRoot& makeRoot,
                                         const MakeObserver& makeObserver,
                                         const std::vector<std::string>& observed);

    // Turns the loop until the condition holds: the network's completions as they come, and
    // game time a frame further each turn. False after a real-time cap.
    bool runUntil(const std::function<bool()>& condition);
    common::logic::BrivaneGameStateLogic& state() const;
    common::logic::BrivaneGambleLogic& gamble() const;
    bool atIdle() const;
    bool offered() const;
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
    // Milliseconds of game time since the action last came.
    double since(const std::string& actionId);
    // What the screen shows, against its golden picture.
    void expectScreen(const std::string& name);

    platform::loop::ManualScheduler& scheduler() { return clock->scheduler; }

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<GameObserver> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath;
};

} // namespace e2e
