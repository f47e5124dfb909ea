/*
 * Renders the whole game into a bitmap and compares it with stored pictures, covering the
 * free-game plate, the pay table and the award's burst. A test brings the mediator into a state
 * through actions, then render() draws the gui as it stands at that moment. The scheduler is
 * manual, so an animation stays on the same frame in every run unless a test advances it.
 */
#include "games/astrevo/view/AstrevoStrips.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/GameMediator.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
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
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"

#include <gtest/gtest.h>

namespace astrevo::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using V = action::ActionCreator;
using games::common::mvc::content::support::MvcLocalization;

// The game as the player sees it during a free game: the reels on the free-game art, the lines
// and markers lit after the bet was set, and the counter plate.
class AstrevoGamePictureTest : public ::testing::Test {
protected:
    // Sets the shared art folder, texts and denomination before the gui is created, then hands
    // over strips and result with the init action. Texts and stops are part of the stored
    // pictures, so changing either one here changes what the comparisons see.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        MvcLocalization::setLocalizationService2(texts);
        texts->texts["freeSpins"] = "FREE GAMES";
        texts->texts["plusFreeSpinsNumber"] = "+%0 FREE GAMES";
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        gui = Game::create();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        const auto result = std::make_shared<slot::model::ReelGameResult>(strips);
        // The stops are fixed because the symbols in view are compared too. Reading three entries
        // on from each stop gives 6, 8, 4 on the first reel, 8, 3, 5 on the second and 8, 3, 8 on
        // the third.
        result->pos() = {19, 4, 0};
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        mediator->handleAction(A::INIT_SLOT_GAME, init, nullptr);
    }
    // The texts and the denomination are static and would otherwise stay set for later tests. The
    // mediator is destroyed before they are taken away.
    void TearDown() override {
        mediator->destroy();
        MvcLocalization::setLocalizationService2(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    // Puts the gui on a new stage and draws it once into a bitmap of the same size. It does not
    // advance time, so a test has to bring its animation to the wanted frame beforehand.
    std::shared_ptr<platform::display::BitmapData> render() {
        auto stage = std::make_shared<platform::display::Stage>(640, 1136);
        stage->addChild(gui);
        auto target = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
        platform::display::Renderer().renderStage(*stage, *target);
        return target;
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    std::shared_ptr<games::common::mvc::testing::LocalizationDouble> texts =
        std::make_shared<games::common::mvc::testing::LocalizationDouble>(
            std::make_shared<client::testing::ServiceFactoryDouble>());
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<testing::AstrevoStrips> strips = std::make_shared<testing::AstrevoStrips>();
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

TEST_F(AstrevoGamePictureTest, AFreeGameShowsTheFreeGameArtAndThePlateWithGamesPlayedOfTotal) {
    auto info = std::make_shared<common::models::FreeGameInfo>();
    // 8 games left of 10 means 2 played, so the plate reads 2/10.
    info->numLeft = 8;
    info->numTotal = 10;
    mediator->handleAction(V::ENTER_FREE_GAME, info, nullptr);
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    // Setting the win table is what lights all lines and markers; the amounts do not matter here,
    // so the table gets none.
    mediator->handleAction(V::SET_WINTABLE, std::make_shared<common::models::CommonWinTable>(config),
                           nullptr);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(), "astrevo_free_game_plate"));
}

TEST_F(AstrevoGamePictureTest, ThePayTablesWinPageWithALitEntry) {
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::CommonWinTable>(config);
    // Eight amounts fill entries 0 to 7. Entry 6, lit below, belongs to 5.96.
    table->symbolWins = {0.6, 0.95, 1.19, 1.43, 2.39, 2.98, 5.96, 9.54};
    mediator->handleAction(V::SET_WINTABLE, table, nullptr);
    mediator->handleAction(A::SHOW_WINPLAN_ACTION, nullptr, nullptr);
    // No win is presented in this test, so the entry is put on its lit frame by hand.
    gui->winplanEntry(6)->gotoAndStop(2);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(), "astrevo_paytable"));
}

// The award's burst at full size in the middle of the reels, turned part of its way, with its
// caption on it; the counter plate comes only after the burst.
TEST_F(AstrevoGamePictureTest, TheAwardsBurstStandsInTheMiddleWithItsCaption) {
    auto award = std::make_shared<common::models::FreeGameInfo>();
    award->numLeft = 10;
    award->numTotal = 10;
    mediator->handleAction(V::FREE_GAMES_WON, award, nullptr);
    // Thirty frames' worth of milliseconds, worked out from the mediator's own frame rate so that
    // the picture stays on the same frame if that rate changes. Dividing as a double keeps the
    // fraction of a millisecond.
    scheduler.advance(1000.0 * 30 / GameMediator::LOGO_WIN_FRAMERATE);
    // Checked before the picture is compared, so that a burst that has not begun or is already
    // over fails here with a clear cause.
    ASSERT_TRUE(gui->clip(Game::bonus)->visible());
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(), "astrevo_free_spins_burst"));
}

} // namespace
} // namespace astrevo::view
