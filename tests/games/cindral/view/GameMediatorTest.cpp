/*
 * Plays action ids into a GameMediator and checks what the view then shows, sounds and answers as
 * manual time moves on. A typical win test spins the reels to known symbols, resets the
 * presentation, hands in a win model, steps just past the wait before the win and looks at the
 * holders, then runs on to the PRESENTATION_DONE answer. The reset has to come between spin and
 * win, because it chooses between a normal win and a silent replay and forgets earlier answers.
 * The other tests cover the reel loop sound, the pay table, the bet markers, logging and teardown
 * with work still pending.
 */
#include "games/cindral/view/GameMediator.h"

#include "games/cindral/view/GameViewRig.h"

#include "foundation/client/LogCapture.h"
#include "games/cindral/action/CNDActionCreator.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/symbol/Winplan.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "games/quellorylib/model/PlusLineWin.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/WinTable.h"

#include <ostream>

namespace cindral::view {
namespace {

using namespace testing;
using Q = quellorylib::action::ActionCreator;
using symbol::ReelSymbols;
using symbol::Winplan;

// A win on payline 0, which the rig's strips define as row 1 on every reel. The positions always
// name five cells, one row per reel from the left; the count decides how many of them take part,
// so a count of 3 shows cells on reels 0 to 2.
std::shared_ptr<quellorylib::model::PlusLineWin> middleLine(std::int32_t winSymbol, std::int32_t count) {
    auto win = std::make_shared<quellorylib::model::PlusLineWin>();
    win->winLine = 0;
    win->winSymbol = winSymbol;
    win->symbolPositions = {1, 1, 1, 1, 1};
    win->numberOfSymbols(count);
    win->winAmount = 1;
    return win;
}

// Tests derive clip durations from the shipped art instead of fixed numbers, so new art with
// another length does not break them. A graphic that is no movie clip counts as 0 frames.
double framesOf(const char* className) {
    const auto clip =
        std::dynamic_pointer_cast<platform::display::MovieClip>(ReelSymbols::graphic(className)());
    return clip ? clip->totalFrames() : 0;
}

// Adds to the rig the readers for the win plan and the payline display, and a way into free games.
class CindralGameMediatorTest : public GameViewRig {
protected:
    bool winLineShown() const { return gui->holder(Game::winLinesPlaceHolder)->getChildAt(0)->visible(); }
    // Null when the child is missing or is no movie clip. The callers use the result directly, so
    // a name passed here has to be that of a clip on the win plan.
    platform::display::MovieClipPtr element(const char* name) const {
        return std::dynamic_pointer_cast<platform::display::MovieClip>(
            gui->clip(Game::winplan)->getChildByName(name));
    }
    std::string value(const char* elementName, const char* field) const {
        return std::dynamic_pointer_cast<platform::display::TextField>(
                   element(elementName)->getChildByName(field))
            ->text();
    }
    // Counters as at a free game, and the badge as the end of a pick-a-fire leaves it.
    void inFreeGames() {
        auto info = std::make_shared<quellorylib::model::FreeGameInfo>();
        info->numTotal = 10;
        info->numLeft = 5;
        handle(Q::ENTER_FREE_GAME, info);
        // The tests read the badge's scale through child 0 of this holder, so the badge has to be
        // in place before a win is handed in.
        gui->holder(Game::winX3Animation)->addChild(ReelSymbols::graphic(ReelSymbols::WinX3Animation)());
        // Drops whatever entering the free game raised, so that later counts of answers start from
        // zero.
        views.raised.clear();
    }
};

// One spin and its expectation: the symbols on the middle row from reel 0 on, the symbol the line
// wins with, and how many devils should morph into it.
struct LineCase {
    const char* name;
    std::vector<std::int32_t> row;
    std::int32_t winSymbol;
    std::size_t morphs;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class CindralGameMediatorLineTest : public CindralGameMediatorTest,
                                    public ::testing::WithParamInterface<LineCase> {};

// Follows one win through three moments: just after the pre-win wait, when the last morph ends,
// and when the win time is over. With no morphs the first two fall together, as the morph time is
// then 0.
TEST_P(CindralGameMediatorLineTest, DevilsOnTheLineMorphTogetherAndTheLineShowsWhenTheLastMorphEnds) {
    const auto& c = GetParam();
    spinTo(c.row);
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(c.winSymbol, 3));
    // The mediator's times are in seconds and the scheduler's in milliseconds. The extra
    // millisecond steps past the boundary, so that the step due there has surely run.
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    EXPECT_EQ(sounds.count(Sounds::jokerBlend), c.morphs);
    // While devils morph, the holders carry only the morph clips; the three win clips replace them
    // afterwards. For cherry, devil, cherry that means 1 child now and 3 after the morph.
    EXPECT_EQ(childrenOf(Game::reelWin), c.morphs == 0 ? 3u : c.morphs) << "morphs, or the win clips";
    EXPECT_EQ(winLineShown(), c.morphs == 0);
    // The morph runs at 50 frames a second, so a clip of 25 frames would take 25 * 1000 / 50 = 500
    // ms.
    const double morph = c.morphs == 0 ? 0 : framesOf(ReelSymbols::ReelWinSymbol_Devil) * 1000 / 50;
    scheduler.advance(morph);
    EXPECT_TRUE(winLineShown());
    EXPECT_EQ(childrenOf(Game::reelWin), 3u);
    EXPECT_EQ(childrenOf(Game::reelWinBorder), 3u);
    EXPECT_EQ(sounds.count(Sounds::win04), 1u) << "three devils and three cherries sound alike";
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
    scheduler.advance(GameMediator::winTime * 1000);
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u);
    EXPECT_FALSE(winLineShown());
    EXPECT_EQ(childrenOf(Game::reelWin) + childrenOf(Game::reelWinBorder), 0u);
    // Counted again at the end, to show that no further morph started while the win was on show.
    EXPECT_EQ(sounds.count(Sounds::jokerBlend), c.morphs);
}

// A devil morphs only where it stands in for another symbol: three devils winning as devils give 0
// morphs, while two devils before a cherry give 2. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CindralGameMediatorLineTest,
                         ::testing::Values(LineCase{"devils", {0, 0, 0}, Constants::TEUFEL, 0},
                                           LineCase{"cherries", {3, 3, 3}, Constants::KIRSCHE, 0},
                                           LineCase{"cherryDevilCherry", {3, 0, 3}, Constants::KIRSCHE, 1},
                                           LineCase{"twoDevils", {0, 0, 3}, Constants::KIRSCHE, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CindralGameMediatorTest, AFreeGamesPaylineWinPulsesTheBadgeBeforeTheMorphABaseGamesDoesNot) {
    // The base game has to come first: both rounds share one mediator, and inFreeGames() puts it
    // into free games for good.
    for (const bool freeGame : {false, true}) {
        SCOPED_TRACE(freeGame ? "free game" : "base game");
        if (freeGame) {
            inFreeGames();
        }
        spinTo({3, 0, 3});
        resetPresentation(false);
        handle(A::WINLINE_ANIMATION_ACTION, middleLine(Constants::KIRSCHE, 3));
        scheduler.advance(GameMediator::preWinTime * 1000 + 1);
        EXPECT_EQ(sounds.count(Sounds::winX3), freeGame ? 1u : 0u);
        EXPECT_EQ(sounds.count(Sounds::jokerBlend), freeGame ? 0u : 1u);
        if (freeGame) {
            // The pulse has two halves of equal length, up to 1.3 and back to 1. The small
            // tolerance absorbs the millisecond the clock is already ahead.
            scheduler.advance(GameMediator::BADGE_PULSE_TIME * 1000);
            EXPECT_NEAR(gui->holder(Game::winX3Animation)->getChildAt(0)->scaleX(), 1.3, 0.02);
            EXPECT_EQ(sounds.count(Sounds::jokerBlend), 0u);
            scheduler.advance(GameMediator::BADGE_PULSE_TIME * 1000);
            EXPECT_NEAR(gui->holder(Game::winX3Animation)->getChildAt(0)->scaleX(), 1, 0.02);
            EXPECT_EQ(sounds.count(Sounds::jokerBlend), 1u) << "the morph follows the pulse";
        }
        // Lets the win finish before the next round spins; untilDone() gives -1 when no answer
        // comes.
        ASSERT_GE(untilDone(), 0);
    }
}

// Hands in a line win and then a scatter win during one replay. The devil on reel 1 would morph
// with a sound in a normal win, so the silence checked here covers the morph as well.
TEST_F(CindralGameMediatorTest, TheReplayBehindAGamblePlaysNoSoundMorphsNothingAndHoldsEachWin) {
    inFreeGames();
    spinTo({12, 0, 3});
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(Constants::KIRSCHE, 3));
    // An exact comparison: untilDone() starts counting at the moment the win is handed in, so no
    // extra millisecond enters the sum.
    EXPECT_EQ(untilDone(), (GameMediator::preWinTime + GameMediator::slowWinTime) * 1000);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(gui->holder(Game::winX3Animation)->getChildAt(0)->scaleX(), 1) << "no pulse";

    // Without this the line win's PRESENTATION_DONE would still be in the list, and the next
    // untilDone() would return 0 at once.
    views.raised.clear();
    auto scatter = std::make_shared<common::models::ScatterWin>();
    scatter->winSymbol = Constants::CND;
    scatter->symbolPositions = {{0, 1}, {2, 0}, {4, 2}};
    handle(Q::SCATTER_WIN_X3, scatter);
    scheduler.advance(GameMediator::preWinTime * 1000 + 500);
    ASSERT_EQ(childrenOf(Game::reelWin), 3u);
    // Reel 2 is one of the three reels with a scatter cell, so its holder has a child 0.
    const auto clip =
        std::dynamic_pointer_cast<platform::display::MovieClip>(gui->holder(Game::reelWin, 2)->getChildAt(0));
    EXPECT_EQ(clip->currentFrame(), 1) << "the scatter stays on its first frame";
    EXPECT_EQ(element("elementScatter")->currentFrame(), Winplan::FRAME_VALUE3);
    // 500 ms of the hold have passed already, so the scatter's replay ends 900 ms after the
    // pre-win wait.
    EXPECT_EQ(untilDone(), 400);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(childrenOf(Game::reelWin) + childrenOf(Game::reelWinBorder), 0u);
    EXPECT_EQ(element("elementScatter")->currentFrame(), Winplan::FRAME_READY);
}

TEST_F(CindralGameMediatorTest, AScatterWinPlaysItsClipsOnceWithItsSoundAndLightsItsCount) {
    struct Case {
        const char* name;
        std::vector<slot::model::SymbolPos> cells;
        std::size_t shown;
        std::int32_t frame;
    };
    // Six fires have no row of their own: they win as five and light the row of five.
    const std::vector<Case> cases = {
        {"three fires", {{0, 1}, {2, 0}, {4, 2}}, 3, Winplan::FRAME_VALUE3},
        {"six fires, two on a reel",
         {{0, 1}, {1, 0}, {2, 2}, {3, 1}, {4, 0}, {4, 2}},
         6,
         Winplan::FRAME_VALUE5},
        {"cells outside the window are passed over",
         {{0, 1}, {5, 0}, {2, 3}, {4, 2}},
         2,
         Winplan::FRAME_VALUE4},
    };
    // All cases run on one mediator, so sounds and presentation are reset each time. Cells are
    // pairs of reel and row: in the last case reel 5 and row 3 lie just past the ends of a window
    // of five reels by three rows, so two clips show, yet the win plan still lights the row for
    // all four cells.
    for (const auto& fires : cases) {
        SCOPED_TRACE(fires.name);
        sounds.clear();
        resetPresentation(false);
        auto scatter = std::make_shared<common::models::ScatterWin>();
        scatter->winSymbol = Constants::CND;
        scatter->symbolPositions = fires.cells;
        handle(Q::SCATTER_WIN_X3, scatter);
        scheduler.advance(GameMediator::preWinTime * 1000 + 1);
        // Compares the whole list, so a second play or any other sound fails too.
        EXPECT_EQ(sounds.played, std::vector<std::string>{Sounds::win08yes});
        EXPECT_EQ(childrenOf(Game::reelWin), fires.shown);
        EXPECT_EQ(childrenOf(Game::reelWinBorder), fires.shown);
        EXPECT_EQ(element("elementScatter")->currentFrame(), fires.frame);
        // These clips run at 20 frames a second: 30 frames would take 1500 ms. The clock is
        // already 1 ms into the clip, hence the tolerance of 2 below.
        const double clip = framesOf(ReelSymbols::reelWinSymbolCND) * 1000 / 20;
        EXPECT_NEAR(untilDone(), clip, 2);
        EXPECT_EQ(childrenOf(Game::reelWin) + childrenOf(Game::reelWinBorder), 0u);
    }
}

// A log setting for one game's mediator must not reach the other's: Halvane's logs as
// "GameMediator".
TEST_F(CindralGameMediatorTest, ItLogsUnderItsOwnClassPath) {
    // Both captures have to exist before the win is handed in, as the lines are written while it
    // is being shown.
    const ::client::testing::LogCapture own("net.lumora.games.cindral.view.GameMediator");
    const ::client::testing::LogCapture halvanes("GameMediator");
    resetPresentation(false);
    auto scatter = std::make_shared<common::models::ScatterWin>();
    scatter->winSymbol = Constants::CND;
    scatter->symbolPositions = {{0, 1}, {5, 0}, {2, 3}, {4, 2}};
    handle(Q::SCATTER_WIN_X3, scatter);
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    // One line for each cell outside the window, in the order of the cells; the two cells inside
    // it log nothing.
    EXPECT_EQ(own.lines(), (std::vector<std::string>{
                               "SEVERE A scatter outside the reel window is not shown: reel 5, row 0",
                               "SEVERE A scatter outside the reel window is not shown: reel 2, row 3"}));
    EXPECT_TRUE(halvanes.lines().empty());
}

TEST_F(CindralGameMediatorTest, ALineCellOutsideTheReelWindowIsPassedOverAndTheRestShows) {
    spinTo({3, 3, 3});
    resetPresentation(false);
    auto line = middleLine(Constants::KIRSCHE, 3);
    // Row 7 on reel 1 is outside rows 0 to 2. Of the three winning cells, those on reels 0 and 2
    // remain, so two clips and two borders show.
    line->symbolPositions = {1, 7, 1, 1, 1};
    handle(A::WINLINE_ANIMATION_ACTION, line);
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    EXPECT_EQ(childrenOf(Game::reelWin), 2u);
    EXPECT_EQ(childrenOf(Game::reelWinBorder), 2u);
    scheduler.advance(GameMediator::winTime * 1000);
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u);
    EXPECT_EQ(childrenOf(Game::reelWin) + childrenOf(Game::reelWinBorder), 0u);
}

TEST_F(CindralGameMediatorTest, ALineCountWithoutAWinSoundPlaysNothing) {
    // Reel 2 rests at position 0 and shows symbol 9 on the middle row, so the line really holds
    // only two cherries.
    spinTo({3, 3});
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(Constants::KIRSCHE, 2));
    // The win must still run to its answer, even though it has no sound.
    ASSERT_GE(untilDone(), 0);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(CindralGameMediatorTest, TheLoopPlaysOncePerSpinFromTheFirstAccelerationToTheLastReelsStop) {
    // The second spin shows that the loop starts afresh after it was stopped, and still only once.
    for (int spin = 0; spin < 2; ++spin) {
        sounds.clear();
        handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION);
        scheduler.advance(GameMediator::prepareSpinTime * 1000 + 1);
        EXPECT_EQ(sounds.count(Sounds::reelStart), 1u);
        EXPECT_EQ(sounds.playing(Sounds::reelLoop), 1u);
        EXPECT_EQ(answers(A::START_SPINNING_DONE_ACTION), 1u);
        result->pos() = {1, 2, 3, 4, 5};
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        // Steps by single milliseconds to halt between the fourth and the fifth stop; a larger
        // step could pass both and miss the moment at which the loop must still play.
        while (sounds.count(Sounds::reelStop) < 4) {
            scheduler.advance(1);
        }
        EXPECT_EQ(sounds.playing(Sounds::reelLoop), 1u) << "four reels stop to the loop";
        scheduler.advance(3000);
        EXPECT_EQ(sounds.count(Sounds::reelStop), 5u);
        // Started once and no longer playing: the loop was stopped, not restarted between the
        // reels.
        EXPECT_EQ(sounds.count(Sounds::reelLoop), 1u);
        EXPECT_EQ(sounds.playing(Sounds::reelLoop), 0u);
        EXPECT_EQ(answers(A::SPINNING_DONE_ACTION), 1u);
        // The answers are counted per spin, so those of this one must not carry over.
        views.raised.clear();
    }
}

TEST_F(CindralGameMediatorTest, ThePayTableShowsTheLastSymbolOfEachElementAndEveryLineUntilTheNextSpin) {
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::WinTable>(config);
    table->symbolWins.assign(Constants::NUM_SYMBOLS, std::vector<double>(5, 0));
    for (std::size_t symbol = 0; symbol < table->symbolWins.size(); ++symbol) {
        // The column index is one below the symbol count, so index 1 holds the win for two of a
        // kind. Every value is distinct, which lets a shown text tell exactly which cell it came
        // from.
        for (std::size_t count = 1; count < 5; ++count) {
            table->symbolWins[symbol][count] = static_cast<double>(symbol * 10 + count + 1);
        }
    }
    handle(action::CNDActionCreator::SET_WINTABLE, table);
    struct Shown {
        const char* element;
        const char* field;
        std::string text;
    };
    // In points at 100 points a unit: symbol × 10 + count, times 100.
    for (const auto& shown : std::vector<Shown>{{"elementDevil", "value2", "200"},
                                                {"elementMelon_Plum", "value5", "2500"},
                                                {"elementMelon_Plum", "value2", "2200"},
                                                {"element10_J_Q", "value3", "10300"},
                                                {"elementNine", "value2", "11200"},
                                                {"elementScatter", "value4", "12400"}}) {
        EXPECT_EQ(value(shown.element, shown.field), shown.text) << shown.element << "." << shown.field;
    }
    EXPECT_TRUE(winLineShown());
    handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION);
    EXPECT_FALSE(winLineShown());
}

TEST_F(CindralGameMediatorTest, TheBetMarkersSlideToTheBetsPlaceAndStayAtTheStartForASingleBet) {
    struct Case {
        std::int32_t index;
        std::int32_t maxIndex;
        double x;
    };
    // The markers travel 36 units from -3.15 in proportion to index / maxIndex: 1 of 4 gives -3.15
    // - 9 = -12.15. A single bet has maxIndex 0, where the plain quotient would be 0 / 0, so it
    // must stay at the start.
    for (const auto& c : std::vector<Case>{{0, 4, -3.15}, {4, 4, -39.15}, {1, 4, -12.15}, {0, 0, -3.15}}) {
        auto bet = std::make_shared<common::models::Bet>();
        bet->index = c.index;
        bet->maxIndex = c.maxIndex;
        handle(A::SET_BET_ACTION, bet);
        // 20 ms beyond the slide, so that its final position has been set.
        scheduler.advance(GameMediator::betValueChangeTime * 1000 + 20);
        for (const char* marker : {Game::betLeft, Game::betRight}) {
            const auto range = gui->clip(marker)->getChildByName(symbol::WinplanBet::betRange);
            EXPECT_NEAR(range->x(), c.x, 1e-9) << marker << " at " << c.index << " of " << c.maxIndex;
            EXPECT_TRUE(std::isfinite(range->x()));
        }
    }
}

TEST_F(CindralGameMediatorTest, EndingTheReplayCancelsItsPendingStepsAndClearsWhatItShows) {
    spinTo({3, 3, 3});
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(Constants::KIRSCHE, 3));
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    // Checked without moving the clock: the clearing happens within the action itself.
    EXPECT_EQ(childrenOf(Game::reelWin) + childrenOf(Game::reelWinBorder), 0u);
    EXPECT_FALSE(winLineShown());
    // Long enough for a step left pending to run and raise its answer.
    scheduler.advance(5000);
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
}

TEST_F(CindralGameMediatorTest, AViewDestroyedWhileItsWinAndLoopRunLeavesNothingActing) {
    spinTo({3, 0, 3});
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(Constants::KIRSCHE, 3));
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    mediator->destroy();
    // Frees the mediator while the scheduler, the display tree and the recorders live on, so a
    // callback left behind would run in the advance below. TearDown copes with the empty pointer.
    mediator.reset();
    scheduler.advance(5000);
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
}

} // namespace
} // namespace cindral::view
