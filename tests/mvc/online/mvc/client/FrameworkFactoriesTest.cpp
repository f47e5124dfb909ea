/*
 * Starts the framework with and without a level's overrides and checks that what a level writes
 * into the shared class slots is gone at the next start. startGame builds new factories, lets the
 * level fill its slots, runs the actions and logic creators against those factories, and copies
 * the outcome into a Registries value before tearing down. The slots are static and outlive the
 * factories, so the order of steps inside startGame matters. A separate test checks that the
 * factories share one stage root.
 */
#include "mvc/online/mvc/client/FrameworkFactories.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

namespace online::mvc::client {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::logic::CommonLogicCreator;
using games::common::mvc::view::CommonViewsCreator;

// Adds nothing to LogicBase; the tests just need an instance that getLogicInstance can return as
// non-null.
class LevelGameStateLogic : public interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
};

// A level above the common one: it brings its own game state logic.
class LevelLogicCreator : public CommonLogicCreator {
public:
    using CommonLogicCreator::CommonLogicCreator;
    // Reached through virtual dispatch from defineLogics; startGame does not call it directly.
    void defineGameSpecificLogic() override {
        GAME_STATE_LOGIC = interfaces::logic::LogicClass::of<LevelGameStateLogic>("LevelGameStateLogic");
    }
};

// What a game start registered that a level can change.
struct Registries {
    bool gameStateLogicDefined = false;
    // The number of data injections on the get-configuration action: 0 for a plain start, 1 once a
    // level has named a source and a property.
    std::size_t configurationInjections = 0;
    std::string gameView;
    bool operator==(const Registries&) const = default;
};

class FrameworkFactoriesTest : public ::testing::Test {
protected:
    // Covers what the last start of a test left in the static slots, so that the next test in the
    // process does not inherit it.
    void TearDown() override { interfaces::ClassSlots::resetAll(); }

    // One game start, with or without the level above the common one.
    static Registries startGame(bool withLevel) {
        // The level's writes come after create. A plain start that follows a leveled one expects
        // the defaults again, although this helper resets nothing itself.
        auto factories =
            FrameworkFactories::create(std::make_shared<::client::testing::ServiceFactoryDouble>(),
                                       std::make_shared<platform::display::MovieClip>());
        if (withLevel) {
            // Source and property together describe one injection, and they must be in place
            // before configureActions registers the action.
            CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE =
                CommonLogicCreator::GAME_STATE_LOGIC_ID;
            CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY = "SlotConfigModel";
            CommonViewsCreator::GAME_VIEW = "SlotCommon.Slot_view";
        }
        CommonActionsCreator(factories.actionsFactory).configureActions();
        if (withLevel) {
            LevelLogicCreator(factories.logicFactory).defineLogics();
        } else {
            CommonLogicCreator(factories.logicFactory).defineLogics();
        }
        Registries registries;
        registries.gameStateLogicDefined =
            factories.logicFactory->getLogicInstance(CommonLogicCreator::GAME_STATE_LOGIC_ID) != nullptr;
        registries.configurationInjections =
            factories.actionsFactory->getAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION)
                ->DataInjections()
                .size();
        // Read straight from the slot, since no views creator runs here.
        registries.gameView = CommonViewsCreator::GAME_VIEW;
        factories.logicFactory->destroy();
        factories.viewsFactory->destroy();
        return registries;
    }
};

TEST_F(FrameworkFactoriesTest, ALevelsWritesDoNotCarryOverIntoTheNextGameStart) {
    const auto plain = startGame(false);
    const auto leveled = startGame(true);
    EXPECT_EQ(plain, (Registries{false, 0, "CommonMVC.GameView"}));
    EXPECT_EQ(leveled, (Registries{true, 1, "SlotCommon.Slot_view"}));
    // The third start shows that the leveled values did not leak, the fourth that a level can
    // still write its slots after that.
    EXPECT_EQ(startGame(false), plain);
    EXPECT_EQ(startGame(true), leveled);
}

TEST_F(FrameworkFactoriesTest, TheFactoriesAreJoined) {
    auto root = std::make_shared<platform::display::MovieClip>();
    auto factories =
        FrameworkFactories::create(std::make_shared<::client::testing::ServiceFactoryDouble>(), root);
    EXPECT_EQ(factories.actionsFactory->StageInstance(), root);
    EXPECT_EQ(factories.logicFactory->StageInstance(), root);
    factories.logicFactory->destroy();
    factories.viewsFactory->destroy();
}

} // namespace
} // namespace online::mvc::client
