/*
 * Checks how the game is started and how its views are registered. The first test creates the root
 * through the class registry and follows the title into the log output; the second lets
 * ViewCreator register into a recording factory and compares the recorded routes, mediators and
 * views with the expected ones.
 */
#include "games/quintel/Quintel.h"

#include "foundation/client/LogCapture.h"
#include "foundation/logging/Logger.h"
#include "games/quintel/Content.h"
#include "games/quintel/Game.h"
#include "games/quintel/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/reflect/ClassRegistry.h"

#include <gtest/gtest.h>

#include <utility>

namespace quintel {
namespace {

using games::common::mvc::testing::RecordingViewsFactory;
using Route = RecordingViewsFactory::Route;

class QuintelTest : public ::testing::Test {
protected:
    // Creating the root sets the logger's content name for the whole process, so it is put back to
    // "null" here; otherwise the title would appear in the log fields of later tests.
    void TearDown() override { logging::Logger::ContentName("null"); }
};

TEST_F(QuintelTest, StartingByTheClassNameMakesTheRootWhoseContentCarriesTheTitle) {
    platform::reflect::ClassRegistry<common::content::BrivaneCommonContentMovie> roots;
    roots.add(Quintel::CLASS_NAME, [] { return Quintel::create(); });
    ::client::testing::LogCapture capture("net.lumora.games.quintel.test");
    // The logger is fetched before the root exists, but logs after. The title in its fields shows
    // that a logger obtained earlier picks up the new content name too.
    auto logger = logging::Logger::getLogger("net.lumora.games.quintel.test");
    const auto root = roots.create("Quintel");
    logger->warning("after the root was made");

    ASSERT_TRUE(std::dynamic_pointer_cast<Quintel>(root));
    EXPECT_EQ(root->className(), "Quintel");
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(root->getContent()));
    // Stops the test unless exactly one message was captured, as the next check reads element 0.
    ASSERT_EQ(capture.loggerFields().size(), 1u);
    EXPECT_NE(capture.loggerFields()[0].find("Content: Quintel"), std::string::npos)
        << capture.loggerFields()[0];
}

TEST_F(QuintelTest, TheViewCreatorRegistersThePanelTheGameViewAndExactlyItsFifteenRoutes) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    ViewCreator creator(factory);
    creator.configureViews();

    EXPECT_EQ(creator.gameView(), "GameView");
    // The vectors are compared as a whole, so a missing, additional, repeated or reordered route
    // fails the test.
    EXPECT_EQ(
        factory->routesTo("GameMediatorID"),
        (std::vector<std::string>{
            "SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
            "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.STOP_SPINNING",
            "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
            "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "ActionCreator.UPDATE_BET",
            "ActionCreator.WIN_X2", "ActionCreator.END_WIN_LINES", "ActionCreator.ENTER_FREE_GAME",
            "ActionCreator.FREE_GAMES_STOPPED", "Brivane.START_GAMBLE_ACTION", "Brivane.END_GAMBLE_ACTION"}));
    // Only presence is required here: other mediators may be registered too, in whatever order.
    EXPECT_NE(std::find(factory->mediators.begin(), factory->mediators.end(),
                        Route{"GameMediatorID", "quintel.GameMediator"}),
              factory->mediators.end());

    std::vector<std::string> viewIds;
    for (const auto& view : factory->views) {
        viewIds.push_back(view.id);
    }
    EXPECT_NE(std::find(viewIds.begin(), viewIds.end(), "GAMBLE_VIEW"), viewIds.end());
    EXPECT_NE(std::find(viewIds.begin(), viewIds.end(), "PANEL_VIEW"), viewIds.end());
    // The order matters as well as the presence: the checks below take the last view to be the
    // game view, so the test stops here if it is another one.
    ASSERT_EQ(viewIds.back(), "GameView") << "the game view comes after the panel";
    const auto& game = factory->views.back();
    EXPECT_EQ(game.guiClass, Game::ART_CLASS);
    EXPECT_EQ(game.mediatorId, "GameMediatorID");
    // An assertion, because the next line dereferences the placement.
    ASSERT_TRUE(game.placement);
    EXPECT_EQ(game.placement->Id, "GameConfig");
}

} // namespace
} // namespace quintel
