/*
 * Drives the mediator with the actions the game logic would send and checks what the player gets:
 * clips, sounds, counter frames and finished pictures. Time runs on a scheduler that the tests
 * advance themselves; untilRaised gives the milliseconds until an action is raised, or -1 if it
 * doesn't come. Most tests handle an action, wait for PRESENTATION_DONE and then read the clips
 * from the gui. The free game tests depend on the order award, entering a game, state update, as
 * the plate is brought in, counted on and taken away by these.
 */
#include "games/lorimont/view/GameMediator.h"

#include "games/velkara/view/DravoskViewSupport.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/model/Constants.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/models/CommonWinTable.h"

#include <gtest/gtest.h>

namespace lorimont::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;
using dravosklib::model::Constants;
using games::common::mvc::content::support::MvcLocalization;
using games::slot::common::actions::SlotCommonActionsCreator;
using velkara::testing::counter;

class LorimontGameMediatorTest
    : public velkara::testing::DravoskViewTest<GameMediator, &GameMediator::lorimontLook> {
protected:
    // Frames count from 1, so a counter clip shows the number n on frame n + 1.
    std::int32_t frameOf(const char* clip) const { return gui->clip(clip)->currentFrame(); }
    // The id is a place in the look's list of fields, and it matches the place of the win in
    // symbolWins.
    std::shared_ptr<platform::display::TextField> amount(std::int32_t id) const {
        return std::dynamic_pointer_cast<platform::display::TextField>(
            gui->clip("winplan." + look().fields[static_cast<std::size_t>(id)])->getChildByName("amount"));
    }
};

TEST_F(LorimontGameMediatorTest, AScatterLineEndsWhenTheLastOfItsClipsHasPlayedOnce) {
    spinTo({0, 0, 11});
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::SCATTER));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"winCherry"});
    const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        velkara::symbol::GameArt::graphic(GameMediator::LIBRARY, "reelWinScatter1")());
    // The expected time comes from the clip's own length at 30 frames a second, so the test
    // follows the art if the clip gets longer.
    const double clipMs = 1000.0 * clip->totalFrames() / 30;
    // Stops 20 ms short of the end, where all three clips still show, then goes 20 ms past it,
    // where none does. The closing pause of 300 ms has then lost those 20 ms, which leaves about
    // 280.
    scheduler.advance(clipMs - 20);
    EXPECT_EQ(winClipsShown(), 3U);
    scheduler.advance(40);
    EXPECT_EQ(winClipsShown(), 0U);
    EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 300 - 20, 20);
}

TEST_F(LorimontGameMediatorTest, EveryLineWinPlaysTheOneWinSoundAndAPlainStopPlaysNone) {
    for (const std::int32_t symbol : {0, 4, 8}) {
        sounds.played.clear();
        handle(A::WINLINE_ANIMATION_ACTION, lineWin(symbol));
        EXPECT_EQ(sounds.played, std::vector<std::string>{"winCherry"}) << symbol;
        // Plays the line to its end, and the raised actions are cleared after it, so the next
        // symbol starts with neither a running line nor an old PRESENTATION_DONE.
        untilRaised(A::PRESENTATION_DONE);
        views.raised.clear();
    }
    // Reel 1 at 2 shows 0, 7, 2; reel 2 at 10 shows 1, 2, 0; reel 3 at 1 shows 2, 0, 5.
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    untilRaised(A::START_SPINNING_DONE_ACTION);
    // Cleared once the reels are turning, so the check at the end covers the stop alone.
    sounds.played.clear();
    // Changes the result that the stop model below points to, so it has to be set before the stop
    // is handled.
    result->pos() = {2, 10, 1};
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    untilRaised(A::SPINNING_DONE_ACTION);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(LorimontGameMediatorTest, TheDoubledScatterTakesItsClipThenTheShortDoubledWin) {
    auto scatter = std::make_shared<dravosklib::model::ScatterWinX2>();
    scatter->reelId = 1;
    scatter->reelFloor = 1;
    handle(D::SCATTER_WIN_X2, scatter);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"winScatterX2"});
    // 45 frames at 30 a second, then 0.3 s.
    EXPECT_NEAR(untilRaised(A::UPDATE_WIN_METER), 1800, 20);
    EXPECT_TRUE(gui->clip(GameMediator::WIN_X2_SHORT)->visible());
    // 20 frames at 20 a second, then 0.3 s.
    EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 1300, 20);
    EXPECT_FALSE(gui->clip(GameMediator::WIN_X2_SHORT)->visible());
}

TEST_F(LorimontGameMediatorTest, TheAwardCountsTheTotalUpOnItsNumberClipAndTheFirstFreeGameCountsOnePlayed) {
    // The counter takes the games left and then the total, so 10 of 10 means that none is played
    // yet.
    handle(D::FREE_GAMES_WON, counter(10, 10));
    EXPECT_NE(untilRaised(A::PRESENTATION_DONE), -1);
    // One sound per number counted, and the total stands on frame 11 for 10 while the games played
    // stay on frame 1 for 0.
    EXPECT_EQ(sounds.count("countUp"), 10U);
    EXPECT_EQ(frameOf(GameMediator::TOTAL_COUNTER), 11);
    EXPECT_EQ(frameOf(GameMediator::DONE_COUNTER), 1);
    EXPECT_TRUE(gui->clip(GameMediator::FREE_GAMES_TEXT)->visible());
    EXPECT_EQ(mediator->freeGameInfo()->numLeft, 10) << "the counter itself does not change";

    handle(D::ENTER_FREE_GAME, counter(9, 10));
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    // The games played are the total less those left: 10 - 9 = 1, which is frame 2.
    EXPECT_EQ(frameOf(GameMediator::DONE_COUNTER), 2);
    EXPECT_TRUE(mediator->freeSpinGraphic());

    views.raised.clear();
    // With none left this is the last game of the series, and the state update after it ends the
    // free games. The raised actions are cleared first so that the time measured below belongs to
    // the plate's way out.
    handle(D::ENTER_FREE_GAME, counter(0, 10));
    views.raised.clear();
    handle(D::UPDATE_STATE);
    EXPECT_FALSE(gui->clip(GameMediator::FREE_GAMES_TEXT)->visible());
    // The plate's 30 frames backwards at 60 a second, then 0.3 s.
    EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 800, 20);
    EXPECT_EQ(frameOf(GameMediator::LOGO_FREE_GAMES), 1);
    EXPECT_FALSE(mediator->freeSpinGraphic());
}

// The server reads the series that its last game ends as none left of none: the plate shows that
// game as the last of the series, not as 0 of 0, until the state update takes it away.
TEST_F(LorimontGameMediatorTest, TheLastFreeGameShowsAllOfTheSeriesPlayedWhenTheServerReadsNoneOfNone) {
    handle(D::FREE_GAMES_WON, counter(3, 3));
    untilRaised(A::PRESENTATION_DONE);
    // Games left and total for each game. The first two give 3 - 2 = 1 and 3 - 1 = 2 games played;
    // the last gives no usable total, so the 3 has to come from what the view already knows.
    const std::vector<std::pair<std::int32_t, std::int32_t>> counters = {{2, 3}, {1, 3}, {0, 0}};
    for (std::size_t game = 0; game < counters.size(); ++game) {
        SCOPED_TRACE(game);
        handle(D::ENTER_FREE_GAME, counter(counters[game].first, counters[game].second));
        spinTo({3, 20, 11});
        // Frames 2, 3 and 4 stand for 1, 2 and 3 games played, while the total stays on frame 4
        // for 3.
        EXPECT_EQ(frameOf(GameMediator::DONE_COUNTER), static_cast<std::int32_t>(game) + 2);
        EXPECT_EQ(frameOf(GameMediator::TOTAL_COUNTER), 4);
        EXPECT_TRUE(gui->clip(GameMediator::FREE_GAMES_TEXT)->visible());
    }
    views.raised.clear();
    handle(D::UPDATE_STATE);
    EXPECT_NE(untilRaised(A::PRESENTATION_DONE), -1);
    EXPECT_FALSE(gui->clip(GameMediator::FREE_GAMES_TEXT)->visible());
    EXPECT_EQ(mediator->freeGameInfo(), nullptr) << "the series is left";
}

TEST_F(LorimontGameMediatorTest, TheWinPlanHidesTheSideButtonsWithTheHighlightedPayline) {
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_FALSE(gui->holder("winline")->visible());
    EXPECT_FALSE(gui->holder("winlineDark")->visible());
    for (const auto& column : mediator->sideButtons()) {
        for (const auto& button : column) {
            // The buttons aren't hidden one by one: they disappear because their parent holder
            // does. A button moved to another parent would stay visible over the win plan.
            EXPECT_EQ(button->parent(), gui->holder("winline"));
        }
    }
}

TEST_F(LorimontGameMediatorTest, AWinPlanAmountKeepsTheFieldsDesignFormat) {
    // Copied before the table is set, since the amount is written into this same field.
    const auto designed = amount(5)->getTextFormat();
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::CommonWinTable>(config);
    table->symbolWins = {0, 0, 0, 0, 0, 12.34};
    handle(D::SET_WINTABLE, table);
    // Amounts are shown in hundredths without a separator, so 12.34 reads as 1234.
    EXPECT_EQ(amount(5)->text(), "1234");
    const auto shown = amount(5)->getTextFormat();
    EXPECT_EQ(shown.size, designed.size);
    EXPECT_EQ(shown.bold, designed.bold);
    EXPECT_EQ(shown.color, designed.color);
    EXPECT_EQ(shown.font, designed.font);
}

// The win plan over the reels as the player opens it: every row of fields on the backdrop and the
// info line's flag and text centred together under them.
TEST_F(LorimontGameMediatorTest, TheWinPlanAsThePlayerSeesIt) {
    // The info lines take their texts when the view is set up.
    auto texts = std::make_shared<games::common::mvc::testing::LocalizationDouble>(
        std::make_shared<client::testing::ServiceFactoryDouble>());
    texts->texts["isBonusGameIs10FreeSpin"] = "The bonus awards 10 free games.";
    MvcLocalization::setLocalizationService2(texts);
    // The fixture's mediator was set up before the texts were there, so it is destroyed and a new
    // one is built with a new gui.
    mediator->destroy();
    mediator = std::make_unique<GameMediator>();
    gui = velkara::symbol::Game::create(GameMediator::LIBRARY);
    mediator->setViewFactory(&views);
    mediator->setGuiInstance(gui);
    // Takes the double out again once the view has its texts, so it doesn't reach the tests that
    // run later in this process.
    MvcLocalization::setLocalizationService2(nullptr);
    // The new mediator hasn't seen the fixture's start of the game, so it gets the strips and the
    // result again before the win plan is opened.
    auto init = std::make_shared<common::models::InitSlotGameModel>();
    init->slotStaticModel = strips;
    init->reelGameResult = result;
    handle(A::INIT_SLOT_GAME, init);

    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::CommonWinTable>(config);
    table->symbolWins = {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 2, 5};
    handle(D::SET_WINTABLE, table);
    handle(A::SHOW_WINPLAN_ACTION);
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "lorimont_winplan"));
}

// The first free game at rest with the plate brought in under the logo, as a player sees it.
TEST_F(LorimontGameMediatorTest, TheFreeGamePlateOverTheFreeGamePictures) {
    handle(D::FREE_GAMES_WON, counter(10, 10));
    // Lets the award run to its end, so the plate is in place and no longer moving when the
    // picture is made.
    untilRaised(A::PRESENTATION_DONE);
    handle(D::ENTER_FREE_GAME, counter(7, 10));
    handle(D::ENTER_FREE_GAME, counter(9, 10));
    // Brings the reels to rest on fixed positions, which the comparison with a stored picture
    // needs.
    spinTo({3, 20, 11});
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "lorimont_free_game_plate"));
}

} // namespace
} // namespace lorimont::view
