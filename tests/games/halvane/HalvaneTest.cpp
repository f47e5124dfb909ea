/*
 * Creates the game's root by its registered class name, and configures its views against a
 * recording factory, then checks what can be seen from outside: the type and content of the root,
 * the logger field of a log record, the dialog rotation, and the routes, mediators and views that
 * were registered. The logger's content name and the game class name are static settings that
 * outlive a test, so the fixture saves the one and resets both.
 */
#include "games/halvane/Halvane.h"

#include "foundation/logging/LogRecord.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "foundation/params/MobileParameter.h"
#include "games/halvane/Content.h"
#include "games/halvane/symbol/Game.h"
#include "games/halvane/view/ViewCreator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/reflect/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace halvane {
namespace {

using games::common::mvc::testing::RecordingViewsFactory;
using Route = RecordingViewsFactory::Route;

// Keeps the logger field of every record.
struct FieldCapture : logging::TraceOutput {
    // The vector owns its strings, so the fields can be read after the record and its publisher
    // are gone.
    void publish(const logging::LogRecord& record) override { fields.push_back(record.getLoggerName()); }
    std::vector<std::string> fields;
};

class HalvaneTest : public ::testing::Test {
protected:
    // Without this, tests that run later in the same process would log and rotate as this game.
    // The content name goes back to the text "null", not to a null pointer.
    void TearDown() override {
        logging::Logger::ContentName("null");
        params::MobileParameter::GAME_CLASS_Name = _className;
    }

private:
    // Initialised while the fixture is constructed, before the test body runs, so it holds the
    // name from before the body changes it.
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
};

TEST_F(HalvaneTest, StartingByTheClassNameMakesTheRootWhoseContentCarriesTheTitleAndTurnsTheDialogs) {
    platform::reflect::ClassRegistry<common::content::BrivaneCommonContentMovie> roots;
    roots.add(Halvane::CLASS_NAME, [] { return Halvane::create(); });
    // The publisher is attached before the root is made. Exactly one captured field therefore also
    // proves that making the root sent nothing to this logger.
    auto capture = std::make_shared<FieldCapture>();
    auto logger = logging::Logger::getLogger("net.lumora.games.halvane.test");
    logger->addPublisher(capture);
    const auto root = roots.create("Halvane");
    logger->warning("after the root was made");
    // Detached before the first ASSERT, which returns from the test on failure and would leave the
    // capture on a logger that others can fetch by name.
    logger->removePublisher(capture);

    ASSERT_TRUE(std::dynamic_pointer_cast<Halvane>(root));
    EXPECT_EQ(root->className(), "Halvane");
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(root->getContent()));
    ASSERT_EQ(capture->fields.size(), 1u);
    EXPECT_NE(capture->fields[0].find("Content: Halvane"), std::string::npos) << capture->fields[0];

    // getRotationFactor takes no argument; the static class name is its input.
    params::MobileParameter::GAME_CLASS_Name = Halvane::CLASS_NAME;
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), Halvane::DIALOG_ROTATION);
}

TEST_F(HalvaneTest, TheViewCreatorRegistersTheVerticalPanelTheGameViewAndExactlyItsSixteenRoutes) {
    auto factory = std::make_shared<RecordingViewsFactory>();
    view::ViewCreator creator(factory);
    creator.configureViews();

    EXPECT_EQ(creator.gameView(), "GameView");
    const auto routes = factory->routesTo("GameMediatorID");
    // Vector equality compares order and number too, so a route that is doubled or moved fails as
    // well.
    EXPECT_EQ(routes,
              (std::vector<std::string>{
                  "SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
                  "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME", "Brivane.STOP_SPINNING",
                  "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
                  "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "Brivane.SET_BET_ACTION",
                  "ActionCreator.SET_WINTABLE", "ActionCreator.WIN_X2", "ActionCreator.JOKER_ROUND_OCCURED",
                  "ActionCreator.JOKER_ROUND_STEP", "JOKER_ROUND_FINISHED", "ActionCreator.WIN_SCATTER",
                  "ActionCreatorHalvane.ALL_WINS_DONE"}));
    for (const char* unheard :
         {"Brivane.WIN_X2", "Brivane.ABORT_CURRENT_WIN_PRESENTATION", "Brivane.START_GAMBLE_ACTION"}) {
        EXPECT_EQ(std::find(routes.begin(), routes.end(), unheard), routes.end()) << unheard;
    }
    EXPECT_NE(std::find(factory->mediators.begin(), factory->mediators.end(),
                        Route{"GameMediatorID", "halvane.view.GameMediator"}),
              factory->mediators.end());

    const auto panel = std::find_if(factory->views.begin(), factory->views.end(),
                                    [](const auto& view) { return view.id == "PANEL_VIEW"; });
    // The iterator is dereferenced next, and a found panel also proves that views is not empty
    // before back() is called.
    ASSERT_NE(panel, factory->views.end());
    EXPECT_EQ(panel->guiClass, "BetPerGamePanelGuiVertical");
    ASSERT_EQ(factory->views.back().id, "GameView") << "the game view comes after the panel";
    const auto& game = factory->views.back();
    EXPECT_EQ(game.guiClass, symbol::Game::ART_CLASS);
    EXPECT_EQ(game.mediatorId, "GameMediatorID");
    ASSERT_TRUE(game.placement);
    EXPECT_EQ(game.placement->Id, "GameConfig");
    EXPECT_EQ(game.placement->Width, 0);
}

} // namespace
} // namespace halvane
