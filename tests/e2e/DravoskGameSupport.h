#pragma once

// A Dravosk game played against the devserver executable: its root made by the host's table as the
// start menu's choice makes it, started on the game connection with the control panel, the gamble
// and the game view, and played round after round on a clock of its own that runs ahead of real
// time.

#include "client/GuiServicesDouble.h"
#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/actions/BrivaneActionCreator.h"
#include "common/logic/BrivaneGambleLogic.h"
#include "common/logic/BrivaneGameStateLogic.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "content/init/GameRootClasses.h"
#include "dravosklib/action/ActionCreator.h"
#include "e2e/DevServerFixture.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "online/mvc/client/ContentStart.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/ClassSlots.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "online/mvc/client/logic/LogicFactoryC.h"
#include "online/mvc/client/views/ViewsFactory.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>

namespace e2e::dravosk {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using D = dravosklib::action::ActionCreator;

inline constexpr int ROUNDS = 30;
// Milliseconds of game time per turn of the loop.
inline constexpr double STEP = 1000.0 / 60;

inline long cents(double amount) {
    return std::lround(amount * 100);
}

// Takes part in dispatch beside the game's logics and notes what the game does.
class Observer : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "DravoskGameTest.Observer";
    static const std::vector<std::string>& actions() {
        static const std::vector<std::string> ids = {C::ENABLE_INTERFACE_ACTION,
                                                     C::DISABLE_INTERFACE_ACTION,
                                                     A::WINLINE_ANIMATION_ACTION,
                                                     D::WIN_X2,
                                                     D::FREE_GAMES_WON,
                                                     D::SCATTER_WIN_X2,
                                                     D::ENTER_FREE_GAME,
                                                     D::LEAVE_LAST_FREE_GAME,
                                                     D::UPDATE_STATE,
                                                     A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION};
        return ids;
    }

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        if (actionId == C::ENABLE_INTERFACE_ACTION) {
            enabled = true;
        } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
            enabled = false;
        }
        ++seen[actionId];
    }

    bool enabled = false;
    std::map<std::string, int> seen;
};

// The game's own clock, installed once the host's connections are open on the real one, so
// that the game's frames, tweens and timers run on it and the connections keep real time.
struct GameClock {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
};

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

class DravoskGameTest : public e2e::DevServerFixture {
protected:
    DravoskGameTest() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
    ~DravoskGameTest() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
        stage->removeChildren();
        clock.reset();
    }

    // Turns the loop until the condition holds: the network's completions as they come, and
    // game time a frame further each turn. False after a real-time cap.
    bool runUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            if (context().stopped()) {
                context().restart();
            }
            context().run_one_for(std::chrono::microseconds(500));
            clock->scheduler.advance(STEP);
        }
        return true;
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

    // Opens the game of the content id with the server started with the switches, starts the root
    // that the host's table makes for the class name, and comes to idle with the server's balance.
    void start(const std::vector<std::string>& switches, double contentId, const std::string& className) {
        ASSERT_TRUE(startServer(switches));
        auto& host = newDriver();
        e2e::GameChoice choice;
        choice.contentId = contentId;
        choice.configuredContentId = contentId;
        ASSERT_TRUE(host.openGame(choice)) << host.failure();
        _host = &host;

        clock = std::make_unique<GameClock>();
        client::localization::LocalizationService2::provideToServiceFactories();
        client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
        root = content::init::GameRootClasses::create(className);
        ASSERT_NE(root, nullptr);
        stage->addChild(root);
        started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                         std::make_shared<EnglishGui>(), nullptr, root);
        ASSERT_TRUE(started.factories.logicFactory);
        observer = std::make_shared<Observer>(started.factories.logicFactory.get());
        started.factories.logicFactory->defineExternalLogic(Observer::ID, observer);
        for (const auto& action : Observer::actions()) {
            started.factories.logicFactory->defineExternalLogicAction(action, Observer::ID);
        }
        ASSERT_TRUE(runUntil([&] { return atIdle(); })) << "the game did not come to idle";
        const auto server = host.credits();
        ASSERT_TRUE(server) << host.failure();
        EXPECT_EQ(cents(state().reportedMoney()), cents(*server));
    }
    // The rounds, every win collected, the balance compared with the server's after each.
    void playRounds(int rounds) {
        for (int round = 1; round <= rounds; ++round) {
            const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
            invoke(A::START);
            const bool done = runUntil([&] {
                if (offered()) {
                    invoke(A::GAMBLE_COLLECT);
                }
                return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
            });
            ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
            const auto server = _host->credits();
            ASSERT_TRUE(server) << "round " << round << ": " << _host->failure();
            EXPECT_EQ(cents(state().CurrentMoney()), cents(*server)) << "round " << round;
        }
    }

    content::init::GameRootClasses::Root root;
    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<Observer> observer;
    online::mvc::client::ContentStart started;

private:
    e2e::HostDriver* _host = nullptr;
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
};

} // namespace e2e::dravosk
