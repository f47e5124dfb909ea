#pragma once

// A slot game played end to end against the devserver executable: the game's root, made as the
// host makes it, started on the game connection with the control panel, the gamble and the game
// view, and played round after round on a clock of its own that runs ahead of real time.

#include "client/GuiServicesDouble.h"
#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/actions/BrivaneActionCreator.h"
#include "common/content/BrivaneCommonContentMovie.h"
#include "common/logic/BrivaneGambleLogic.h"
#include "common/logic/BrivaneGameStateLogic.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "e2e/DevServerFixture.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "online/mvc/client/ContentStart.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/ClassSlots.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "online/mvc/client/logic/LogicFactoryC.h"
#include "online/mvc/client/views/ViewsFactory.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Stage.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <gtest/gtest.h>

#include <chrono>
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

// Takes part in dispatch beside the game's logics and notes what the game does.
class GameObserver : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "GamePlayFixture.Observer";

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        using C = games::common::mvc::actions::CommonActionsCreator;
        if (actionId == C::ENABLE_INTERFACE_ACTION) {
            enabled = true;
        } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
            enabled = false;
        }
        ++seen[actionId];
        lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
        lastModel[actionId] = model;
    }

    bool enabled = false;
    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;
    std::map<std::string, platform::ObjectPtr> lastModel;
};

// The game's own clock, installed once the host's connections are open on the real one, so
// that the game's frames, tweens and timers run on it and the connections keep real time; and
// its own random source, which picks the reels' first positions, so that a spin passes the
// same symbols in every run.
struct GameClock {
    explicit GameClock(std::uint64_t seed) : random{seed} {}

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::random::SeededRandom random;
    platform::random::CurrentRandom currentRandom{random};
};

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

class GamePlayFixture : public DevServerFixture {
protected:
    // Milliseconds of game time per turn of the loop.
    static constexpr double STEP = 1000.0 / 60;

    GamePlayFixture() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
    ~GamePlayFixture() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
        stage->removeChildren();
        clock.reset();
    }

    // Opens the game of that content id on the running server, starts the root made by the
    // constructor on it with the observer listening to the actions, and waits for idle; a
    // failure is reported and leaves started empty.
    void
    startGame(double contentId,
              const std::function<std::shared_ptr<common::content::BrivaneCommonContentMovie>()>& construct,
              const std::vector<std::string>& observed) {
        auto& host = newDriver();
        GameChoice choice;
        choice.contentId = contentId;
        choice.configuredContentId = contentId;
        ASSERT_TRUE(host.openGame(choice)) << host.failure();
        clock = std::make_unique<GameClock>(randomSeed);
        client::localization::LocalizationService2::provideToServiceFactories();
        client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
        auto root = construct();
        stage->addChild(root);
        started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                         std::make_shared<EnglishGui>(), nullptr, root);
        ASSERT_TRUE(started.factories.logicFactory);
        observer = std::make_shared<GameObserver>(started.factories.logicFactory.get());
        started.factories.logicFactory->defineExternalLogic(GameObserver::ID, observer);
        using C = games::common::mvc::actions::CommonActionsCreator;
        using A = common::actions::BrivaneActionCreator;
        for (const std::string& action : {C::ENABLE_INTERFACE_ACTION, C::DISABLE_INTERFACE_ACTION,
                                          A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION}) {
            started.factories.logicFactory->defineExternalLogicAction(action, GameObserver::ID);
        }
        for (const auto& action : observed) {
            started.factories.logicFactory->defineExternalLogicAction(action, GameObserver::ID);
        }
        ASSERT_TRUE(runUntil([&] { return atIdle(); })) << "the game did not come to idle";
    }

    // Turns the loop until the condition holds: the network's completions as they come, and game
    // time `step` further each turn (a step of 0 keeps the game's clock still and runs only what
    // falls due now). False after giveUpAfter of real time.
    bool runUntil(const std::function<bool()>& condition, double step = STEP) {
        const auto giveUp = std::chrono::steady_clock::now() + giveUpAfter;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            if (context().stopped()) {
                context().restart();
            }
            context().run_one_for(std::chrono::microseconds(500));
            scheduler().advance(step);
        }
        return true;
    }
    // Moves game time on frame by frame, with nothing from the network in between.
    void play(double ms) {
        for (double played = 0; played + STEP / 2 < ms; played += STEP) {
            scheduler().advance(STEP);
        }
    }
    // Starts a round and plays it until its win is accounted and the game is idle again; the
    // gamble offer, when it comes, is handed to onOffer (collected without one), and every turn
    // of the loop to onTurn. False when the round did not end.
    bool playRound(const std::function<void()>& onOffer = {}, const std::function<void()>& onTurn = {}) {
        return finishRound(startRound(), onOffer, onTurn);
    }
    // The two halves of playRound, for a test that looks at the round in between: startRound
    // gives the count of accounted wins that finishRound waits to see passed.
    int startRound() {
        using A = common::actions::BrivaneActionCreator;
        const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
        invoke(A::START);
        return accounted;
    }
    bool finishRound(int accounted, const std::function<void()>& onOffer = {},
                     const std::function<void()>& onTurn = {}) {
        using A = common::actions::BrivaneActionCreator;
        return runUntil([&] {
            if (offered()) {
                if (onOffer) {
                    onOffer();
                } else {
                    invoke(A::GAMBLE_COLLECT);
                }
            }
            if (onTurn) {
                onTurn();
            }
            return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
        });
    }
    common::logic::BrivaneGameStateLogic& state() const {
        return dynamic_cast<common::logic::BrivaneGameStateLogic&>(
            *started.factories.logicFactory->getLogicInstance(
                common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID));
    }
    common::logic::BrivaneGambleLogic& gamble() const {
        return dynamic_cast<common::logic::BrivaneGambleLogic&>(
            *started.factories.logicFactory->getLogicInstance(
                common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID));
    }
    bool atIdle() const {
        return observer->enabled &&
               state().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
    }
    bool offered() const { return gamble().state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER; }
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr) {
        started.factories.actionsFactory->invokeAction(actionId, model);
    }
    // What the screen shows, against its golden picture.
    void expectScreen(const std::string& name) {
        const auto picture = platform::display::StageSnapshot::capture(*stage);
        EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
    }

    platform::loop::ManualScheduler& scheduler() { return clock->scheduler; }

    std::chrono::seconds giveUpAfter{60};
    std::uint64_t randomSeed = 1;
    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<GameObserver> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
};

} // namespace e2e
