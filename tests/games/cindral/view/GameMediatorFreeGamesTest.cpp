/*
 * Plays the game's free game series through the mediator on a hand-driven clock: winning the games
 * by picking a fire, the counter and x3 badge while they run, and the end of the series. A test
 * sends messages with handle(), moves the scheduler, and reads what the view shows, which sounds
 * ran and how many PRESENTATION_DONE answers were raised. A pick goes from FREE_GAME_OCCURED over
 * the burning fires to a tap or the time-out, then to the count-up and the answer.
 * LEAVE_LAST_FREE_GAME has to close a series before an independent one begins, because the counter
 * otherwise carries on.
 */
#include "games/cindral/view/GameMediator.h"

#include "games/cindral/view/GameViewRig.h"

#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/symbol/Winplan.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/PointerInput.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"

#include <cmath>
#include <map>
#include <set>

namespace cindral::view {
namespace {

using namespace testing;
using Q = quellorylib::action::ActionCreator;
using games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo;
using games::slot::common::logic::imp::xmlmodels::ScatterSymbol;
using symbol::AnimatedFire;
using symbol::ReelSymbols;

// In milliseconds, the unit the scheduler is advanced by; the times in GameMediator are in seconds
// and are multiplied by 1000 where used.
constexpr double MINUTE = 60000;

using Cells = std::vector<std::pair<const char*, std::int32_t>>;

// Builds the message that starts a pick-a-fire from cells of reel and row. The reel is text, which
// lets a test pass one that is no number, such as "x". The default cells put one scatter on each
// of three reels. The symbol list is optional in the combination and has to be created with
// emplace() before it is filled.
std::shared_ptr<quellorylib::model::FreeGameCountInfo>
pick(std::int32_t award, const Cells& cells = {{"0", 1}, {"2", 0}, {"4", 2}}) {
    BasicScatterWonCombo combo;
    combo.Symbol.emplace();
    for (const auto& [reel, floor] : cells) {
        auto symbol = std::make_shared<ScatterSymbol>();
        symbol->SymbolId = "12";
        symbol->ReelId = reel;
        symbol->ReelFloor = floor;
        combo.Symbol->push_back(symbol);
    }
    return std::make_shared<quellorylib::model::FreeGameCountInfo>(combo, award);
}

// Games left and games in total. The view shows the difference as the games played: 9 left of 10
// reads "FREE GAME 1 OF 10".
std::shared_ptr<quellorylib::model::FreeGameInfo> counters(std::int32_t left, std::int32_t total) {
    auto info = std::make_shared<quellorylib::model::FreeGameInfo>();
    info->numLeft = left;
    info->numTotal = total;
    return info;
}

// Three cherries on the middle line, as the reels of spinTo({3, 0, 3}) show them.
std::shared_ptr<common::models::LineWin> threeCherries() {
    auto win = std::make_shared<common::models::LineWin>();
    win->winLine = 0;
    win->winSymbol = Constants::KIRSCHE;
    // The line has a row for each of the five reels, though only three symbols count as won.
    win->symbolPositions = {1, 1, 1, 1, 1};
    win->numberOfSymbols(3);
    return win;
}

// Common steps of the pick tests. tap() works on the list filled by keepButtons() and
// shownNumbers() on the one filled by keepFires(), so these have to be called after startPick(),
// while the fires are still there.
class CindralPickAFireTest : public GameViewRig {
protected:
    // The pick-a-fire up to its burning scatters.
    void startPick(std::int32_t award, const Cells& cells = {{"0", 1}, {"2", 0}, {"4", 2}}) {
        handle(Q::FREE_GAME_OCCURED, pick(award, cells));
        // Timed calls fire on the frame after their time.
        scheduler.advance(GameMediator::preWinTime * 1000 + 20);
    }
    // A reference to the mediator's own list, which changes along with it; a test that needs the
    // fires later takes a copy with keepFires().
    const std::vector<platform::display::MovieClipPtr>& fires() const {
        return mediator->shellAnimationList();
    }
    void tap(std::size_t fire) {
        const auto button = tapped.at(fire);
        // The click goes straight to the button without a hit test, so it also arrives when the
        // button has left the stage. An index without a kept button makes at() throw.
        button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    // The fires' buttons, kept so that a tap can still be tried after the fires are gone.
    void keepButtons() {
        tapped.clear();
        for (const auto& fire : fires()) {
            tapped.push_back(fire->getChildByName(AnimatedFire::button));
        }
    }
    std::vector<std::string> shownNumbers() const {
        std::vector<std::string> numbers;
        for (const auto& fire : shownFires) {
            // The kept pointers hold the fires alive, so their numbers can be read after the view
            // has removed them. A fire that still burns gives an empty text.
            numbers.push_back(std::dynamic_pointer_cast<platform::display::TextField>(
                                  fire->getChildByName(AnimatedFire::value))
                                  ->text());
        }
        return numbers;
    }
    void keepFires() { shownFires = fires(); }
    std::string freeGamesText() const { return gui->text(Game::freeGamesText)->text(); }

    std::vector<platform::display::DisplayObjectPtr> tapped;
    std::vector<platform::display::MovieClipPtr> shownFires;
};

// One way for a pick to end, with the decoys it allows: from lowest up to 90 in steps of step.
// After a tap these are 15, 20, 25 and so on; after the time-out, whole numbers from 1.
struct Reveal {
    const char* name;
    bool tap;
    std::int32_t lowest;
    std::int32_t step;
};

void PrintTo(const Reveal& reveal, std::ostream* out) {
    *out << reveal.name;
}

class CindralPickAFireRevealTest : public CindralPickAFireTest,
                                   public ::testing::WithParamInterface<Reveal> {};

// The chosen fire shows the award; every other fire another number, each a different one.
TEST_P(CindralPickAFireRevealTest, TheChosenFireShowsTheAwardAndTheOthersDifferentDecoys) {
    const auto& c = GetParam();
    // Decoys are drawn at random, so a single run would show little; twenty fixed seeds give
    // varied draws that repeat from run to run.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        random = platform::random::SeededRandom(seed);
        // Answers pile up over the rounds; without this the count of 1 expected below would
        // include those of earlier seeds.
        views.raised.clear();
        startPick(20);
        ASSERT_EQ(fires().size(), 3u);
        EXPECT_EQ(childrenOf(Game::reelFreeWin), 3u);
        keepFires();
        keepButtons();
        // Seeds 1, 2 and 3 tap fires 1, 2 and 0, and so on in turn, so all three positions are
        // tried.
        const std::size_t tappedFire = seed % 3;
        if (c.tap) {
            tap(tappedFire);
        } else {
            scheduler.advance(MINUTE);
        }
        const auto numbers = shownNumbers();
        std::size_t awards = 0;
        std::set<std::string> decoys;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const bool blended = shownFires[k]->getChildByName(AnimatedFire::blend)->visible();
            // A decoy equal to the award would be counted here as a second award and fail the
            // check for exactly one.
            if (numbers[k] == "20") {
                ++awards;
                EXPECT_FALSE(blended);
                if (c.tap) {
                    EXPECT_EQ(k, tappedFire);
                }
                continue;
            }
            EXPECT_TRUE(blended);
            const int number = std::stoi(numbers[k]);
            EXPECT_GE(number, c.lowest);
            EXPECT_LE(number, 90);
            // With the tap's values, 35 passes because 35 - 15 = 20 is a multiple of 5, while 37
            // would leave 2. With a step of 1 the check holds for any number.
            EXPECT_EQ((number - c.lowest) % c.step, 0) << number;
            decoys.insert(numbers[k]);
        }
        EXPECT_EQ(awards, 1u);
        // The set keeps equal numbers once, so two equal decoys would give a size of 1.
        EXPECT_EQ(decoys.size(), 2u) << "two different decoys";
        // Once the numbers show, no fire reacts to a tap.
        for (std::size_t k = 0; k < 3; ++k) {
            tap(k);
        }
        EXPECT_EQ(shownNumbers(), numbers);
        ASSERT_GE(untilDone(), 0);
        // Another five seconds after the answer show that neither a late timer nor the extra taps
        // bring a second one.
        scheduler.advance(5000);
        EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u);
        // Closes the series, so the next seed counts from 0 again and not on top of this round's
        // 20.
        handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    }
}

// The names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Picks, CindralPickAFireRevealTest,
                         ::testing::Values(Reveal{"tap", true, 15, 5}, Reveal{"timeOut", false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the stage as the player sees it, a tap on any part of a burning fire picks that fire; the
// fire's number field, empty while it burns, takes none of it.
TEST_F(CindralPickAFireTest, ATapAnywhereOnABurningFirePicksIt) {
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    // Unlike tap(), the pointer goes through the stage, so something lying over the button could
    // take the press away from it.
    platform::input::PointerInput pointer(stage);
    // Places inside a fire's bounding box as fractions of its width and height: in a box at x =
    // 200 with width 100, 0.15 means x = 215.
    const std::pair<double, double> spots[] = {{0.5, 0.5},  {0.5, 0.2}, {0.5, 0.8}, {0.15, 0.5},
                                               {0.85, 0.5}, {0.3, 0.4}, {0.7, 0.6}};
    std::size_t k = 0;
    for (const auto& [across, down] : spots) {
        SCOPED_TRACE(std::to_string(across) + " across, " + std::to_string(down) + " down");
        // The seven spots fall on fires 0, 1, 2, 0, 1, 2 and 0.
        const std::size_t chosen = k++ % 3;
        views.raised.clear();
        startPick(20);
        ASSERT_EQ(fires().size(), 3u);
        keepFires();
        // Taken in stage coordinates, because the pointer uses them and the art in between is
        // turned by 90 degrees.
        const auto bounds = shownFires[chosen]->getBounds(stage.get());
        const double x = bounds.x + bounds.width * across;
        const double y = bounds.y + bounds.height * down;
        pointer.press(x, y);
        pointer.release(x, y);
        ASSERT_EQ(shownNumbers()[chosen], "20") << "the tapped fire holds the award";
        ASSERT_GE(untilDone(), 0);
        scheduler.advance(5000);
        handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    }
}

// A scatter list and the fires it has to lead to. The two differ where a cell is named twice,
// which burns once, or lies outside the window, which does not burn.
struct FireLayout {
    const char* name;
    Cells scatters;
    // The cells (reel, row) on which a fire burns.
    std::set<std::pair<std::int32_t, std::int32_t>> burning;
};

void PrintTo(const FireLayout& layout, std::ostream* out) {
    *out << layout.name;
}

class CindralPickAFireLayoutTest : public CindralPickAFireTest,
                                   public ::testing::WithParamInterface<FireLayout> {
protected:
    using Cell = std::pair<std::int32_t, std::int32_t>;

    // The fires the player sees, by the cell they burn on.
    std::map<Cell, platform::display::MovieClipPtr> burningFires() const {
        // The fires are read from the holders and not from the mediator's list, so that the two
        // can be compared.
        const double cellHeight = ReelSymbols::graphic(ReelSymbols::backgroundNormal)()->height();
        std::map<Cell, platform::display::MovieClipPtr> shown;
        for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
            const auto holder = gui->holder(Game::reelFreeWin, reel);
            for (int k = 0; k < holder->numChildren(); ++k) {
                auto fire = std::dynamic_pointer_cast<platform::display::MovieClip>(holder->getChildAt(k));
                // The row is worked back from the fire's position: with cells 150 high, y = 300
                // gives row 2. Rounding to the nearest row absorbs small deviations.
                const auto row = static_cast<std::int32_t>(std::lround(fire->y() / cellHeight));
                // emplace() refuses a key that is already there, which is how a second fire on the
                // same cell is noticed; plain assignment would hide it.
                EXPECT_TRUE(shown.emplace(Cell{reel, row}, fire).second) << "two fires on one cell";
            }
        }
        return shown;
    }
    static std::set<Cell> cellsOf(const std::map<Cell, platform::display::MovieClipPtr>& fires) {
        std::set<Cell> cells;
        for (const auto& entry : fires) {
            cells.insert(entry.first);
        }
        return cells;
    }
    static std::string numberOn(const platform::display::MovieClipPtr& fire) {
        return std::dynamic_pointer_cast<platform::display::TextField>(
                   fire->getChildByName(AnimatedFire::value))
            ->text();
    }
    // The cells come out in the map's order, by reel and then by row. An empty number finds the
    // fires that show nothing yet.
    static std::vector<Cell> cellsShowing(const std::map<Cell, platform::display::MovieClipPtr>& fires,
                                          const std::string& number) {
        std::vector<Cell> cells;
        for (const auto& [cell, fire] : fires) {
            if (numberOn(fire) == number) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    void tapOn(const platform::display::MovieClipPtr& fire) {
        fire->getChildByName(AnimatedFire::button)
            ->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
                platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    void finishPick() {
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on
        // with the series still open.
        ASSERT_GE(untilDone(), 0);
        EXPECT_EQ(childrenOf(Game::reelFreeWin), 0u) << "the fires go after the count-up";
        handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    }
};

// Every burning fire, also the second of a reel, takes a tap and shows the award where it was
// tapped; exactly the fires shown can be picked.
TEST_P(CindralPickAFireLayoutTest, EveryBurningFireTakesATapAndShowsTheAwardWhereItWasTapped) {
    const auto& layout = GetParam();
    // A pick accepts one tap, so each burning cell gets a whole pick of its own, closed by
    // finishPick().
    for (const auto& cell : layout.burning) {
        SCOPED_TRACE("tap on reel " + std::to_string(cell.first) + ", row " + std::to_string(cell.second));
        views.raised.clear();
        startPick(20, layout.scatters);
        const auto shown = burningFires();
        // Has to hold before shown.at(cell) below, which would throw for a cell without a fire.
        ASSERT_EQ(cellsOf(shown), layout.burning);
        // An entry the mediator kept for a repeated or outside cell would make its list longer
        // than the fires in view.
        EXPECT_EQ(fires().size(), layout.burning.size());
        tapOn(shown.at(cell));
        EXPECT_EQ(cellsShowing(shown, "20"), std::vector<Cell>{cell});
        EXPECT_TRUE(cellsShowing(shown, "").empty()) << "every other fire shows a decoy";
        finishPick();
    }
}

// Without a tap the time-out picks one of the burning fires, and the award counted is shown there.
TEST_P(CindralPickAFireLayoutTest, TheTimeOutPicksABurningFireAndShowsTheAwardThere) {
    const auto& layout = GetParam();
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        random = platform::random::SeededRandom(seed);
        views.raised.clear();
        startPick(20, layout.scatters);
        const auto shown = burningFires();
        ASSERT_EQ(cellsOf(shown), layout.burning);
        scheduler.advance(MINUTE);
        // Which fire the time-out picks depends on the seed, so the check asks for one award
        // somewhere among them.
        EXPECT_EQ(cellsShowing(shown, "20").size(), 1u);
        EXPECT_TRUE(cellsShowing(shown, "").empty()) << "every other fire shows a decoy";
        finishPick();
        // The field's text can still be read once the series is over. That it says 20 again in
        // later rounds shows the former total was dropped; carried over, the second round would
        // read 40.
        EXPECT_EQ(freeGamesText(), "FREE GAME 0 OF 20");
    }
}

// The scatter lists the server deals (three to five, two of them on the last reel's top and
// bottom rows), and lists that name a cell twice or cells outside the window.
INSTANTIATE_TEST_SUITE_P(
    Scatters, CindralPickAFireLayoutTest,
    ::testing::Values(
        FireLayout{"threeOnThreeReels", {{"0", 1}, {"1", 1}, {"2", 1}}, {{0, 1}, {1, 1}, {2, 1}}},
        FireLayout{"fourWithTwoOnOneReel",
                   {{"0", 1}, {"1", 1}, {"4", 0}, {"4", 2}},
                   {{0, 1}, {1, 1}, {4, 0}, {4, 2}}},
        FireLayout{"fiveWithTwoOnOneReel",
                   {{"0", 1}, {"1", 1}, {"2", 1}, {"4", 0}, {"4", 2}},
                   {{0, 1}, {1, 1}, {2, 1}, {4, 0}, {4, 2}}},
        FireLayout{"aCellNamedTwice", {{"0", 1}, {"4", 0}, {"4", 0}, {"2", 1}}, {{0, 1}, {2, 1}, {4, 0}}},
        FireLayout{"cellsOutsideTheWindow",
                   {{"0", 1}, {"5", 1}, {"1", 3}, {"1", -1}, {"x", 0}, {"2", 2}, {"3", 0}},
                   {{0, 1}, {2, 2}, {3, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CindralPickAFireTest, AFirstAwardOf15CountsUpInFifteenStepsOver2point25Seconds) {
    startPick(15);
    keepButtons();
    tap(0);
    EXPECT_TRUE(gui->text(Game::freeGamesText)->visible());
    EXPECT_EQ(freeGamesText(), "FREE GAME 0 OF 0");
    // Timed calls fire on the next frame; each look comes just after a step's frame.
    scheduler.advance(20);
    // One step takes 2.25 s / 15 = 0.15 s, raises the total by one and plays one count sound. The
    // answer is looked for before each step, so it cannot have come with fewer than fifteen done.
    for (int step = 1; step <= 15; ++step) {
        EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
        scheduler.advance(GameMediator::countUpFreeGameTime * 1000);
        EXPECT_EQ(sounds.count(Sounds::count), static_cast<std::size_t>(step));
        EXPECT_EQ(freeGamesText(), "FREE GAME 0 OF " + std::to_string(step));
    }
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u) << "after the last step, at 2.25 s";
    EXPECT_EQ(childrenOf(Game::reelFreeWin), 0u);
    EXPECT_EQ(gui->holder(Game::winX3Animation)->numChildren(), 1);
    EXPECT_EQ(sounds.playing(Sounds::backGr), 1u);
    // One more second would have room for six further steps, so an unchanged sound count shows
    // that the counting has ended.
    scheduler.advance(1000);
    EXPECT_EQ(sounds.count(Sounds::count), 15u);
}

// A tap ends the time-out; every pick-a-fire gets its own full minute.
TEST_F(CindralPickAFireTest, ASecondPickAFireGetsAFreshMinuteWhateverTheFirstsTimeOutHadLeft) {
    startPick(10);
    keepButtons();
    // Uses up 10 s of the first minute. If the tap left that time-out running, it would have 50 s
    // to go, and the 20 s wait and 59 s of burning below reach past that point.
    scheduler.advance(10000);
    tap(1);
    EXPECT_FALSE(mediator->pickTimeOutArmed());
    ASSERT_GE(untilDone(), 0);
    handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    views.raised.clear();

    scheduler.advance(20000);
    startPick(15);
    keepFires();
    scheduler.advance(MINUTE - 1000);
    for (const auto& number : shownNumbers()) {
        EXPECT_EQ(number, "") << "nothing is picked before the second pick-a-fire's own minute";
    }
    // The last second completes the second pick's minute, and the time-out then shows the award of
    // 15 on one fire.
    scheduler.advance(1000);
    const auto numbers = shownNumbers();
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "15"), 1);
    EXPECT_GE(untilDone(), 0);
}

TEST_F(CindralPickAFireTest, LeavingTheFreeGamesWithoutAWinShowsNoDialogAndTakesTheBadgeAndLoopAway) {
    startPick(10);
    keepButtons();
    tap(0);
    ASSERT_GE(untilDone(), 0);
    views.raised.clear();
    handle(Q::FREE_GAMES_WON, counters(10, 10));
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u);
    // The number shown is the total less the games left, from 10 - 9 = 1 up to 10 - 0 = 10.
    for (std::int32_t left = 9; left >= 0; --left) {
        handle(Q::ENTER_FREE_GAME, counters(left, 10));
        EXPECT_EQ(freeGamesText(), "FREE GAME " + std::to_string(10 - left) + " OF 10");
    }
    views.raised.clear();
    // A win of 0 opens no dialog, so the answer is given within this call, without the clock
    // moving.
    handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u) << "at once";
    EXPECT_EQ(gui->holder(Game::youWonPlaceHolder)->numChildren(), 0);
    EXPECT_EQ(gui->holder(Game::winX3Animation)->numChildren(), 0);
    EXPECT_EQ(sounds.playing(Sounds::backGr), 0u);
    EXPECT_EQ(mediator->freeGameInfo(), nullptr);
    EXPECT_FALSE(gui->text(Game::freeGamesText)->visible()) << "the counter ends with the series";
}

// The series' end is the end of its counter, also when the last counters still left games over.
TEST_F(CindralPickAFireTest, ASeriesEndTakesTheCounterAndBadgeAwayWhateverTheLastCountersRead) {
    startPick(10);
    keepButtons();
    tap(0);
    ASSERT_GE(untilDone(), 0);
    handle(Q::FREE_GAMES_WON, counters(10, 10));
    // Stops with 2 games left, so 10 - 2 = 8 are played when the end comes. The clean-up has to
    // follow the end message and not wait for the games left to reach 0.
    for (std::int32_t left = 9; left >= 2; --left) {
        handle(Q::ENTER_FREE_GAME, counters(left, 10));
    }
    ASSERT_EQ(freeGamesText(), "FREE GAME 8 OF 10");
    handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    EXPECT_EQ(mediator->freeGameInfo(), nullptr);
    EXPECT_FALSE(gui->text(Game::freeGamesText)->visible());
    EXPECT_EQ(gui->holder(Game::winX3Animation)->numChildren(), 0);

    spinTo({3, 0, 3});
    EXPECT_FALSE(gui->text(Game::freeGamesText)->visible()) << "the next game is no free game";
    resetPresentation(false);
    // An ordinary line win after the series: if the mediator still held free game data, this is
    // where the badge's sound would give it away.
    handle(A::WINLINE_ANIMATION_ACTION, threeCherries());
    ASSERT_GE(untilDone(), 0);
    EXPECT_EQ(sounds.count(Sounds::winX3), 0u) << "no x3 pulse after the series";
}

TEST_F(CindralPickAFireTest, AWinAfterTheLastFreeGameIsShownInTheYouWonDialogBeforeTheAnswer) {
    handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(12.5));
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
    // The dialog opens once preWinTime has passed, and the answer is held back until the dialog is
    // gone again.
    scheduler.advance(GameMediator::preWinTime * 1000 + 1);
    ASSERT_EQ(gui->holder(Game::youWonPlaceHolder)->numChildren(), 1);
    EXPECT_GE(untilDone(), 0);
    EXPECT_EQ(gui->holder(Game::youWonPlaceHolder)->numChildren(), 0);
}

// Free spins won without a scatter list run no pick-a-fire: the series shows its counter and its
// x3 from its first free game on, a win pulses the badge, and the series' end takes both away.
TEST_F(CindralPickAFireTest, ASeriesEnteredWithoutAPickAFireShowsItsCounterAndBadgeFromItsFirstGame) {
    for (std::int32_t left = 4; left >= 0; --left) {
        SCOPED_TRACE(left);
        views.raised.clear();
        // No FREE_GAME_OCCURED came before, so entering the game has to bring up the counter and
        // the badge by itself.
        handle(Q::ENTER_FREE_GAME, counters(left, 5));
        EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u) << "at once";
        EXPECT_TRUE(gui->text(Game::freeGamesText)->visible());
        EXPECT_EQ(freeGamesText(), "FREE GAME " + std::to_string(5 - left) + " OF 5");
        // One badge in every round: entering a later game must not put a second one on top of the
        // first.
        EXPECT_EQ(gui->holder(Game::winX3Animation)->numChildren(), 1);
        EXPECT_EQ(sounds.playing(Sounds::backGr), 0u) << "only a pick-a-fire starts the bonus loop";
        spinTo({3, 0, 3});
        EXPECT_TRUE(gui->text(Game::freeGamesText)->visible());
        resetPresentation(false);
        handle(A::WINLINE_ANIMATION_ACTION, threeCherries());
        ASSERT_GE(untilDone(), 0);
        EXPECT_EQ(sounds.count(Sounds::winX3), 1u) << "the win pulses the badge";
    }
    handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    EXPECT_FALSE(gui->text(Game::freeGamesText)->visible());
    EXPECT_EQ(gui->holder(Game::winX3Animation)->numChildren(), 0);
}

TEST_F(CindralPickAFireTest, FreeGamesWonDuringFreeGamesCountTheAwardUpOnTopOfTheOldTotal) {
    startPick(10);
    keepButtons();
    tap(0);
    ASSERT_GE(untilDone(), 0);
    handle(Q::FREE_GAMES_WON, counters(10, 10));
    for (std::int32_t left = 9; left >= 6; --left) {
        handle(Q::ENTER_FREE_GAME, counters(left, 10));
    }
    // The fifth free game wins 10 more: its counters already hold them when it is entered.
    handle(Q::ENTER_FREE_GAME, counters(15, 20));
    // The counters give 20 - 15 = 5 games played, but the new total is held back until the fires
    // have revealed the award.
    EXPECT_EQ(freeGamesText(), "FREE GAME 5 OF 10") << "the old total, one game more played";
    views.raised.clear();
    startPick(10);
    keepButtons();
    tap(2);
    // Ten steps lift the total from 10 to 20, while the number of games played stays at 5; the
    // extra 20 ms reach the frame on which the last step fires.
    scheduler.advance(10 * GameMediator::countUpFreeGameTime * 1000 + 20);
    EXPECT_EQ(freeGamesText(), "FREE GAME 5 OF 20");
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u);
    handle(Q::FREE_GAMES_WON, counters(15, 20));
    handle(Q::ENTER_FREE_GAME, counters(14, 20));
    // The message's total now matches the one counted up, and 20 - 14 gives the sixth game.
    EXPECT_EQ(freeGamesText(), "FREE GAME 6 OF 20");
}

TEST_F(CindralPickAFireTest, TheThirdDevilMetInGamesWithoutAWinWinksWithItsSoundOnce) {
    // With the counter at 2, two games pass without a wink and the third has one. The reels are
    // set once, so all three messages meet the same symbols.
    mediator->setJokerCounter(2);
    spinTo({0, 3, 3});
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        views.raised.clear();
        handle(Q::NO_WINLINE_OCCURED);
        if (game < 3) {
            EXPECT_EQ(answers(A::PRESENTATION_DONE), 1u) << "at once";
            EXPECT_EQ(sounds.count(Sounds::zwink), 0u);
            continue;
        }
        EXPECT_EQ(sounds.count(Sounds::zwink), 1u);
        EXPECT_EQ(childrenOf(Game::reelWin), 1u);
        EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
        const auto wink = std::dynamic_pointer_cast<platform::display::MovieClip>(
            ReelSymbols::graphic(ReelSymbols::reelSymbolAnimatedDevil)());
        // The answer waits for the whole clip, played at 15 frames a second: 15 frames take 15 x
        // 1000 / 15 = 1000 ms, with 2 ms of tolerance.
        EXPECT_NEAR(untilDone(), wink->totalFrames() * 1000.0 / 15, 2);
        EXPECT_EQ(childrenOf(Game::reelWin), 0u);
        // After the wink the counter holds a new value from 0 to 29; the exact one is left open
        // because it is not fixed by the test.
        EXPECT_GE(mediator->jokerCounter(), 0);
        EXPECT_LT(mediator->jokerCounter(), 30);
    }
}

TEST_F(CindralPickAFireTest, AViewDestroyedDuringThePickAFireIsNeverActedOnByItsTimeOut) {
    startPick(10);
    EXPECT_TRUE(mediator->pickTimeOutArmed());
    // The mediator is destroyed and released with its time-out armed, while the scheduler lives
    // on. Two minutes go well past the time-out, so a call still waiting there would run on an
    // object that is gone.
    mediator->destroy();
    mediator.reset();
    scheduler.advance(2 * MINUTE);
    EXPECT_EQ(answers(A::PRESENTATION_DONE), 0u);
}

class CindralBonusGamesHelpTest : public CindralPickAFireTest {
protected:
    // Overrides the rig's setting. A virtual call from the base class constructor would not reach
    // this version, so the rig has to ask after construction.
    bool showHelp() const override { return true; }
};

TEST_F(CindralBonusGamesHelpTest, TheBonusGamesHelpShowsOnlyAtTheFirstPickAFire) {
    const auto holder = gui->holder(Game::helpBonusGames);
    // Both rounds use the same mediator, since the help depends on whether it has been shown
    // before; a new one for the second round would show it again.
    for (int pickAFire = 1; pickAFire <= 2; ++pickAFire) {
        SCOPED_TRACE(pickAFire);
        views.raised.clear();
        startPick(10);
        ASSERT_EQ(fires().size(), 3u);
        EXPECT_EQ(holder->numChildren(), pickAFire == 1 ? 1 : 0);
        keepButtons();
        tap(0);
        // The tap takes the help away at once, before the count-up starts to run.
        EXPECT_EQ(holder->numChildren(), 0);
        ASSERT_GE(untilDone(), 0);
        handle(Q::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(0));
    }
}

TEST_F(CindralPickAFireTest, WithHelpOffNoBonusGamesHelpShows) {
    startPick(10);
    // Looked at with the fires burning, the same moment at which the help test finds one child, so
    // the 0 does not come from asking too early.
    EXPECT_EQ(gui->holder(Game::helpBonusGames)->numChildren(), 0);
}

} // namespace
} // namespace cindral::view
