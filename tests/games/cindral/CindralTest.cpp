/*
 * Checks how the Cindral game is hooked into its surroundings: creation of its root by class name,
 * and the views, mediator and action routes its view creator registers. The first test goes
 * through a class registry and a log capture, the second through a factory that records the
 * registrations. Both logger and parameters keep the game's name in static state, which the
 * fixture resets after each test.
 */
#include "games/cindral/Cindral.h"

#include "foundation/client/LogCapture.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "games/cindral/Content.h"
#include "games/cindral/symbol/Game.h"
#include "games/cindral/view/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/reflect/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace cindral {
namespace {

using games::common::mvc::testing::RecordingViewsFactory;
using Route = RecordingViewsFactory::Route;

class CindralTest : public ::testing::Test {
protected:
    // Creating the root sets the logger's content name and the first test sets the class name.
    // Both are static, so they are put back to "null" to keep them out of later tests.
    void TearDown() override {
        logging::Logger::ContentName("null");
        params::MobileParameter::GAME_CLASS_Name = "null";
    }
};

TEST_F(CindralTest, StartingByTheClassNameMakesTheRootAndItsContentCarriesTheTitle) {
    ::client::testing::LogCapture capture("net.lumora.games.cindral.test");
    auto logger = logging::Logger::getLogger("net.lumora.games.cindral.test");
    platform::reflect::ClassRegistry<common::content::BrivaneCommonContentMovie> roots;
    roots.add(Cindral::CLASS_NAME, [] { return Cindral::create(); });
    // Registered under the constant but created by the literal name, so a changed constant makes
    // this lookup fail.
    const auto root = roots.create("Cindral");
    // The title is seen only through a log record, so one is written once the root exists; its
    // fields must then carry the content name.
    logger->warning("after the root was made");

    ASSERT_TRUE(std::dynamic_pointer_cast<Cindral>(root));
    EXPECT_EQ(root->className(), "Cindral");
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(root->getContent()));
    ASSERT_EQ(capture.loggerFields().size(), 1u);
    EXPECT_NE(capture.loggerFields()[0].find("Content: Cindral"), std::string::npos)
        << capture.loggerFields()[0];
    // getRotationFactor() takes no argument and picks the game by this static name, so the name
    // has to be set first.
    params::MobileParameter::GAME_CLASS_Name = Cindral::CLASS_NAME;
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), Cindral::DIALOG_ROTATION);
}

TEST_F(CindralTest, TheViewCreatorRegistersTheVerticalPanelTheGameViewAndExactlyItsSixteenRoutes) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    view::ViewCreator creator(factory);
    creator.configureViews();

    EXPECT_EQ(creator.gameView(), "GameView");
    // The whole list is compared, so an added, missing or reordered route fails the test.
    EXPECT_EQ(
        factory->routesTo("GameMediatorID"),
        (std::vector<std::string>{
            "SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
            "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.STOP_SPINNING",
            "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
            "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "Brivane.SET_BET_ACTION",
            "CNDActionCreator.SET_WINTABLE", "ActionCreator.NO_WINLINE_OCCURED",
            "ActionCreator.FREE_GAMES_WON", "ActionCreator.SCATTER_WIN_X3", "ActionCreator.FREE_GAME_OCCURED",
            "ActionCreator.ENTER_FREE_GAME", "ActionCreator.LEAVE_LAST_FREE_GAME"}));
    // Searched for instead of compared as a list, so other mediators may be registered beside it.
    EXPECT_NE(std::find(factory->mediators.begin(), factory->mediators.end(),
                        Route{"GameMediatorID", "cindral.GameMediator"}),
              factory->mediators.end());

    std::vector<std::string> viewIds;
    std::vector<std::string> viewClasses;
    for (const auto& view : factory->views) {
        viewIds.push_back(view.id);
        viewClasses.push_back(view.guiClass);
    }
    EXPECT_NE(std::find(viewIds.begin(), viewIds.end(), "GAMBLE_VIEW"), viewIds.end());
    EXPECT_NE(std::find(viewIds.begin(), viewIds.end(), "PANEL_VIEW"), viewIds.end());
    EXPECT_NE(std::find(viewClasses.begin(), viewClasses.end(), "BetPerGamePanelGuiVertical"),
              viewClasses.end())
        << "the turned game has the vertical panel";
    // The ASSERTs here and on the placement stop the test before the last view is taken for the
    // game view or an unset placement is read.
    ASSERT_EQ(viewIds.back(), "GameView") << "the game view comes after the panel";
    const auto& game = factory->views.back();
    EXPECT_EQ(game.guiClass, symbol::Game::ART_CLASS);
    EXPECT_EQ(game.mediatorId, "GameMediatorID");
    ASSERT_TRUE(game.placement);
    EXPECT_EQ(game.placement->Id, "GameConfig");
}

} // namespace
} // namespace cindral
