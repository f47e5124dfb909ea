/*
 * Starts a game's content on a live connection and drives it by hand, turning the asio context for
 * the network and the manual scheduler for game time. The helpers for playing and checking go
 * through clock, observer and started, so startGame() has to succeed before they are used. A
 * round's progress is read from two sources: the actions the observer counted and the states that
 * the game state and gamble logics report. The base content path and the class slots are global,
 * so the destructor restores the one and resets the other for the next test.
 */
#include "e2e/GamePlayFixture.h"

#include "foundation/client/settings/VariableHolder.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/localization/LocalizationService2.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/StageSnapshot.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace e2e {

namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;

// Pins the language, so the texts on screen do not depend on the double's own default.
class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

// Searches depth first: a child is compared before its own children, and its whole subtree before
// the next sibling. The parent itself is not compared.
platform::display::DisplayObjectPtr findBelow(const platform::display::DisplayObjectContainer& parent,
                                              const std::string& className) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        const auto child = parent.getChildAt(i);
        if (child->className() == className) {
            return child;
        }
        if (const auto container =
                std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
            if (auto found = findBelow(*container, className)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// The base path is saved here because startGame() overwrites it.
GamePlayFixture::GamePlayFixture()
    : _basePath(client::settings::VariableHolder::getInstance().BaseContentPath()) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
}

GamePlayFixture::~GamePlayFixture() {
    // Empty when startGame() failed before the content ran; there is nothing to destroy then.
    if (started.factories.logicFactory) {
        started.factories.logicFactory->destroy();
        started.factories.viewsFactory->destroy();
    }
    online::mvc::client::interfaces::ClassSlots::resetAll();
    client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
    stage->removeChildren();
    // Comes last, so the teardown above still runs with the game's own scheduler installed.
    clock.reset();
}

// Overwrites a script of the same name. The stream closes on return, so the lines are on disk
// before the caller uses the path.
std::string GamePlayFixture::writeScript(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::ofstream file(path);
    for (const auto& line : lines) {
        file << line << "\n";
    }
    return path;
}

void GamePlayFixture::startGame(double contentId, const MakeRoot& makeRoot,
                                const std::vector<std::string>& observed, const MakeObserver& makeObserver) {
    auto& host = newDriver();
    GameChoice choice;
    choice.contentId = contentId;
    choice.configuredContentId = contentId;
    // A failed ASSERT leaves only this function, so the calling test has to check for a fatal
    // failure before it plays on.
    ASSERT_TRUE(host.openGame(choice)) << host.failure();
    clock = std::make_unique<GameClock>(framesPerSecond, seed);
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    // Made only now, with the game's clock, random source and base path in place, so the root
    // already finds them while it is built.
    const auto root = makeRoot();
    ASSERT_TRUE(root) << "no root was made";
    stage->addChild(root);
    started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                     std::make_shared<EnglishGui>(), nullptr, root);
    ASSERT_TRUE(started.factories.logicFactory) << "the content did not start";
    auto* logics = started.factories.logicFactory.get();
    observer = makeObserver ? makeObserver(logics) : std::make_shared<GameObserver>(logics);
    logics->defineExternalLogic(GameObserver::ID, observer);
    // Observed in every game: finishRound() counts the accounted wins and would never see a round
    // end without them.
    for (const std::string& action :
         {C::ENABLE_INTERFACE_ACTION, C::DISABLE_INTERFACE_ACTION, A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION}) {
        logics->defineExternalLogicAction(action, GameObserver::ID);
    }
    for (const auto& action : observed) {
        logics->defineExternalLogicAction(action, GameObserver::ID);
    }
    ASSERT_TRUE(runUntil([&] { return atIdle(); })) << "the game did not come to idle";
}

bool GamePlayFixture::runUntil(const std::function<bool()>& condition, double step) {
    // Measured on the real clock, since game time runs ahead and stands still with a step of 0.
    // The condition is tested before the first turn, so one that already holds costs no time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        // A context that ran out of work stays stopped and would run no further handlers until
        // restarted.
        if (context().stopped()) {
            context().restart();
        }
        // Waits at most 0.5 ms for one handler. With the default step of about 16.7 ms, a turn
        // that waits it out moves game time some 33 times faster than real time, leaving aside the
        // work done in it.
        context().run_one_for(std::chrono::microseconds(500));
        scheduler().advance(step);
    }
    return true;
}

void GamePlayFixture::play(double ms) {
    // Half a step of tolerance rounds to the nearest whole frame and absorbs floating-point drift:
    // 100 ms gives 6 frames, 20 ms gives 1, and 8 ms gives none.
    for (double played = 0; played + STEP / 2 < ms; played += STEP) {
        scheduler().advance(STEP);
    }
}

bool GamePlayFixture::playRound(const std::function<void()>& onOffer, const std::function<void()>& onTurn) {
    return finishRound(startRound(), onOffer, onTurn);
}

int GamePlayFixture::startRound() {
    // Read before the start is invoked, so a win accounted during that call already counts as new.
    // Before the first round the lookup yields 0.
    const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
    invoke(A::START);
    return accounted;
}

bool GamePlayFixture::finishRound(int accounted, const std::function<void()>& onOffer,
                                  const std::function<void()>& onTurn) {
    return runUntil([&] {
        // This runs inside the condition, so onOffer is called on every turn while the offer
        // stands, not once per offer.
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
        // Needs both: the count rises before the game has to be idle again, and idle alone says
        // nothing about this round. With accounted at 3, the wait ends at a count of 4 or more and
        // an idle game.
        return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
    });
}

// The cast is to a reference, so a logic of another type throws std::bad_cast instead of giving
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

bool GamePlayFixture::atIdle() const {
    return state().interfaceEnabled() &&
           state().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
}

bool GamePlayFixture::offered() const {
    return gamble().state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER;
}

void GamePlayFixture::invoke(const std::string& actionId, const platform::ObjectPtr& model) {
    started.factories.actionsFactory->invokeAction(actionId, model);
}

void GamePlayFixture::expectServersBalance(double money, const std::string& when) {
    const auto server = driver->credits();
    ASSERT_TRUE(server) << when << ": " << driver->failure();
    // Compared in whole cents, so 10.1 and 10.1000001 both count as 1010. A mismatch lets the test
    // go on, while a missing server balance ends this check.
    EXPECT_EQ(cents(money), cents(*server)) << when;
}

// For an action that never came, lastAt yields 0 and the result is the clock's whole time.
double GamePlayFixture::since(const std::string& actionId) {
    return scheduler().now() - observer->lastAt[actionId];
}

platform::display::DisplayObjectPtr GamePlayFixture::find(const std::string& className) const {
    return findBelow(*stage, className);
}

// Captures the stage as it stands without moving the clock, so the test has to bring game time to
// the wanted frame first.
void GamePlayFixture::expectScreen(const std::string& name) {
    const auto picture = platform::display::StageSnapshot::capture(*stage);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
}

} // namespace e2e
