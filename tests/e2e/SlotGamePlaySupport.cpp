#include "e2e/SlotGamePlaySupport.h"

#include "client/localization/LocalizationService2.h"
#include "client/settings/VariableHolder.h"
#include "common/actions/BrivaneActionCreator.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/ClassSlots.h"
#include "online/mvc/client/logic/LogicFactoryC.h"
#include "online/mvc/client/views/ViewsFactory.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace e2e {

namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;

// Milliseconds of game time per turn of the loop.
constexpr double STEP = 1000.0 / 60;

long cents(double amount) {
    return std::lround(amount * 100);
}

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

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

void PlayObserver::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == C::ENABLE_INTERFACE_ACTION) {
        enabled = true;
    } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
        enabled = false;
    }
    ++seen[actionId];
    lastModel[actionId] = model;
}

SlotGamePlayTest::SlotGamePlayTest()
    : _basePath(client::settings::VariableHolder::getInstance().BaseContentPath()) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
}

SlotGamePlayTest::~SlotGamePlayTest() {
    if (started.factories.logicFactory) {
        started.factories.logicFactory->destroy();
        started.factories.viewsFactory->destroy();
    }
    online::mvc::client::interfaces::ClassSlots::resetAll();
    client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
    stage->removeChildren();
    clock.reset();
}

std::string SlotGamePlayTest::writeScript(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::ofstream file(path);
    for (const auto& line : lines) {
        file << line << "\n";
    }
    return path;
}

bool SlotGamePlayTest::startGame(const std::shared_ptr<common::content::BrivaneCommonContentMovie>& root,
                                 double contentId, const std::vector<std::string>& watched) {
    auto& host = newDriver();
    GameChoice choice;
    choice.contentId = contentId;
    choice.configuredContentId = contentId;
    if (!host.openGame(choice)) {
        ADD_FAILURE() << host.failure();
        return false;
    }
    clock = std::make_unique<GameClock>();
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    stage->addChild(root);
    started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                     std::make_shared<EnglishGui>(), nullptr, root);
    if (!started.factories.logicFactory) {
        ADD_FAILURE() << "the content did not start";
        return false;
    }
    observer = std::make_shared<PlayObserver>(started.factories.logicFactory.get());
    started.factories.logicFactory->defineExternalLogic(PlayObserver::ID, observer);
    std::vector<std::string> actions = {C::ENABLE_INTERFACE_ACTION, C::DISABLE_INTERFACE_ACTION,
                                        A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION};
    actions.insert(actions.end(), watched.begin(), watched.end());
    for (const auto& action : actions) {
        started.factories.logicFactory->defineExternalLogicAction(action, PlayObserver::ID);
    }
    if (!runUntil([&] { return atIdle(); })) {
        ADD_FAILURE() << "the game did not come to idle";
        return false;
    }
    const auto server = host.credits();
    if (!server) {
        ADD_FAILURE() << host.failure();
        return false;
    }
    EXPECT_EQ(cents(state().reportedMoney()), cents(*server));
    return true;
}

bool SlotGamePlayTest::playRound(int round) {
    const int accounted = observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION];
    invoke(A::START);
    bool collecting = false;
    const bool done = runUntil([&] {
        if (gamble().state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER && !collecting) {
            collecting = true;
            ++gambleOffers;
            invoke(A::GAMBLE_COLLECT);
        }
        return observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle();
    });
    if (!done) {
        ADD_FAILURE() << "round " << round << " did not come back to idle";
        return false;
    }
    const auto server = driver->credits();
    if (!server) {
        ADD_FAILURE() << "round " << round << ": " << driver->failure();
        return false;
    }
    EXPECT_EQ(cents(state().CurrentMoney()), cents(*server)) << "round " << round;
    return true;
}

bool SlotGamePlayTest::runUntil(const std::function<bool()>& condition) {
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

common::logic::BrivaneGameStateLogic& SlotGamePlayTest::state() const {
    return dynamic_cast<common::logic::BrivaneGameStateLogic&>(
        *started.factories.logicFactory->getLogicInstance(
            common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID));
}

common::logic::BrivaneGambleLogic& SlotGamePlayTest::gamble() const {
    return dynamic_cast<common::logic::BrivaneGambleLogic&>(*started.factories.logicFactory->getLogicInstance(
        common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID));
}

bool SlotGamePlayTest::atIdle() const {
    return observer->enabled &&
           state().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
}

void SlotGamePlayTest::invoke(const std::string& actionId, const platform::ObjectPtr& model) {
    started.factories.actionsFactory->invokeAction(actionId, model);
}

platform::loop::ManualScheduler& SlotGamePlayTest::scheduler() {
    return clock->scheduler;
}

platform::display::DisplayObjectPtr SlotGamePlayTest::find(const std::string& className) const {
    return findBelow(*stage, className);
}

} // namespace e2e
