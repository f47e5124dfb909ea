/*
 * Renders the whole game into a 640 by 1136 bitmap and compares it with stored golden images, or,
 * for the clear edge, with its own pixels. showAt does the common work: it starts the game at
 * given stop positions, sets a pay table so that the idle lines appear, and draws the stage once.
 * The scheduler is never advanced, so each picture shows the state right after the actions were
 * handled, with no tween or timer having moved on.
 */
#include "games/vorrick/VorrickStrips.h"

#include "games/vorrick/GameMediator.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/model/CommonWinTable.h"
#include "games/vorricklib/model/Constants.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"

#include <gtest/gtest.h>

namespace vorrick {
namespace {

using A = common::actions::BrivaneActionCreator;

// The game as the player holds it, turned, at rest with a pay table just set: the reels drawn
// by the view from the shipped art, and the lines the window calls for.
class VorrickGamePictureTest : public ::testing::Test {
protected:
    // The art folder has to be known before Game::create builds the display objects.
    // INIT_SLOT_GAME is left to showAt, because the stop positions differ from test to test.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        gui = Game::create();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
    }
    void TearDown() override {
        mediator->destroy();
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    // The init comes before the pay table, since the window decides whether SET_WINTABLE brings up
    // the 81 lines or the seven. The table is built from a default config.
    std::shared_ptr<platform::display::BitmapData> showAt(const std::vector<std::int32_t>& positions) {
        const auto result = std::make_shared<slot::model::ReelGameResult>(strips);
        result->pos() = positions;
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        mediator->handleAction(A::INIT_SLOT_GAME, init, nullptr);
        games::slot::common::logic::imp::models::SlotCommonConfigModel config;
        auto table = std::make_shared<vorricklib::model::CommonWinTable>(config);
        mediator->handleAction(vorricklib::action::ActionCreator::SET_WINTABLE, table, nullptr);
        auto stage = std::make_shared<platform::display::Stage>(640, 1136);
        stage->addChild(gui);
        // The target is opaque and starts out black, so a spot that nothing covers comes out black
        // in the picture.
        auto target = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
        platform::display::Renderer().renderStage(*stage, *target);
        return target;
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<testing::VorrickStrips> strips = std::make_shared<testing::VorrickStrips>();
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

// Only the first reel differs from the picture without a joker: position 17 puts symbols 3, 8 and
// 1 in its window, 8 being the joker, where position 0 puts 2, 4 and 3.
TEST_F(VorrickGamePictureTest, AJokerInViewShowsAllEightyOneLinesAndTheIndicatorsRead81) {
    // Reel 1 shows the joker in its middle row.
    EXPECT_TRUE(platform::display::testing::matchesGolden(*showAt({17, 0, 3, 6}), "vorrick_81_lines"));
}

// The player's top edge is the stage's right edge: there the sky shows the whole length of the
// reels, which keep clear of the screen's edge.
TEST_F(VorrickGamePictureTest, TheReelsAndTheirFrameKeepClearOfThePlayersTopEdge) {
    const auto picture = showAt({0, 0, 3, 6});
    for (int x = 636; x < 640; ++x) {
        // Each of the four columns is compared with its own pixel at y = 20, outside the sampled
        // stretch, so the sky may change from column to column but not along the reels. Samples
        // run from y = 100 to 1036 in steps of 4, and ASSERT ends the test at the first mismatch
        // instead of reporting hundreds.
        const std::uint32_t sky = picture->getPixel(x, 20);
        for (int y = 100; y < 1040; y += 4) {
            ASSERT_EQ(picture->getPixel(x, y), sky) << "at " << x << "," << y;
        }
    }
}

TEST_F(VorrickGamePictureTest, WithoutAJokerTheSevenColouredLinesShow) {
    EXPECT_TRUE(platform::display::testing::matchesGolden(*showAt({0, 0, 3, 6}), "vorrick_7_lines"));
}

TEST_F(VorrickGamePictureTest, ThePayTableOverTheReelsWithALitEntry) {
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<vorricklib::model::CommonWinTable>(config);
    table->symbolWins = {0.56, 0.9, 1.13, 1.36, 2.26, 2.82, 5.65, 9.04, 0};
    // The pay table is opened before INIT_SLOT_GAME is handled, so the picture also shows that it
    // stays open through the init.
    mediator->handleAction(A::SHOW_WINPLAN_ACTION, nullptr, nullptr);
    showAt({0, 0, 3, 6});
    // Replaces the default table that showAt has just set, so it has to come after that call.
    mediator->handleAction(vorricklib::action::ActionCreator::SET_WINTABLE, table, nullptr);
    // The entry is lit by hand, without a line win; as no time passes, nothing turns it back
    // before the drawing.
    gui->winplanEntry(vorricklib::model::Constants::STAR)->gotoAndStop(WinplanEntry::FRAME_WIN);
    // The bitmap from showAt predates the new table and the lit entry, so the scene is drawn again
    // on a stage of its own.
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    platform::display::BitmapData target(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, target);
    EXPECT_TRUE(platform::display::testing::matchesGolden(target, "vorrick_paytable"));
}

} // namespace
} // namespace vorrick
