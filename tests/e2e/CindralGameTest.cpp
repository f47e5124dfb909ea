// Cindral played end to end against the devserver executable: the game's root, made as the host
// makes it, started in fun play on the game connection with the vertical panel, the gamble and
// the game view, and played round after round on a clock of its own that runs ahead of real
// time; its random picks come from a seeded source.

#include "cindral/Cindral.h"
#include "cindral/symbol/Game.h"
#include "client/GuiServicesDouble.h"
#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/actions/BrivaneActionCreator.h"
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
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "quellorylib/action/ActionCreator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using Q = quellorylib::action::ActionCreator;
using cindral::symbol::Game;

constexpr double CINDRAL = 10;
constexpr int ROUNDS = 30;
// Milliseconds of game time per turn of the loop.
constexpr double STEP = 1000.0 / 60;

long cents(double amount) {
    return std::lround(amount * 100);
}

// Takes part in dispatch beside the game's logics and notes what the game does.
class Observer : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "CindralGameEndToEndTest.Observer";
    static const std::vector<std::string>& actions() {
        static const std::vector<std::string> ids = {C::ENABLE_INTERFACE_ACTION,
                                                     C::DISABLE_INTERFACE_ACTION,
                                                     Q::FREE_GAME_OCCURED,
                                                     Q::FREE_GAMES_WON,
                                                     Q::ENTER_FREE_GAME,
                                                     Q::LEAVE_LAST_FREE_GAME,
                                                     A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION};
        return ids;
    }

    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        if (actionId == C::ENABLE_INTERFACE_ACTION) {
            enabled = true;
        } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
            enabled = false;
        } else if (actionId == Q::LEAVE_LAST_FREE_GAME) {
            if (const auto amount = std::dynamic_pointer_cast<platform::Number>(model)) {
                freeGamesTotal = amount->value();
            }
        }
        ++seen[actionId];
        lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    }

    bool enabled = false;
    double freeGamesTotal = 0;
    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;
};

// The game's own clock and random source, installed once the host's connections are open on
// the real clock, so that the game's frames, tweens and timers run on it and the connections
// keep real time.
struct GameClock {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
};

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

// The game clip somewhere below the object.
std::shared_ptr<Game> findGame(const platform::display::DisplayObjectPtr& object) {
    if (auto game = std::dynamic_pointer_cast<Game>(object)) {
        return game;
    }
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(object)) {
        for (int k = 0; k < container->numChildren(); ++k) {
            if (auto game = findGame(container->getChildAt(k))) {
                return game;
            }
        }
    }
    return nullptr;
}

// The server's deals of the first games: three fires on the first three reels awarding ten
// free games, then ten free games that show no fire (four kings on the lowest line); every later
// game is drawn from the seeded source.
std::string scriptWithAFireAward() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("cindral-e2e-script-" + std::to_string(::getpid()) + ".txt");
    std::ofstream script(path);
    script << "stops=5,11,11,0,0 award=10\n";
    for (int game = 0; game < 10; ++game) {
        script << "stops=0,0,0,0,0\n";
    }
    return path.string();
}

class CindralGameEndToEndTest : public e2e::DevServerFixture {
protected:
    CindralGameEndToEndTest() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
    ~CindralGameEndToEndTest() override {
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
            scheduler().advance(STEP);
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
    void expectScreen(const std::string& name) {
        const auto picture = platform::display::StageSnapshot::capture(*stage);
        EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
    }
    // The burning scatters on the reels, in reel order.
    std::vector<platform::display::DisplayObjectPtr> fires() const {
        std::vector<platform::display::DisplayObjectPtr> found;
        if (const auto game = findGame(stage)) {
            for (int reel = 0; reel < Game::REELS; ++reel) {
                const auto holder = game->holder(Game::reelFreeWin, reel);
                for (int k = 0; k < holder->numChildren(); ++k) {
                    found.push_back(holder->getChildAt(k));
                }
            }
        }
        return found;
    }
    void tap(const platform::display::DisplayObjectPtr& fire) {
        const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(fire);
        ASSERT_TRUE(container);
        const auto button = container->getChildByName("button");
        ASSERT_TRUE(button);
        button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }

    platform::loop::ManualScheduler& scheduler() { return clock->scheduler; }

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<Observer> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
};

// Thirty rounds in fun play, the first with a fire award forced: the player taps a burning scatter, the free
// games are played and their total shown; every win is collected. The balance follows the
// server's after each round. The screen is compared while the fires burn and once the numbers
// are revealed, both timed from the game's own clock.
TEST_F(CindralGameEndToEndTest, ThirtySeededRoundsWithAFirePickItsFreeGamesAndTheTotalKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--script", scriptWithAFireAward()}));
    auto& host = newDriver();
    e2e::GameChoice choice;
    choice.contentId = CINDRAL;
    choice.configuredContentId = CINDRAL;
    ASSERT_TRUE(host.openGame(choice)) << host.failure();

    clock = std::make_unique<GameClock>();
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    auto root = cindral::Cindral::create();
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
    ASSERT_NE(findGame(stage), nullptr);
    auto server = host.credits();
    ASSERT_TRUE(server) << host.failure();
    EXPECT_EQ(cents(state().reportedMoney()), cents(*server));

    int tapped = 0;
    std::optional<double> tappedAt;
    bool revealedShot = false;
    for (int round = 1; round <= ROUNDS; ++round) {
        const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
        invoke(A::START);
        const bool done = runUntil([&] {
            if (offered()) {
                invoke(A::GAMBLE_COLLECT);
            }
            const int picks = observer->seen[Q::FREE_GAME_OCCURED];
            if (picks > tapped && !fires().empty() &&
                scheduler().now() - observer->lastAt[Q::FREE_GAME_OCCURED] >= 800) {
                if (tapped == 0) {
                    expectScreen("cindral_e2e_burning_fires");
                    tappedAt = scheduler().now();
                }
                tap(fires().front());
                tapped = picks;
            }
            if (tappedAt && !revealedShot && scheduler().now() - *tappedAt >= 400) {
                revealedShot = true;
                expectScreen("cindral_e2e_revealed_numbers");
            }
            return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        server = host.credits();
        ASSERT_TRUE(server) << "round " << round << ": " << host.failure();
        EXPECT_EQ(cents(state().CurrentMoney()), cents(*server)) << "round " << round;
    }
    EXPECT_GE(observer->seen[Q::FREE_GAME_OCCURED], 1) << "the forced pick-a-fire";
    EXPECT_EQ(tapped, observer->seen[Q::FREE_GAME_OCCURED]) << "a fire was tapped at every pick";
    EXPECT_TRUE(revealedShot);
    EXPECT_GE(observer->seen[Q::FREE_GAMES_WON], 1);
    EXPECT_GE(observer->seen[Q::ENTER_FREE_GAME], 10) << "the ten free games were played";
    EXPECT_GE(observer->seen[Q::LEAVE_LAST_FREE_GAME], 1);
    EXPECT_GT(observer->freeGamesTotal, 0) << "the total after the last free game";
}

} // namespace
