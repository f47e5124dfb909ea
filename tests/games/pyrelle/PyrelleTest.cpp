/*
 * Checks how the game is started and wired: the root made from its class name, the screen rotation
 * chosen for that name, and the views and action routes that ViewCreator registers. The first two
 * work through static settings, which the fixture puts back after each test. The view test needs
 * no display, as a recording factory just notes what it is given.
 */
#include "games/pyrelle/Pyrelle.h"

#include "foundation/client/LogCapture.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "games/pyrelle/Content.h"
#include "games/pyrelle/symbol/Game.h"
#include "games/pyrelle/view/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/reflect/ClassRegistry.h"

#include <gtest/gtest.h>

#include <utility>

namespace pyrelle {
namespace {

using games::common::mvc::testing::RecordingViewsFactory;

class PyrelleTest : public ::testing::Test {
protected:
    // Both values are static and would otherwise carry over into other tests of the same process.
    // They are set to the text "null", not to an empty string.
    void TearDown() override {
        logging::Logger::ContentName("null");
        params::MobileParameter::GAME_CLASS_Name = "null";
    }
};

TEST_F(PyrelleTest, StartingByTheClassNameMakesTheRootWhoseContentCarriesTheTitle) {
    platform::reflect::ClassRegistry<common::content::BrivaneCommonContentMovie> roots;
    roots.add(Pyrelle::CLASS_NAME, [] { return Pyrelle::create(); });
    ::client::testing::LogCapture capture("net.lumora.games.pyrelle.test");
    auto logger = logging::Logger::getLogger("net.lumora.games.pyrelle.test");
    const auto root = roots.create("Pyrelle");
    // Logged after the root exists, because the test reads the content name from the fields that
    // come with a log record.
    logger->warning("after the root was made");

    ASSERT_TRUE(std::dynamic_pointer_cast<Pyrelle>(root));
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(root->getContent()));
    ASSERT_EQ(capture.loggerFields().size(), 1u);
    EXPECT_NE(capture.loggerFields()[0].find("Content: Pyrelle"), std::string::npos)
        << capture.loggerFields()[0];
}

TEST_F(PyrelleTest, ARunningPyrelleTurnsTheFrameworksDialogs) {
    // The rotation is asked for without any game object: the class name alone decides it.
    params::MobileParameter::GAME_CLASS_Name = Pyrelle::CLASS_NAME;
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), 90);
}

TEST_F(PyrelleTest, TheViewCreatorRegistersTheVerticalPanelTheGameViewAndItsTwelveRoutes) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    view::ViewCreator creator(factory);
    creator.configureViews();

    EXPECT_EQ(creator.gameView(), "GameView");
    // The whole list is compared in order, so an added, missing or moved route fails here.
    EXPECT_EQ(
        factory->routesTo("GameMediatorID"),
        (std::vector<std::string>{
            "SlotCommon.StartSpinningAction", "Brivane.STOP_SPINNING", "Brivane.WINLINE_ANIMATION_ACTION",
            "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.SHOW_WINPLAN_ACTION",
            "Brivane.HIDE_WINPLAN_ACTION", "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION",
            "ActionCreator.SET_WINTABLE", "ActionCreator.BONUS_WIN", "ActionCreator.INIT_BONUS_REEL_POSITION",
            "ActionCreator.BONUS_WIN_STOP"}));
    std::vector<std::string> guiClasses;
    for (const auto& view : factory->views) {
        guiClasses.push_back(view.guiClass);
    }
    // The panel may stand anywhere among the views, whereas the game view has to be the last one
    // registered.
    EXPECT_NE(std::find(guiClasses.begin(), guiClasses.end(), "BetPerGamePanelGuiVertical"),
              guiClasses.end());
    ASSERT_EQ(factory->views.back().id, "GameView") << "the game view comes after the panel";
    EXPECT_EQ(factory->views.back().guiClass, symbol::Game::ART_CLASS);
    EXPECT_EQ(factory->views.back().mediatorId, "GameMediatorID");
}

} // namespace
} // namespace pyrelle
