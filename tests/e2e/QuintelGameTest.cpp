// Quintel played end to end against the devserver executable: the game's root, made as the host
// makes it, started on the game connection with the control panel, the gamble and the game view,
// and played round after round on a clock of its own that runs ahead of real time.

#include "client/GuiServicesDouble.h"
#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/actions/BrivaneActionCreator.h"
#include "common/logic/BrivaneGambleLogic.h"
#include "common/logic/BrivaneGameStateLogic.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "common/models/GambleKey.h"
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
#include "quintel/GameArt.h"
#include "quintel/Quintel.h"
#include "quintellib/ActionCreator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>

namespace {

using common::actions::BrivaneActionCreator;
using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using Q = quintellib::ActionCreator;

constexpr double QUINTEL = 9;
constexpr int ROUNDS = 50;
// Milliseconds of game time per turn of the loop.
constexpr double STEP = 1000.0 / 60;
// Game time from the first spin's start to its picture: every reel at full speed, none stopping.
constexpr double REELS_SPINNING_AT = 600;

long cents(double amount) {
    return std::lround(amount * 100);
}

// Takes part in dispatch beside the game's logics and notes what the game does.
class Observer : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "QuintelGameTest.Observer";
    static const std::vector<std::string>& actions() {
        static const std::vector<std::string> ids = {C::ENABLE_INTERFACE_ACTION,
                                                     C::DISABLE_INTERFACE_ACTION,
                                                     A::WINLINE_ANIMATION_ACTION,
                                                     A::START_GAMBLE_ACTION,
                                                     Q::WIN_X2,
                                                     Q::ENTER_FREE_GAME,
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
        lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    }

    bool enabled = false;
    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;
};

// The game's own clock, installed once the host's connections are open on the real one, so
// that the game's frames, tweens and timers run on it and the connections keep real time; and
// its own random source, which picks the reels' first positions, so that a spin passes the
// same symbols in every run.
struct GameClock {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::random::SeededRandom random{1};
    platform::random::CurrentRandom currentRandom{random};
};

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

class QuintelGameTest : public e2e::DevServerFixture {
protected:
    QuintelGameTest() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        quintel::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
        quintel::GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
    }
    ~QuintelGameTest() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
        stage->removeChildren();
        clock.reset();
    }

    // Turns the loop until the condition holds: the network's completions as they come, and game
    // time `step` further each turn (a step of 0 keeps the game's clock still and runs only what
    // falls due now). False after a real-time cap.
    bool runUntil(const std::function<bool()>& condition, double step = STEP) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<Observer> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
};

// Fifty rounds with free games forced onto the bonus line: each win is gambled once on red the
// first time and collected every other time; the balance follows the server's after each round.
// The screen is compared at a line win and at the first gamble offer, which are timed from
// the game's own clock, and with the reels spinning in the first round: the game's clock stands
// still until the server's answer is in, so the reels have turned as far in every run.
TEST_F(QuintelGameTest, FiftySeededRoundsWithFreeGamesADoublingAGambleAndCollectsKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "freegames"}));
    auto& host = newDriver();
    e2e::GameChoice choice;
    choice.contentId = QUINTEL;
    choice.configuredContentId = QUINTEL;
    ASSERT_TRUE(host.openGame(choice)) << host.failure();

    clock = std::make_unique<GameClock>();
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    auto root = quintel::Quintel::create();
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
    auto server = host.credits();
    ASSERT_TRUE(server) << host.failure();
    EXPECT_EQ(cents(state().reportedMoney()), cents(*server));

    bool gambled = false;
    bool collected = false;
    bool lineShot = false;
    std::optional<double> offerSeen;
    for (int round = 1; round <= ROUNDS; ++round) {
        const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
        invoke(A::START);
        if (round == 1) {
            ASSERT_TRUE(runUntil(
                [&] {
                    return state().GameState() ==
                           games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED;
                },
                0))
                << "the first wager was not answered";
            play(REELS_SPINNING_AT);
            expectScreen("quintel_e2e_reels_spinning");
        }
        const bool done = runUntil([&] {
            if (offered()) {
                if (!gambled) {
                    // The first offer is looked at once its lights and the replay behind it run.
                    if (!offerSeen) {
                        offerSeen = scheduler().now();
                    } else if (scheduler().now() - *offerSeen >= 500) {
                        gambled = true;
                        expectScreen("quintel_e2e_gamble_offer");
                        invoke(A::GAMBLE_PLAY_RED_BLACK,
                               std::make_shared<platform::Number>(common::models::GambleKey::RED));
                    }
                } else {
                    collected = true;
                    invoke(A::GAMBLE_COLLECT);
                }
            }
            if (!lineShot && observer->seen[A::WINLINE_ANIMATION_ACTION] > 0 &&
                scheduler().now() - observer->lastAt[A::WINLINE_ANIMATION_ACTION] >= 500) {
                lineShot = true;
                expectScreen("quintel_e2e_line_win");
            }
            return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        server = host.credits();
        ASSERT_TRUE(server) << "round " << round << ": " << host.failure();
        EXPECT_EQ(cents(state().CurrentMoney()), cents(*server)) << "round " << round;
    }
    EXPECT_GT(observer->seen[Q::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[Q::WIN_X2], 0) << "a doubling was shown";
    EXPECT_TRUE(gambled);
    EXPECT_TRUE(collected);
}

} // namespace
