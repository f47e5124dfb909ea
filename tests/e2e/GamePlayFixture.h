#pragma once

// A slot game played end to end against the devserver executable: the game's root, made as the
// host makes it, started on the game connection with the control panel, the gamble and the game
// view, and played round after round on a clock of its own that runs ahead of real time.

#include "e2e/DevServerFixture.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

inline long cents(double amount) {
    return std::lround(amount * 100);
}

// Takes part in dispatch beside the game's logics and notes what the game does: how often each
// action came, and when (on the game's clock) and with what model it last came.
class GameObserver : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "GamePlayFixture.Observer";

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override;

    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;
    std::map<std::string, platform::ObjectPtr> lastModel;

protected:
    // Every action heard, after it was noted; for what a game's test notes besides.
    virtual void heard(const std::string&, const platform::ObjectPtr&) {}
};

// The game's own clock, installed once the host's connections are open on the real one, so
// that the game's frames, tweens and timers run on it and the connections keep real time; and
// its own random source, which picks the reels' first positions, so that a spin passes the
// same symbols in every run.
struct GameClock {
    GameClock(double framesPerSecond, std::uint64_t seed) : random(seed) {
        scheduler.setFrameRate(framesPerSecond);
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::random::SeededRandom random;
    platform::random::CurrentRandom currentRandom{random};
};

class GamePlayFixture : public DevServerFixture {
protected:
    // Milliseconds of game time per turn of the loop.
    static constexpr double STEP = 1000.0 / 60;

    using MakeRoot = std::function<std::shared_ptr<common::content::BrivaneCommonContentMovie>()>;
    using MakeObserver =
        std::function<std::shared_ptr<GameObserver>(online::mvc::client::interfaces::logic::ILogicFactory*)>;

    GamePlayFixture();
    ~GamePlayFixture() override;

    // A script for the devserver's --script, one dealt game a line, in the test's temporary folder.
    static std::string writeScript(const std::string& name, const std::vector<std::string>& lines);
    // Opens the game of that content id on the running server, installs the game's clock, starts
    // the root made by makeRoot on it with the observer (a plain GameObserver without makeObserver)
    // hearing the observed actions, the interface's enabling and the accounted wins, and waits for
    // idle; a failure is fatal and leaves started empty.
    void startGame(double contentId, const MakeRoot& makeRoot, const std::vector<std::string>& observed,
                   const MakeObserver& makeObserver = {});

    // Turns the loop until the condition holds: the network's completions as they come, and game
    // time `step` further each turn (a step of 0 keeps the game's clock still and runs only what
    // falls due now). False after a real-time cap.
    bool runUntil(const std::function<bool()>& condition, double step = STEP);
    // Moves game time on frame by frame, with nothing from the network in between.
    void play(double ms);
    // Starts a round and plays it until its win is accounted and the game is idle again; the
    // gamble offer, when it comes, is handed to onOffer (collected without one), and every turn
    // of the loop to onTurn. False when the round did not end.
    bool playRound(const std::function<void()>& onOffer = {}, const std::function<void()>& onTurn = {});
    // The two halves of playRound, for a test that looks at the round in between: startRound
    // gives the count of accounted wins that finishRound waits to see passed.
    int startRound();
    bool finishRound(int accounted, const std::function<void()>& onOffer = {},
                     const std::function<void()>& onTurn = {});

    common::logic::BrivaneGameStateLogic& state() const;
    common::logic::BrivaneGambleLogic& gamble() const;
    bool atIdle() const;
    bool offered() const;
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
    // The money the game shows against the balance the server holds; `when` names the moment.
    void expectServersBalance(double money, const std::string& when);
    // Milliseconds of game time since the action last came.
    double since(const std::string& actionId);
    // The first display object of that class below the stage; none without one.
    platform::display::DisplayObjectPtr find(const std::string& className) const;
    // What the screen shows, against its golden picture.
    void expectScreen(const std::string& name);

    platform::loop::ManualScheduler& scheduler() { return clock->scheduler; }

    // The game clock's frame rate and random seed, for a test to choose before startGame.
    double framesPerSecond = platform::loop::Scheduler::DEFAULT_FRAME_RATE;
    std::uint64_t seed = 1;

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<GameObserver> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath;
};

} // namespace e2e
