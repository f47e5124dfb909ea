// Halvane played end to end against the devserver executable: the game's root, made from the
// host's table by its class name, started on the game connection with the vertical panel, the
// gamble and the game view, and played round after round on a clock of its own that runs ahead of
// real time. The first round is dealt from a script, with a scatter win and a whole joker round.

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
#include "e2e/DevServerFixture.h"
#include "e2e/HostAppSupport.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "halvane/Halvane.h"
#include "halvanelib/ActionCreator.h"
#include "halvanelib/JokerRoundStep.h"
#include "online/mvc/client/ContentStart.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/ClassSlots.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "online/mvc/client/logic/LogicFactoryC.h"
#include "online/mvc/client/views/ViewsFactory.h"
#include "params/MobileParameter.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Stage.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/tween/CurrentTweenEngine.h"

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
using H = halvanelib::ActionCreator;

constexpr double HALVANE = 6;
constexpr int ROUNDS = 30;
// Milliseconds of game time per turn of the loop.
constexpr double STEP = 1000.0 / 60;
// Reels 1, 2 and 5 stop with a scatter in their top row: a scatter win of three; the joker
// walks its whole path.
constexpr const char* SCRIPT = "stops=10,12,0,0,0 joker=14\n";

long cents(double amount) {
    return std::lround(amount * 100);
}

// Takes part in dispatch beside the game's logics and notes what the game does.
class Observer : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "HalvaneGameTest.Observer";
    static const std::vector<std::string>& actions() {
        static const std::vector<std::string> ids = {C::ENABLE_INTERFACE_ACTION,
                                                     C::DISABLE_INTERFACE_ACTION,
                                                     H::WIN_SCATTER,
                                                     H::JOKER_ROUND_OCCURED,
                                                     H::JOKER_ROUND_STEP,
                                                     H::JOKER_ROUND_FINISHED,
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
        } else if (auto step = std::dynamic_pointer_cast<halvanelib::JokerRoundStep>(model)) {
            lastPosition = step->jokerPositionId();
        }
        ++seen[actionId];
        lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    }

    bool enabled = false;
    std::int32_t lastPosition = -1;
    std::map<std::string, int> seen;
    std::map<std::string, double> lastAt;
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

class HalvaneGameTest : public e2e::DevServerFixture {
protected:
    HalvaneGameTest() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        params::MobileParameter::GAME_CLASS_Name = "Halvane";
        std::ofstream(_script) << SCRIPT;
    }
    ~HalvaneGameTest() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
        params::MobileParameter::GAME_CLASS_Name = _className;
        stage->removeChildren();
        clock.reset();
        std::filesystem::remove(_script);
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
    double since(const std::string& actionId) { return scheduler().now() - observer->lastAt[actionId]; }
    // What the screen shows, against its golden picture.
    void expectScreen(const std::string& name) {
        const auto picture = platform::display::StageSnapshot::capture(*stage);
        EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
    }

    platform::loop::ManualScheduler& scheduler() { return clock->scheduler; }
    const std::string& script() const { return _script; }

    std::unique_ptr<GameClock> clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<Observer> observer;
    online::mvc::client::ContentStart started;

private:
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
    std::string _script =
        (std::filesystem::temp_directory_path() / ("halvane_e2e_" + std::to_string(::getpid()) + ".script"))
            .string();
};

// Thirty rounds, every gamble offer collected; the balance follows the server's after each. The
// screen is compared at the joker's sixth move and at the total-win dialog, both timed from the
// game's own clock while the reels rest on the script's stops.
TEST_F(HalvaneGameTest, ThirtySeededRoundsWithAJokerRoundAndAScatterWinKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--script", script()}));
    auto& host = newDriver();
    e2e::GameChoice choice;
    choice.contentId = HALVANE;
    choice.configuredContentId = HALVANE;
    ASSERT_TRUE(host.openGame(choice)) << host.failure();

    clock = std::make_unique<GameClock>();
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    auto root = content::init::GameRootClasses::create("Halvane");
    ASSERT_TRUE(root) << "the host's table makes the game";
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

    bool stepShot = false;
    bool dialogShot = false;
    int collected = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
        invoke(A::START);
        const bool done = runUntil([&] {
            if (offered()) {
                ++collected;
                invoke(A::GAMBLE_COLLECT);
            }
            if (!stepShot && observer->lastPosition == 5 && since(H::JOKER_ROUND_STEP) >= 850) {
                stepShot = true;
                expectScreen("halvane_e2e_joker_step");
            }
            if (!dialogShot && observer->seen[H::JOKER_ROUND_FINISHED] > 0 &&
                since(H::JOKER_ROUND_FINISHED) >= 1400) {
                dialogShot = true;
                expectScreen("halvane_e2e_total_win");
            }
            return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        server = host.credits();
        ASSERT_TRUE(server) << "round " << round << ": " << host.failure();
        EXPECT_EQ(cents(state().CurrentMoney()), cents(*server)) << "round " << round;
    }
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_OCCURED], 1);
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_STEP], 14) << "the whole path was walked";
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_FINISHED], 1);
    EXPECT_GE(observer->seen[H::WIN_SCATTER], 1);
    EXPECT_TRUE(stepShot);
    EXPECT_TRUE(dialogShot);
    EXPECT_GT(collected, 0);
}

// The start menu's fun play of Halvane: the host creates the game by its class name from its table
// and shows it, turned, with its dialogs turned too.
class HalvaneHostStartTest : public e2e::DevServerFixture {
protected:
    ~HalvaneHostStartTest() override { params::MobileParameter::GAME_CLASS_Name = _className; }

private:
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
};

TEST_F(HalvaneHostStartTest, FunPlayThroughTheHostShowsTheTurnedGame) {
    ASSERT_TRUE(startServer({}));
    e2e::HostApp app({endpoints.host, endpoints.socketPort, endpoints.httpPort}, {"Halvane", "6"});
    app.start();
    ASSERT_TRUE(platform::net::test::runUntil(context(), [&] { return app.shown() || app.failed(); }));
    ASSERT_TRUE(app.shown()) << "the start ended on the fatal-error form";
    EXPECT_TRUE(std::dynamic_pointer_cast<halvane::Halvane>(
        client::settings::VariableHolder::getInstance().currentContent()));
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), halvane::Halvane::DIALOG_ROTATION);
}

} // namespace
