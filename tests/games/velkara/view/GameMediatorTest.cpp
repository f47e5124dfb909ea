/*
 * Tests Velkara's GameMediator by sending it actions and checking what it raises, plays and shows
 * at given points of manual time. The end of a presentation is seen as PRESENTATION_DONE and the
 * stages of a spin as the spinning actions, with untilRaised() giving the time they took. The
 * free-game counter, the shaking flag and the choice of pictures carry over from one action to the
 * next, so the order of the handle() calls is part of what a test sets up.
 */
#include "games/velkara/view/GameMediator.h"

#include "games/velkara/view/DravoskViewSupport.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/velkara/symbol/GameArt.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace velkara::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;
using dravosklib::model::Constants;
using games::slot::common::actions::SlotCommonActionsCreator;

// Inside velkara the plain name testing means velkara::testing, so googletest's own namespace
// needs its leading colons here.
class VelkaraGameMediatorTest : public testing::DravoskViewTest<GameMediator, &GameMediator::velkaraLook> {
protected:
    std::string plate() const {
        // The cast gives null when the plate has no text field of that name; plate() then returns
        // an empty string, which fails the comparison instead of crashing.
        const auto text = std::dynamic_pointer_cast<platform::display::TextField>(
            gui->clip("freeGame")->getChildByName("value"));
        return text ? text->text() : "";
    }
};

using testing::counter;

struct LineCase {
    const char* name;
    std::int32_t symbol;
    // Time from the action to PRESENTATION_DONE, with the 300 ms pause included.
    double milliseconds;
    const char* sound;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in Test a second time.
class VelkaraLineTest : public VelkaraGameMediatorTest, public ::testing::WithParamInterface<LineCase> {};

// Each line ends after its symbol's length from the start of its clips, whatever the clips'
// length, then answers 0.3 s later.
TEST_P(VelkaraLineTest, ALineWinEndsAfterItsSymbolsLengthAndAnswersAfterThePause) {
    const auto& c = GetParam();
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(c.symbol));
    // These three are raised during the call itself, before time moves.
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}));
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
    EXPECT_EQ(winClipsShown(), 3U);
    EXPECT_EQ(litSideButtons(), 2U) << "the line's rows on the first and the last reel";
    // For Dollar, with 1400, this stops at 1099 ms with the clips still up. Two more milliseconds
    // reach 1101, past their end at 1100, and the answer follows 299 ms later, at 1400.
    scheduler.advance(c.milliseconds - 300 - 1);
    EXPECT_EQ(winClipsShown(), 3U);
    scheduler.advance(2);
    EXPECT_EQ(winClipsShown(), 0U);
    EXPECT_EQ(untilRaised(A::PRESENTATION_DONE), 300 - 1);
    EXPECT_EQ(litSideButtons(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Lines, VelkaraLineTest,
                         ::testing::Values(LineCase{"Dollar", 0, 1400, "win_dollar"},
                                           LineCase{"Grape", 5, 2000, "win_melon"},
                                           LineCase{"Scatter", Constants::SCATTER, 2000, "win_scatter"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelkaraGameMediatorTest, AScatterLineShowsEachReelsOwnScatterClipAndLightsNoField) {
    // Stops with the scatter in the middle row of every reel.
    spinTo({0, 0, 11});
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::SCATTER));
    for (std::int32_t reel = 0; reel < 3; ++reel) {
        const auto holder =
            gui->holder(GameMediator::velkaraLook().winHolders[static_cast<std::size_t>(reel)]);
        ASSERT_EQ(holder->numChildren(), 1);
        const auto cell =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(holder->getChildAt(0));
        ASSERT_NE(cell, nullptr);
        // The win clip is taken to be the topmost child of the cell, whatever lies below it.
        const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
            cell->getChildAt(cell->numChildren() - 1));
        ASSERT_NE(clip, nullptr);
        // The trailing call makes a fresh clip to compare with. Reels count from 0 and the class
        // names from 1, so reel 0 is compared with ReelSymbolWinScatter1.
        const auto expected = std::dynamic_pointer_cast<platform::display::MovieClip>(
            symbol::GameArt::graphic("velkara", "ReelSymbolWinScatter" + std::to_string(reel + 1))());
        EXPECT_EQ(clip->getChildByName("symbol")->width(), expected->getChildByName("symbol")->width());
        EXPECT_EQ(clip->totalFrames(), expected->totalFrames());
    }
    // The look's fields are indexed by symbol id, so this covers ids 0 up to NUM_WIN_SYMBOLS - 1.
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        EXPECT_EQ(gui->clip("winplan." + GameMediator::velkaraLook().fields[static_cast<std::size_t>(id)])
                      ->currentFrame(),
                  GameMediator::FRAME_OFF);
    }
}

TEST_F(VelkaraGameMediatorTest,
       TheAwardCountsEachFreeGameUpOnThePlateAndTheFirstFreeGamePutsOnTheirPictures) {
    // Ten left of ten means that no free game has been played yet, which is why the plate ends the
    // award at 0/10.
    handle(D::FREE_GAMES_WON, counter(10, 10));
    EXPECT_TRUE(mediator->triggerReelShaking());
    // The logo plays its 30 frames at 30 frames per second, moves in 0.3 s, then 0.3 s pass.
    scheduler.advance(1600);
    EXPECT_TRUE(gui->clip("freeGame")->visible());
    EXPECT_EQ(plate(), "0/0");
    EXPECT_EQ(sounds.count("bonus_count"), 0U);
    // The ten counts fall within these 2.5 s. With the 1.6 s before and about 0.9 s after, the
    // whole award takes roughly 5 s.
    scheduler.advance(2500);
    EXPECT_EQ(sounds.count("bonus_count"), 10U);
    EXPECT_EQ(plate(), "0/10");
    EXPECT_TRUE(views.ids().empty());
    EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 900, 20);
    EXPECT_NEAR(gui->clip("logo")->x(), 139, 0.01);

    // Drops the award's answer, so that the PRESENTATION_DONE checked next comes from
    // ENTER_FREE_GAME.
    views.raised.clear();
    handle(D::ENTER_FREE_GAME, counter(9, 10));
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::PRESENTATION_DONE});
    // Entering answers at once but leaves the base pictures on; they change when the spin starts,
    // and the plate then reads 10 - 9 = 1 played.
    EXPECT_FALSE(mediator->freeSpinGraphic());
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    EXPECT_TRUE(mediator->freeSpinGraphic());
    EXPECT_EQ(plate(), "1/10");
}

TEST_F(VelkaraGameMediatorTest, APlateShowsPlayedOfTotal) {
    const auto seven = counter(7, 10);
    // Played is total minus left, here 10 - 7 = 3; a null counter gives 0/0.
    EXPECT_EQ(GameMediator::counterText(seven.get()), "3/10");
    EXPECT_EQ(GameMediator::counterText(nullptr), "0/0");
}

TEST_F(VelkaraGameMediatorTest, AFreeGameJoinedLaterKeepsTheBasePictures) {
    // No award comes before this and three of the ten games are already played, unlike the series
    // above that starts with its award.
    handle(D::ENTER_FREE_GAME, counter(7, 10));
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    EXPECT_FALSE(mediator->freeSpinGraphic());
    EXPECT_EQ(plate(), "3/10");
}

TEST_F(VelkaraGameMediatorTest, ADoubledWinSetsTheShakingFlagOnlyInFreeGames) {
    for (const bool freeGame : {false, true}) {
        if (freeGame) {
            handle(D::ENTER_FREE_GAME, counter(5, 10));
        }
        // Entering a free game raises PRESENTATION_DONE itself; left in the list, it would make
        // the wait below return 0.
        views.raised.clear();
        handle(D::WIN_X2);
        EXPECT_EQ(mediator->triggerReelShaking(), freeGame);
        // The played sounds are not cleared between the two passes, so the second pass reads 2.
        EXPECT_EQ(sounds.count("win_x2"), freeGame ? 2U : 1U);
        // Eight frames at four a second, then the pause.
        EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 2300, 20);
    }
}

TEST_F(VelkaraGameMediatorTest, AfterAFreeGamesPlainLineWinTheNextSpinShakesAndConfirmsOnlyAfterBonusStart) {
    handle(D::ENTER_FREE_GAME, counter(8, 10));
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(3));
    EXPECT_TRUE(mediator->triggerReelShaking());
    untilRaised(A::PRESENTATION_DONE);
    views.raised.clear();
    // Removes the line's own sound, so that the list checked below begins with the sounds of the
    // spin.
    sounds.played.clear();

    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    // 0.1 s to prepare, then bonus_start's 3 s before the confirmation and the spin sound.
    EXPECT_NEAR(untilRaised(A::START_SPINNING_DONE_ACTION), 3100, 20);
    ASSERT_EQ(sounds.played.size(), 2U);
    EXPECT_EQ(sounds.played[0], "bonus_start");
    // rfind() from position 0 can match only at the start, so this asks whether the name begins
    // with reel.
    EXPECT_EQ(sounds.played[1].rfind("reel", 0), 0U);
    EXPECT_NE(sounds.played[1].find("_bg"), std::string::npos) << "a free game's spin sound";

    // The reels still shake until the launch is over: a stop given now rests after it.
    result->pos() = {0, 0, 0};
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    // Above 0 rules out two results: 0, for reels that rest at the moment of the stop, and -1, for
    // reels that do not rest within the time watched.
    EXPECT_GT(untilRaised(A::SPINNING_DONE_ACTION), 0);
    EXPECT_FALSE(mediator->triggerReelShaking());
}

TEST_F(VelkaraGameMediatorTest, ANormalSpinConfirmsAfterThePreparationWithABaseSpinSound) {
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    // Without the shaking flag there is no bonus_start to wait for, so the 100 ms of preparation
    // stand alone.
    EXPECT_EQ(untilRaised(A::START_SPINNING_DONE_ACTION), 100);
    ASSERT_EQ(sounds.played.size(), 1U);
    EXPECT_EQ(sounds.played[0].find("_bg"), std::string::npos);
}

TEST_F(VelkaraGameMediatorTest, TheYouWonDialogWaitsHalfASecondAfterTheOrderOrAfterTheLastSpinSound) {
    handle(D::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(12.5));
    const auto holder = gui->holder("youWonPlaceHolder");
    // The dialog is due at 500 ms: the holder is still empty at 499 and filled at 501.
    scheduler.advance(499);
    EXPECT_EQ(holder->numChildren(), 0);
    scheduler.advance(2);
    EXPECT_EQ(holder->numChildren(), 1);
    // The first dialog has to finish and leave the holder, since the second half expects to find
    // it empty again.
    EXPECT_GT(untilRaised(A::PRESENTATION_DONE), 0);
    views.raised.clear();

    // Right after a spin, its 1.6 s sound is still playing.
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    untilRaised(A::START_SPINNING_DONE_ACTION);
    handle(D::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(12.5));
    // The sound begins by the time of the confirmation, so its 1600 ms plus the half second put
    // the dialog at 2100; the checks stand at 2099 and 2101.
    scheduler.advance(1600 + 499);
    EXPECT_EQ(holder->numChildren(), 0);
    scheduler.advance(2);
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(VelkaraGameMediatorTest, TheWinPlanHidesReelsAndPaylinesAndChangesItsInfoLineEveryFiveSeconds) {
    const auto bonusGame = gui->holder("winplan.infoBonusGame");
    const auto scatterX2 = gui->holder("winplan.infoScatterWinX2");
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_TRUE(gui->clip("winplan")->visible());
    for (const char* hidden : {"reel1", "reel2", "reel3", "winline", "winlineBG"}) {
        EXPECT_FALSE(gui->holder(hidden)->visible()) << hidden;
    }
    EXPECT_TRUE(gui->holder("winButtons")->visible());
    EXPECT_TRUE(bonusGame->visible());
    EXPECT_FALSE(scatterX2->visible());
    // The two info lines swap 5000 and 10000 ms after the plan opens; the checks stand at 4999,
    // 5001 and 10001.
    scheduler.advance(4999);
    EXPECT_TRUE(bonusGame->visible());
    scheduler.advance(2);
    EXPECT_FALSE(bonusGame->visible());
    EXPECT_TRUE(scatterX2->visible());
    scheduler.advance(5000);
    EXPECT_TRUE(bonusGame->visible());

    handle(A::HIDE_WINPLAN_ACTION);
    EXPECT_FALSE(gui->clip("winplan")->visible());
    EXPECT_TRUE(gui->holder("reel1")->visible());
    scheduler.advance(20000);
    EXPECT_TRUE(bonusGame->visible()) << "no step while hidden";
    // The bonus line was showing when the plan was hidden, so opening it again turns to the
    // scatter line.
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_TRUE(scatterX2->visible()) << "opens with the line that was not showing";
}

TEST_F(VelkaraGameMediatorTest, APayTableBeforeTheFirstSpinLightsEveryLineUntilTheSpinStarts) {
    slot::model::ReelGameResult unused(strips);
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::CommonWinTable>(config);
    // The index is the symbol id. With the fixture's denomination of 100, the entries 0.5 and 1
    // read 50 and 100 on the win plan.
    table->symbolWins = {0.5, 1};
    handle(D::SET_WINTABLE, table);
    EXPECT_EQ(litSideButtons(), 6U);
    EXPECT_TRUE(mediator->lineGraphic()->displayObject()->visible());
    const auto value = [&](std::size_t id) {
        const auto field = gui->clip("winplan." + GameMediator::velkaraLook().fields[id]);
        return std::dynamic_pointer_cast<platform::display::TextField>(field->getChildByName("value"))
            ->text();
    };
    EXPECT_EQ(value(0), "50");
    EXPECT_EQ(value(1), "100");
    EXPECT_EQ(value(8), "0") << "a symbol without an entry shows 0";
    handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
    EXPECT_EQ(litSideButtons(), 0U);
    EXPECT_FALSE(mediator->lineGraphic()->displayObject()->visible());
}

TEST_F(VelkaraGameMediatorTest, TheReplayShowsStillLinesWithoutSoundOrPanelAndItsEndCancelsEverything) {
    // The line win itself carries no background flag; the reset sets it for the lines that follow
    // and so has to come first.
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(2));
    EXPECT_TRUE(views.ids().empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(winClipsShown(), 3U);
    EXPECT_EQ(untilRaised(A::PRESENTATION_DONE), 900);
    views.raised.clear();

    handle(A::WINLINE_ANIMATION_ACTION, lineWin(2));
    scheduler.advance(100);
    // Sent 100 ms into a line that would answer at 900. The clips go at once, and the -1 below
    // means that no answer came in the 12 s watched.
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    EXPECT_EQ(winClipsShown(), 0U);
    EXPECT_EQ(untilRaised(A::PRESENTATION_DONE), -1);
}

TEST_F(VelkaraGameMediatorTest, TheDoubledScatterPlaysThreeTimesThenShowsItsWinAndAnswers) {
    auto scatter = std::make_shared<dravosklib::model::ScatterWinX2>();
    // Reel ids start at 0 and the win holders are numbered from 1, so reel 1 plays in reelWin2.
    scatter->reelId = 1;
    scatter->reelFloor = 1;
    handle(D::SCATTER_WIN_X2, scatter);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"scatter_x2"});
    EXPECT_TRUE(mediator->triggerReelShaking());
    EXPECT_EQ(gui->holder("reelWin2")->numChildren(), 1);
    // 35 frames at 35 a second, three times; 0.3 s; the panel; 0.6 s.
    EXPECT_NEAR(untilRaised(A::UPDATE_WIN_METER), 3300, 20);
    // When the win meter is updated, at 3 x 1000 + 300 = 3300 ms, the scatter clip has already
    // been taken down.
    EXPECT_EQ(gui->holder("reelWin2")->numChildren(), 0);
    EXPECT_NEAR(untilRaised(A::PRESENTATION_DONE), 600, 20);
}

// The round's end leaves the free games whatever the counter last read: the plate and the
// free-game pictures go, and the logo returns where and as large as it stood. Outside free games
// it answers at once.
TEST_F(VelkaraGameMediatorTest, TheRoundsEndLeavesTheFreeGamesWhateverTheCounterRead) {
    const auto logo = gui->clip("logo");
    const auto placement = [&logo] {
        return std::vector<double>{logo->x(), logo->y(), logo->width(), logo->height()};
    };
    // Measured before the first award, so this is the placement to which the logo must return;
    // index 2 is its width.
    const auto home = placement();
    struct Case {
        const char* name;
        // Null marks the base game, for which the award and the spins are skipped.
        std::shared_ptr<common::models::FreeGameInfo> last;
        double answerMs;
    };
    const Case cases[] = {
        {"a base game", nullptr, 0},
        {"a series ended at its last game", counter(0, 10), 1200},
        {"a series that the server ended with games left", counter(2, 10), 1200},
    };
    // The cases share one mediator, so the second series starts from the state in which the first
    // one was left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.last) {
            views.raised.clear();
            handle(D::FREE_GAMES_WON, counter(10, 10));
            untilRaised(A::PRESENTATION_DONE);
            // Proves that the award made the logo smaller; otherwise the check of its return could
            // pass with a logo that had not changed.
            EXPECT_LT(logo->width(), home[2]);
            handle(D::ENTER_FREE_GAME, counter(9, 10));
            spinTo({0, 0, 0});
            EXPECT_TRUE(mediator->freeSpinGraphic());
            // Gives the counter its last reading while the free-game pictures are on; the answer
            // it raises is dropped by the clear that follows.
            handle(D::ENTER_FREE_GAME, c.last);
        }
        views.raised.clear();
        handle(D::UPDATE_STATE);
        EXPECT_EQ(untilRaised(A::PRESENTATION_DONE), c.answerMs);
        EXPECT_EQ(mediator->freeGameInfo(), nullptr);
        EXPECT_FALSE(mediator->triggerReelShaking());
        EXPECT_FALSE(mediator->freeSpinGraphic());
        EXPECT_FALSE(gui->clip("freeGame")->visible());
        const auto back = placement();
        for (std::size_t k = 0; k < home.size(); ++k) {
            EXPECT_NEAR(back[k], home[k], 0.01) << k;
        }
    }
}

// The server reads the series that its last game ends as none left of none: the plate shows that
// game as the last of the series, not as 0 of 0.
TEST_F(VelkaraGameMediatorTest, TheLastFreeGameShowsAllOfTheSeriesPlayedWhenTheServerReadsNoneOfNone) {
    handle(D::FREE_GAMES_WON, counter(3, 3));
    untilRaised(A::PRESENTATION_DONE);
    // Each entry holds the games left and the total as they arrive, then the expected plate. In
    // the loop, the name left stands for that whole pair.
    const std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::string>> games = {
        {{2, 3}, "1/3"}, {{1, 3}, "2/3"}, {{0, 0}, "3/3"}};
    for (const auto& [left, shown] : games) {
        SCOPED_TRACE(shown);
        handle(D::ENTER_FREE_GAME, counter(left.first, left.second));
        // The plate is read after the spin has started. For {0, 0} plain subtraction would give
        // 0/0, so 3/3 depends on the total of 3 known from the earlier counters.
        handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
        EXPECT_EQ(plate(), shown);
    }
    handle(D::UPDATE_STATE);
    EXPECT_EQ(mediator->freeGameInfo(), nullptr) << "the series is left";
}

// The first free game at rest as a player sees it: the free-game pictures, the small logo and the
// plate counting the first of ten.
TEST_F(VelkaraGameMediatorTest, TheFreeGamePlateOverTheFreeGamePictures) {
    handle(D::FREE_GAMES_WON, counter(10, 10));
    untilRaised(A::PRESENTATION_DONE);
    handle(D::ENTER_FREE_GAME, counter(9, 10));
    // spinTo() waits until the reels rest and 4 s longer, so the picture is taken of a view at
    // rest.
    spinTo({3, 20, 11});
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    // Starts as opaque black in the size of the stage, so whatever the game leaves uncovered is
    // compared as black.
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "velkara_free_game_plate"));
}

// A view destroyed in the middle of its steps leaves nothing pending: no answer from a mediator
// that the views factory still holds, and no callback into one that is gone while its clips, held
// elsewhere, still play.
TEST_F(VelkaraGameMediatorTest, DestroyingTheViewCancelsEveryTimedStep) {
    for (const bool deleted : {false, true}) {
        // A pass ends by destroying its mediator, so the next one starts with a new one, prepared
        // by the same calls as in SetUp on the same game clip.
        mediator = std::make_unique<GameMediator>();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
        // The actions follow one another without waiting, so spin, award, doubled win, line,
        // dialog and win plan overlap.
        handle(SlotCommonActionsCreator::START_SPINNING_ACTION);
        handle(D::FREE_GAMES_WON, counter(10, 10));
        handle(D::WIN_X2);
        handle(A::WINLINE_ANIMATION_ACTION, lineWin(1));
        handle(D::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(3));
        handle(A::SHOW_WINPLAN_ACTION);
        // 50 ms is less than the 100 ms of spin preparation, so at least that step is still
        // pending when the view is destroyed.
        scheduler.advance(50);
        views.raised.clear();
        mediator->destroy();
        if (deleted) {
            mediator.reset();
        }
        // 20 s is longer than the steps timed in the other tests, which gives a step that was not
        // cancelled time to show itself.
        scheduler.advance(20000);
        EXPECT_TRUE(views.raised.empty()) << (deleted ? "deleted" : "held");
    }
    // The second pass left the pointer null, and TearDown calls destroy() through it. This
    // mediator has been given no views factory and no game, so destroy() must also work on one
    // that was not initialised.
    mediator = std::make_unique<GameMediator>();
}

} // namespace
} // namespace velkara::view
