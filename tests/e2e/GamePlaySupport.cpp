/*
 * Starts a game's content over a dev server connection and steps it on a manually driven clock, so
 * that a test can play rounds faster than real time. startGame opens the connection, installs the
 * clock, makes the root and registers the observer; from then on runUntil turns the network loop
 * and the game clock together while the test's condition looks at the logics and the observer's
 * notes. The accessors, atIdle, since and invoke therefore need a successful startGame first. The
 * destructor puts back the content path and resets the class slots for the next test.
 */
#include "e2e/GamePlaySupport.h"

#include "client/GuiServicesDouble.h"
#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/ClassSlots.h"
#include "online/mvc/client/logic/LogicFactoryC.h"
#include "online/mvc/client/views/ViewsFactory.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/CurrentScheduler.h"

#include <chrono>

namespace e2e {

namespace {

using C = games::common::mvc::actions::CommonActionsCreator;

// Milliseconds of game time per turn of the loop.
constexpr double STEP = 1000.0 / 60;

// Handed to ContentStart::run as the gui services, which pins the language whatever the double
// would answer by itself.
class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

} // namespace

void GameObserver::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == C::ENABLE_INTERFACE_ACTION) {
        enabled = true;
    } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
        enabled = false;
    }
    // Count and time are written before heard() runs, so an override already finds this occurrence
    // in seen and lastAt.
    ++seen[actionId];
    lastAt[actionId] = platform::loop::CurrentScheduler::get().now();
    heard(actionId, model);
}

GamePlayFixture::GamePlayFixture()
    : _basePath(client::settings::VariableHolder::getInstance().BaseContentPath()) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
}

GamePlayFixture::~GamePlayFixture() {
    // A startGame that failed early leaves the factories empty, and then there is nothing to
    // destroy.
    if (started.factories.logicFactory) {
        started.factories.logicFactory->destroy();
        started.factories.viewsFactory->destroy();
    }
    // The slots and the content path are shared by the whole process and would otherwise carry
    // over into the next test.
    online::mvc::client::interfaces::ClassSlots::resetAll();
    client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
    stage->removeChildren();
    // The clock goes after the factories and the stage's children, which may still use its
    // scheduler and tween engine while they are torn down.
    clock.reset();
}

::testing::AssertionResult GamePlayFixture::startGame(double contentId, const MakeRoot& makeRoot,
                                                      const MakeObserver& makeObserver,
                                                      const std::vector<std::string>& observed) {
    auto& host = newDriver();
    GameChoice choice;
    choice.contentId = contentId;
    choice.configuredContentId = contentId;
    if (!host.openGame(choice)) {
        return ::testing::AssertionFailure() << host.failure();
    }
    clock = std::make_unique<GameClock>();
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    const auto root = makeRoot();
    if (!root) {
        return ::testing::AssertionFailure() << "no root was made";
    }
    stage->addChild(root);
    started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                     std::make_shared<EnglishGui>(), nullptr, root);
    if (!started.factories.logicFactory) {
        return ::testing::AssertionFailure() << "the content did not start";
    }
    // The observer is built on the logic factory that run() has just returned, so actions invoked
    // during the start itself are not counted.
    observer = makeObserver(started.factories.logicFactory.get());
    started.factories.logicFactory->defineExternalLogic(GameObserver::ID, observer);
    // atIdle depends on these two, so they are registered for each game and a test lists only its
    // further actions.
    for (const std::string& action : {C::ENABLE_INTERFACE_ACTION, C::DISABLE_INTERFACE_ACTION}) {
        started.factories.logicFactory->defineExternalLogicAction(action, GameObserver::ID);
    }
    for (const auto& action : observed) {
        started.factories.logicFactory->defineExternalLogicAction(action, GameObserver::ID);
    }
    return ::testing::AssertionSuccess();
}

// A turn runs at most one network handler, waiting up to 0.5 ms of real time for it, then moves
// the game on by about 16.7 ms; at 30 frames a second a frame falls due about every second turn.
// The condition is tested before the deadline, so one that already holds costs no turn.
bool GamePlayFixture::runUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        // An io_context that has run out of work stays stopped, and run_one_for would return at
        // once without running handlers posted later.
        if (context().stopped()) {
            context().restart();
        }
        context().run_one_for(std::chrono::microseconds(500));
        scheduler().advance(STEP);
    }
    return true;
}

// The cast is to a reference, so a logic of another type throws std::bad_cast rather than yielding
// null.
common::logic::BrivaneGameStateLogic& GamePlayFixture::state() const {
    return dynamic_cast<common::logic::BrivaneGameStateLogic&>(
        *started.factories.logicFactory->getLogicInstance(
            common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID));
}

common::logic::BrivaneGambleLogic& GamePlayFixture::gamble() const {
    return dynamic_cast<common::logic::BrivaneGambleLogic&>(*started.factories.logicFactory->getLogicInstance(
        common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID));
}

// The flag comes from the observed actions and the state from the logic; both must agree before
// the game counts as idle.
bool GamePlayFixture::atIdle() const {
    return observer->enabled &&
           state().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
}

bool GamePlayFixture::offered() const {
    return gamble().state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER;
}

void GamePlayFixture::invoke(const std::string& actionId, const platform::ObjectPtr& model) {
    started.factories.actionsFactory->invokeAction(actionId, model);
}

// With the clock at 5000 and the action last heard at 4150 this gives 850. For an action never
// heard, operator[] inserts 0 and the result is the clock's whole time, so a caller that needs a
// real occurrence checks seen first.
double GamePlayFixture::since(const std::string& actionId) {
    return scheduler().now() - observer->lastAt[actionId];
}

// A mismatch is a non-fatal failure, so the test plays on and can still compare later pictures.
void GamePlayFixture::expectScreen(const std::string& name) {
    const auto picture = platform::display::StageSnapshot::capture(*stage);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
}

} // namespace e2e
