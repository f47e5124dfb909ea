/*
 * Runs the GameMediator against the shipped art with a hand-driven clock, sending it the actions
 * the logics would send and watching what it shows, plays and answers. SetUp brings the view to a
 * finished initialisation with reels and wheels; the helpers then spin to chosen stops, build a
 * line win or measure the time until PRESENTATION_DONE. Outgoing actions collect in views.raised
 * and sounds in sounds.played, and both are cleared between phases so that a check sees one phase
 * alone. Time passes just through scheduler.advance, so the expected durations can be exact. Two
 * tests render the whole game and compare it with stored pictures.
 */
#include "games/pyrelle/view/GameMediator.h"

#include "games/pyrelle/view/PyrelleViewSupport.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "games/pyrelle/model/WinTable.h"
#include "games/pyrelle/symbol/ReelSymbol.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/spin/SymbolRenderer.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace pyrelle::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using P = action::ActionCreator;
using model::BonusModel;
using model::Constants;
using platform::display::MovieClip;
using symbol::GameSound;
using testing::PyrelleStrips;

// A short name for the joker's symbol number; not to be confused with JOKER further down, which is
// a kind of cell in the fuse cases.
constexpr std::int32_t J = Constants::JOKER;
// A wheel strip whose index is its wheel symbol: a stop names what the wheel points at.
constexpr const char* WHEELS = "0|1|2|3,0|1|2|3";

// The order of the members carries the set-up: the clock comes first, then the tween engine that
// runs on it, then the strips and the result built on them, and the mediator last. It is therefore
// destroyed first, while the clock and the recorders still exist.
class PyrelleGameMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The art and the sound output have to be in place before the game clip is created and the
        // mediator starts to use them.
        testing::useShippedArt();
        platform::sound::SoundOutput::install(&sounds);
        // With a denomination of 100 an amount of 1 is written as "100", which the pay plan test
        // below depends on.
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        gui = symbol::Game::create();
        // The factory and the game clip are handed over before the first action, as the
        // initialisation already works on both. The reels come first and the wheels second.
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
        initWheels(WHEELS);
    }
    void TearDown() override {
        // One test drops the mediator itself, so the pointer may be empty by now.
        if (mediator) {
            mediator->destroy();
        }
        // The output is installed as a pointer to a member of this fixture, so it has to be taken
        // out before that member goes. The denomination is static and would otherwise carry over
        // into the next test.
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // The parameter hides the fixture's reel strips of the same name. An empty text selects the
    // model without reels; a text gives the two wheels, with a result built on the same model.
    void initWheels(const std::string& strips) {
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        auto wheels = strips.empty() ? std::make_shared<model::SlotCommonStaticModelBonus>()
                                     : std::make_shared<model::SlotCommonStaticModelBonus>(strips);
        init->slotStaticModel = wheels;
        init->reelGameResult = std::make_shared<slot::model::ReelGameResult>(wheels);
        handle(P::INIT_BONUS_REEL_POSITION, init);
    }
    void background(bool on) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = on;
        // The mode travels with the reset of the presentation. A second is then allowed to pass,
        // and the answers raised by the reset are thrown away so that they are not taken for those
        // of the next step.
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    // The first stops whose 3 x 3 window satisfies the test, reel by reel; fails without one.
    std::vector<std::int32_t>
    stopsWhere(const std::function<bool(std::int32_t reel, std::int32_t position)>& fits) {
        std::vector<std::int32_t> positions;
        // The reels are asked strictly in order, and a test may use that: the fuse test notes a
        // symbol while reel 0 is searched and compares reel 1 with it.
        for (std::int32_t reel = 0; reel < 3; ++reel) {
            std::int32_t found = -1;
            for (std::int32_t pos = 0; pos < strips->length(reel) && found < 0; ++pos) {
                if (fits(reel, pos)) {
                    found = pos;
                }
            }
            // A fatal assertion needs a function that returns void, so this one merely records the
            // failure. The 0 pushed instead of -1 keeps the list usable for the rest of the test.
            EXPECT_GE(found, 0) << "no stop of reel " << reel << " fits";
            positions.push_back(std::max(found, 0));
        }
        return positions;
    }
    // Looks at all three rows a stop would show, not just the middle one.
    bool jokerInView(std::int32_t reel, std::int32_t pos) const {
        for (std::int32_t floor = 0; floor < 3; ++floor) {
            if (strips->shown(reel, pos, floor) == J) {
                return true;
            }
        }
        return false;
    }
    // A complete spin from start to standstill. The start gets 100 ms before the stop arrives, and
    // 4 s are enough for the reels to come to rest. What the spin raised and played is then
    // dropped, so a test begins with empty records.
    void spinTo(const std::vector<std::int32_t>& positions) {
        handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
               std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>());
        scheduler.advance(100);
        // The mediator was given this same result object at the start, so the positions are
        // written into it and no new one is made.
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        scheduler.advance(4000);
        views.raised.clear();
        sounds.played.clear();
    }
    // The middle row stops at these symbols, no other joker in view, and is presented as line 0.
    std::shared_ptr<model::LineWinBonus> line(const std::array<std::int32_t, 3>& row, std::int32_t winSymbol,
                                              std::int32_t index = 0, std::int32_t wins = 1) {
        // A reel that should stop on another symbol must show no joker in any row. A reel that
        // should stop on the joker is accepted as soon as its middle row has one, whatever its
        // other rows show.
        spinTo(stopsWhere([&](std::int32_t reel, std::int32_t pos) {
            const auto wanted = row[static_cast<std::size_t>(reel)];
            return strips->shown(reel, pos, 1) == wanted && (wanted == J || !jokerInView(reel, pos));
        }));
        auto win = std::make_shared<model::LineWinBonus>();
        win->winLine = 0;
        win->winSymbol = winSymbol;
        win->symbolPositions = {1, 1, 1};
        win->numberOfSymbols(3);
        // The line is the last of the presentation when index is wins - 1, as with the defaults 0
        // and 1. The view gives the last line a different time.
        win->currentWinIndex = index;
        win->numberOfWins = wins;
        return win;
    }
    // Milliseconds until the view answers, up to 20 s; -1 without an answer.
    double untilDone() {
        // The check comes before the step, so 0 means that the answer had already been raised.
        // Older answers count too: a test that waits for a second one must clear views.raised
        // first, or it gets 0 at once.
        for (int ms = 0; ms <= 20000; ++ms) {
            const auto ids = views.ids();
            if (std::count(ids.begin(), ids.end(), A::PRESENTATION_DONE) > 0) {
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    std::size_t placedOn(std::int32_t reel) const {
        return static_cast<std::size_t>(
            gui->holder(symbol::Game::reelSpinWin[static_cast<std::size_t>(reel)])->numChildren());
    }
    std::size_t placed() const { return placedOn(0) + placedOn(1) + placedOn(2); }
    // The clip placed on a cell, found by its place in the reel's holder.
    std::shared_ptr<MovieClip> placedAt(std::int32_t reel, std::int32_t floor) const {
        const auto holder = gui->holder(symbol::Game::reelSpinWin[static_cast<std::size_t>(reel)]);
        for (int i = 0; i < holder->numChildren(); ++i) {
            const auto child = holder->getChildAt(i);
            if (std::lround(child->y()) == floor * 134) {
                return std::dynamic_pointer_cast<MovieClip>(child);
            }
        }
        return nullptr;
    }
    std::size_t litMarkers() const {
        std::size_t lit = 0;
        for (const char* name : symbol::Game::winlineButtons) {
            // The comparison adds 1 for a lit marker and 0 for another.
            lit += gui->clip(name)->currentFrame() == GameMediator::MARKER_LIT;
        }
        return lit;
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    testing::RecordingSoundOutput sounds;
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<PyrelleStrips> strips = std::make_shared<PyrelleStrips>();
    // Built from the strips, which therefore have to be declared above it.
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    std::shared_ptr<symbol::Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

// Line wins

struct LineCase {
    const char* name;
    std::int32_t symbol;
    bool last;
    double milliseconds;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class PyrelleLineTest : public PyrelleGameMediatorTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PyrelleLineTest, ALineLastsThePauseAndItsSymbolsTimeWithTheWinClipOnEveryCell) {
    const auto& c = GetParam();
    // Each case is one of two lines: index 1 of 2 is the last, index 0 is followed by another.
    handle(A::WINLINE_ANIMATION_ACTION, line({c.symbol, c.symbol, c.symbol}, c.symbol, c.last ? 1 : 0, 2));
    // Steps over the pause of 300 ms that precedes the symbols; the checks below look at the
    // moment right after it.
    scheduler.advance(300);
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}))
        << "no joker: the win goes to the panel at once";
    EXPECT_EQ(placed(), 3u);
    // Symbols are numbered from 1 because 0 is not a paying row of the plan, so the sounds and
    // plan entries are found at symbol - 1.
    EXPECT_EQ(sounds.played,
              std::vector<std::string>{GameSound::wins[static_cast<std::size_t>(c.symbol - 1)]});
    EXPECT_EQ(gui->winplanEntry(static_cast<std::size_t>(c.symbol - 1))->currentFrame(),
              GameMediator::ENTRY_LIT);
    EXPECT_EQ(litMarkers(), 2u) << "the middle row's two markers";
    // untilDone() counts from now, so the pause already spent is added to get the length of the
    // whole line.
    EXPECT_EQ(300 + untilDone(), c.milliseconds);
    EXPECT_EQ(placed(), 0u);
    EXPECT_EQ(litMarkers(), 0u);
    EXPECT_FALSE(mediator->winlineSet()->visible());
    EXPECT_EQ(gui->winplanEntry(static_cast<std::size_t>(c.symbol - 1))->currentFrame(),
              GameMediator::ENTRY_IDLE);
}

// The first part of each sum is the pause. Cherries appear both ways, to show what the place in
// the order does: 700 ms when another line follows, 3000 ms as the last.
INSTANTIATE_TEST_SUITE_P(Lines, PyrelleLineTest,
                         ::testing::Values(LineCase{"LastSevens", Constants::SEVEN, true, 300 + 5300},
                                           LineCase{"FirstOfTwoCherries", Constants::CHERRY, false,
                                                    300 + 700},
                                           LineCase{"LastCherries", Constants::CHERRY, true, 300 + 3000},
                                           LineCase{"FirstOfTwoBells", Constants::BELL, false, 300 + 3700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PyrelleGameMediatorTest, JokersOnTwoCellsOfACherryLineMorphOnceTogetherThenEveryCellShowsTheCherry) {
    handle(A::WINLINE_ANIMATION_ACTION, line({J, Constants::CHERRY, J}, Constants::CHERRY));
    // At this point the pause is over and just the two joker cells carry a clip. The sound is
    // recorded once although two jokers morph.
    scheduler.advance(300);
    EXPECT_EQ(sounds.played, std::vector<std::string>{GameSound::joker_blend});
    EXPECT_EQ(placedOn(0), 1u);
    EXPECT_EQ(placedOn(1), 0u);
    EXPECT_EQ(placedOn(2), 1u);
    EXPECT_TRUE(views.ids().empty()) << "the win goes to the panel after the morphs";
    const auto morph = std::dynamic_pointer_cast<MovieClip>(symbol::ReelSymbol::morph(Constants::CHERRY)());
    // Frames divided by the frame rate give seconds, hence the factor 1000. Taking the count from
    // the clip keeps the test right when the art's length changes; the 20 ms extra step past the
    // last frame.
    const double morphMs = 1000.0 * morph->totalFrames() / symbol::ReelSymbol::MORPH_FRAME_RATE;
    scheduler.advance(morphMs + 20);
    EXPECT_EQ(views.ids().front(), A::UPDATE_WIN_METER);
    EXPECT_EQ(placed(), 3u) << "the cherry clips on all three cells";
    // The order of the sounds shows that the cherry's win follows the morph and does not overlap
    // its start.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{GameSound::joker_blend, GameSound::wins[0]}));
}

TEST_F(PyrelleGameMediatorTest, InTheReplayALineWithABonusLightsItsEntryAtFrameTwoStillAndSilent) {
    // The line is prepared before the replay is switched on, because preparing it runs a full
    // spin.
    auto win = line({Constants::PLUM, Constants::PLUM, Constants::PLUM}, Constants::PLUM);
    win->hasBonusWin = true;
    background(true);
    handle(A::WINLINE_ANIMATION_ACTION, win);
    scheduler.advance(300);
    EXPECT_EQ(gui->winplanEntry(Constants::PLUM - 1)->currentFrame(), GameMediator::ENTRY_LIT_BONUS);
    const auto clip = placedAt(1, 1);
    ASSERT_TRUE(clip);
    // A still clip stands on its last frame and not on its first, so the replay shows the finished
    // picture.
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_TRUE(sounds.played.empty());
    // Measured after the pause, so the line takes 300 + 600 = 900 ms in all.
    EXPECT_EQ(untilDone(), 600);
}

TEST_F(PyrelleGameMediatorTest, TheEndOfTheReplayDuringALinesPauseLeavesNothingAndSendsNothing) {
    auto win = line({Constants::PLUM, Constants::PLUM, Constants::PLUM}, Constants::PLUM);
    background(true);
    handle(A::WINLINE_ANIMATION_ACTION, win);
    // 100 ms lie inside the pause of 300, so the line has been accepted but its symbols have not
    // started. The 5 s afterwards would bring out a step that was still pending.
    scheduler.advance(100);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    scheduler.advance(5000);
    EXPECT_TRUE(views.ids().empty());
    EXPECT_EQ(placed(), 0u);
    EXPECT_EQ(litMarkers(), 0u);
    EXPECT_FALSE(mediator->winlineSet()->visible());
}

TEST_F(PyrelleGameMediatorTest, ABetChangeShowsAllLinesAndRewritesBothColumnsOfThePlan) {
    // Built from a default configuration just to have an object; both columns are then overwritten
    // with values that differ in every entry, so a swapped row or column would show.
    auto table =
        std::make_shared<model::WinTable>(games::slot::common::logic::imp::models::SlotCommonConfigModel{});
    table->regularWins = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    table->bonusWins = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    handle(P::SET_WINTABLE, table);
    EXPECT_TRUE(mediator->winlineSet()->visible());
    EXPECT_EQ(litMarkers(), 0u);
    // The cast result is used directly, so the field must be a text field; the art test checks
    // that it is.
    const auto value = [this](std::size_t entry, const char* field) {
        return std::dynamic_pointer_cast<platform::display::TextField>(
                   gui->winplanEntry(entry)->getChildByName(field))
            ->text();
    };
    // The amounts are multiplied by the denomination of 100: 1 becomes 100 and the last bonus
    // amount, 90, becomes 9000.
    EXPECT_EQ(value(0, symbol::Game::value_normal), "100");
    EXPECT_EQ(value(8, symbol::Game::value_bonus), "9000");
    // The same table is changed and sent again, which shows that the text is written anew for each
    // action. Half a unit comes out as 50.
    table->regularWins[0] = 0.5;
    handle(P::SET_WINTABLE, table);
    EXPECT_EQ(value(0, symbol::Game::value_normal), "50");
    // The lines shown by the bet change stay until the reels start, and this start is what hides
    // them.
    handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
           std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>());
    EXPECT_FALSE(mediator->winlineSet()->visible()) << "until the next reel start";
}

TEST_F(PyrelleGameMediatorTest, AReelStoppingWithAJokerInViewPlaysTheJokerSoundWithItsStop) {
    // Comparing the two truth values asks for a joker on the middle reel and for none on the outer
    // ones.
    const auto positions = stopsWhere(
        [&](std::int32_t reel, std::int32_t pos) { return jokerInView(reel, pos) == (reel == 1); });
    // The spin is written out here because spinTo() clears the sounds and answers this test wants
    // to see.
    handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
           std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>());
    scheduler.advance(100);
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::START_SPINNING_DONE_ACTION});
    // Removes the sounds of the start alone; the answers are kept, so the last check covers the
    // whole spin.
    sounds.played.clear();
    result->pos() = positions;
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    scheduler.advance(4000);
    // The joker sound belongs to the second reel and is recorded just before that reel's own stop.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{GameSound::reelstop, GameSound::joker2,
                                                       GameSound::reelstop, GameSound::reelstop}));
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::START_SPINNING_DONE_ACTION, A::SPINNING_DONE_ACTION}));
}

// Bonus wheels and fuses

struct FuseCase {
    const char* name;
    std::int32_t left;
    std::int32_t right;
    // Whether each row of the middle reel shows the reference symbol (or the joker), and what.
    std::array<int, 3> middle;
    // The expected fuse for the top, middle and bottom row.
    std::array<std::int32_t, 3> ways;
    // Whether the reference is the joker itself.
    bool jokerReference = false;
};

// What a middle cell must show: 0 neither the reference nor the joker, 1 the joker, 2 the
// reference itself.
constexpr int OTHER = 0;
// These are kinds of cells and not symbol numbers; the joker's symbol number is J.
constexpr int JOKER = 1;
constexpr int SAME = 2;

void PrintTo(const FuseCase& c, std::ostream* out) {
    *out << c.name;
}

class PyrelleFuseTest : public PyrelleGameMediatorTest, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(PyrelleFuseTest, TheWheelsAndTheMiddleReelDecideEachRowsFuseAndWhichSymbolsShake) {
    const auto& c = GetParam();
    // Filled in while reel 0 is searched and read while reel 1 is, through the capture by
    // reference. It is the symbol in the middle row of the left reel.
    std::int32_t reference = -1;
    spinTo(stopsWhere([&](std::int32_t reel, std::int32_t pos) {
        if (reel == 0) {
            const auto s = strips->shown(0, pos, 1);
            // Rejects a joker when the case wants an ordinary reference, and an ordinary symbol
            // when it wants the joker.
            if ((s == J) != c.jokerReference) {
                return false;
            }
            reference = s;
            return true;
        }
        if (reel == 2) {
            return true;
        }
        for (std::int32_t row = 0; row < 3; ++row) {
            const auto shown = strips->shown(1, pos, row);
            // The joker is tested first, so with a joker as the reference a matching cell counts
            // as JOKER and never as SAME.
            const int kind = shown == J ? JOKER : shown == reference ? SAME : OTHER;
            if (kind != c.middle[static_cast<std::size_t>(row)]) {
                return false;
            }
        }
        return true;
    }));
    auto stops = std::make_shared<model::WheelBonusStop>();
    stops->leftWheelStop = c.left;
    stops->rightWheelStop = c.right;
    handle(P::BONUS_WIN, stops);
    EXPECT_EQ(placed(), 0u) << "the pause first";
    scheduler.advance(300);
    ASSERT_TRUE(mediator->bonusModel());
    EXPECT_EQ(mediator->bonusModel()->ways, c.ways);
    EXPECT_EQ(sounds.played, std::vector<std::string>{GameSound::bonus_intro});
    std::size_t shakingMiddle = 0;
    for (std::int32_t row = 0; row < 3; ++row) {
        // Adds one for each middle-reel row that carries a clip; the number must equal that of the
        // cells that are the reference or a joker.
        shakingMiddle += placedAt(1, row) != nullptr;
    }
    EXPECT_EQ(shakingMiddle, static_cast<std::size_t>(std::count_if(c.middle.begin(), c.middle.end(),
                                                                    [](int kind) { return kind != OTHER; })));
    EXPECT_TRUE(placedAt(0, 1) && placedAt(2, 1)) << "the outer reels' middle cells always shake";
    // Every shaking symbol shows the reference, a joker cell too.
    const auto picture =
        slot::spin::SymbolRenderer::render(*symbol::ReelSymbol::symbol(reference)(), false, true, 0);
    for (std::int32_t row = 0; row < 3; ++row) {
        const auto clip = placedAt(1, row);
        if (!clip) {
            // A row without a match has no shaking clip and nothing to compare.
            continue;
        }
        const auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            clip->getChildByName(symbol::BonusClips::symbol));
        // The clip holds exactly one picture, so the first child is the one to render.
        ASSERT_TRUE(holder && holder->numChildren() == 1);
        const auto shown = slot::spin::SymbolRenderer::render(*holder->getChildAt(0), false, true, 0);
        // Every seventh pixel in both directions is compared: a grid dense enough to tell one
        // symbol from another and much quicker than the whole picture.
        for (int y = 0; y < picture->height(); y += 7) {
            for (int x = 0; x < picture->width(); x += 7) {
                ASSERT_EQ(shown->getPixel32(x, y), picture->getPixel32(x, y)) << "row " << row;
            }
        }
    }
}

// In these cases the left wheel picks the rows: one it does not cover is EMPTY. A covered row
// whose middle cell does not match burns HALF. It is FULL where the middle cell matches and the
// right wheel covers the row too, as in the third case: the left wheel covers all rows and the
// reference stands in the middle, which gives HALF, FULL, HALF.
INSTANTIATE_TEST_SUITE_P(Rows, PyrelleFuseTest,
                         ::testing::Values(FuseCase{"BothUpAndAJokerOnTop",
                                                    Constants::BONUS_REEL_UP,
                                                    Constants::BONUS_REEL_UP,
                                                    {JOKER, OTHER, OTHER},
                                                    {BonusModel::FULL, BonusModel::EMPTY, BonusModel::EMPTY}},
                                           FuseCase{"LeftEqualRightAllNothingOnTheMiddleReel",
                                                    Constants::BONUS_REEL_EQUAL,
                                                    Constants::BONUS_REEL_ALL,
                                                    {OTHER, OTHER, OTHER},
                                                    {BonusModel::EMPTY, BonusModel::HALF, BonusModel::EMPTY}},
                                           FuseCase{"LeftAllRightEqualTheReferenceInTheMiddle",
                                                    Constants::BONUS_REEL_ALL,
                                                    Constants::BONUS_REEL_EQUAL,
                                                    {OTHER, SAME, OTHER},
                                                    {BonusModel::HALF, BonusModel::FULL, BonusModel::HALF}},
                                           FuseCase{"LeftDownWhateverTheRightShows",
                                                    Constants::BONUS_REEL_DOWN,
                                                    Constants::BONUS_REEL_UP,
                                                    {OTHER, OTHER, OTHER},
                                                    {BonusModel::EMPTY, BonusModel::EMPTY, BonusModel::HALF}},
                                           FuseCase{"AJokerReferenceMatchesOnlyJokers",
                                                    Constants::BONUS_REEL_ALL,
                                                    Constants::BONUS_REEL_ALL,
                                                    {OTHER, JOKER, OTHER},
                                                    {BonusModel::HALF, BonusModel::FULL, BonusModel::HALF},
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole foreground bonus: shaking, the wheels spinning to their stops, the fuses, the answer;
// then the total with the explosion, the count for 1.5 s and the dialog.
TEST_F(PyrelleGameMediatorTest, TheWheelsLandOnTheirStopsTheFusesBurnAndTheTotalFollows) {
    spinTo({0, 0, 0});
    auto stops = std::make_shared<model::WheelBonusStop>();
    // Four places further on a strip of four is the same symbol, so the stop has to be read round
    // the strip and still mean all rows.
    stops->leftWheelStop = Constants::BONUS_REEL_ALL + 4;
    stops->rightWheelStop = Constants::BONUS_REEL_EQUAL;
    handle(P::BONUS_WIN, stops);
    const double intro = GameSound::get(GameSound::bonus_intro)->length();
    // The pause, the shaking for the length of the intro and another 300 ms, with 20 ms to spare:
    // 300 + 1500 + 300 + 20 = 2120. The shaking clips are gone by then and the first wheel sound
    // has begun.
    scheduler.advance(300 + intro + 300 + 20);
    EXPECT_EQ(placed(), 0u) << "the shaking ends with the intro";
    EXPECT_TRUE(gui->holder(symbol::Game::wheels[0])->visible());
    EXPECT_EQ(sounds.count(GameSound::bonus_reel1), 1u);
    const auto done = untilDone();
    ASSERT_GT(done, 7500) << "the fuse timeline runs 7.5 s after the left wheel's swing";
    // One stop for each of the two wheels, while the fuse and its fire are heard once for all rows
    // together.
    EXPECT_EQ(sounds.count(GameSound::bonus_reelstop), 2u);
    EXPECT_EQ(sounds.count(GameSound::bonus_lunte), 1u);
    EXPECT_EQ(sounds.count(GameSound::bonus_fire), 1u);
    EXPECT_EQ(gui->holder(symbol::Game::fuse)->numChildren(), 0)
        << "the fuse is gone when the wheels are answered";
    EXPECT_TRUE(gui->holder(symbol::Game::wheels[1])->visible()) << "the wheels stay on their stops";
    EXPECT_EQ(mediator->wheelGraphics().size(), 2u);

    // Removes the answer to the wheels, which untilDone() would otherwise take for the answer to
    // the total.
    views.raised.clear();
    handle(P::BONUS_WIN_STOP, std::make_shared<model::BonusWin>(12.5, 3));
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}));
    const auto logo = gui->clip(symbol::Game::logo);
    // Just past the pause of 300 ms, when the explosion has started.
    scheduler.advance(320);
    EXPECT_TRUE(logo->visible());
    EXPECT_EQ(sounds.count(GameSound::bonus_explosion), 1u);
    // The length of the logo's clip at its frame rate: when it has run out, the logo gives way to
    // the count.
    scheduler.advance(1000.0 * logo->totalFrames() / symbol::BonusClips::FUSE_FRAME_RATE);
    const auto text = gui->text(symbol::Game::bonusText);
    EXPECT_FALSE(logo->visible());
    EXPECT_TRUE(text->visible());
    EXPECT_EQ(text->text(), "3x");
    scheduler.advance(1500);
    EXPECT_FALSE(text->visible());
    // The count has had its 1.5 s and the dialog takes over; it is removed again by the time the
    // step is answered.
    EXPECT_EQ(gui->holder(symbol::Game::youWonDialog)->numChildren(), 1) << "the dialog with the total";
    EXPECT_GT(untilDone(), 0);
    EXPECT_EQ(gui->holder(symbol::Game::youWonDialog)->numChildren(), 0);
}

TEST_F(PyrelleGameMediatorTest, ATotalOfNothingShowsItsCountForOneAndAHalfSecondsAndNoDialog) {
    handle(P::BONUS_WIN_STOP, std::make_shared<model::BonusWin>(0, 2));
    // The actions raised while the total was accepted are of no interest here, and the wait below
    // should start with an empty list.
    views.raised.clear();
    const auto logo = gui->clip(symbol::Game::logo);
    scheduler.advance(300 + 1000.0 * logo->totalFrames() / symbol::BonusClips::FUSE_FRAME_RATE + 20);
    EXPECT_EQ(gui->text(symbol::Game::bonusText)->text(), "2x");
    // The clock was moved up to 20 ms past the start of the count, so the remaining time may fall
    // short of 1500 by that much.
    EXPECT_NEAR(untilDone(), 1500, 20);
    EXPECT_EQ(gui->holder(symbol::Game::youWonDialog)->numChildren(), 0);
}

TEST_F(PyrelleGameMediatorTest, BehindTheGambleTheWheelsAreAnsweredAtOnceAndTheTotalAfterHalfASecond) {
    background(true);
    auto stops = std::make_shared<model::WheelBonusStop>();
    handle(P::BONUS_WIN, stops);
    // The clock has not moved since the action was sent, so the answer must have been raised
    // inside handleAction itself.
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::PRESENTATION_DONE}) << "within the same dispatch";
    // The answer just checked has to go, or untilDone() would return 0 for the total.
    views.raised.clear();
    handle(P::BONUS_WIN_STOP, std::make_shared<model::BonusWin>(5, 1));
    EXPECT_EQ(untilDone(), 500);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(gui->clip(symbol::Game::logo)->visible());
    EXPECT_FALSE(gui->text(symbol::Game::bonusText)->visible());
}

// A configuration without wheel strips has no wheels: the bonus would wait for ever for a wheel's
// stop, so it is answered at once and goes on to its total.
TEST_F(PyrelleGameMediatorTest, WithoutWheelStripsTheBonusIsAnsweredAtOnce) {
    // Replaces the wheels that SetUp has already made, so this also shows that an earlier pair is
    // taken away.
    initWheels("");
    EXPECT_TRUE(mediator->wheelGraphics().empty());
    handle(P::BONUS_WIN, std::make_shared<model::WheelBonusStop>());
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::PRESENTATION_DONE});
    // Long enough for a whole bonus to have run: neither shaking clips nor sounds may turn up
    // late.
    scheduler.advance(20000);
    EXPECT_EQ(placed(), 0u);
    EXPECT_TRUE(sounds.played.empty());
}

// A game torn down in the middle of a bonus: whether the mediator is destroyed first or only
// dropped, none of its pending steps runs and nothing reaches it.
TEST_F(PyrelleGameMediatorTest, AViewThatGoesInTheMiddleOfABonusCancelsItsPendingSteps) {
    for (const bool destroyFirst : {true, false}) {
        spinTo({0, 0, 0});
        auto stops = std::make_shared<model::WheelBonusStop>();
        stops->leftWheelStop = Constants::BONUS_REEL_ALL;
        stops->rightWheelStop = Constants::BONUS_REEL_ALL;
        handle(P::BONUS_WIN, stops);
        // 1500 ms after the wheels have begun to turn, in the middle of the bonus, when steps are
        // still waiting on the clock.
        scheduler.advance(300 + GameSound::get(GameSound::bonus_intro)->length() + 300 + 1500);
        if (destroyFirst) {
            mediator->destroy();
        }
        mediator.reset();
        // Whatever was raised before the view went is removed; an action found after the next 20 s
        // can only come from a step that outlived it.
        views.raised.clear();
        scheduler.advance(20000);
        EXPECT_TRUE(views.ids().empty()) << (destroyFirst ? "destroyed" : "dropped");
        // The next pass and TearDown need a working view, so it is built again in the order SetUp
        // uses, with a fresh game clip in place of the one the old mediator used.
        mediator = std::make_unique<GameMediator>();
        gui = symbol::Game::create();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
        initWheels(WHEELS);
    }
}

// The bonus as the player holds the phone, turned: the shaking over, both wheels on their stops
// (left on all rows, right on the middle one), the top and bottom half fuses burnt to the
// middle reel and the full middle fuse's spark on its way to the right wheel.
TEST_F(PyrelleGameMediatorTest, TheWheelsAndFusesAsThePlayerSeesThem) {
    // The outer reels take their first stop. The middle reel needs a joker in its middle row,
    // which matches whatever the left reel shows; the second half of the condition makes sure that
    // the left reel at stop 0 shows no joker. If it did, no stop would fit and stopsWhere() would
    // report it.
    const auto positions = stopsWhere([&](std::int32_t reel, std::int32_t pos) {
        return reel != 1 || (strips->shown(1, pos, 1) == J && !jokerInView(0, 0));
    });
    auto table =
        std::make_shared<model::WinTable>(games::slot::common::logic::imp::models::SlotCommonConfigModel{});
    // Sent before the spin on purpose: the table also makes all win lines visible, and the start
    // of the reels hides them again, so they do not appear in the picture.
    handle(P::SET_WINTABLE, table);
    spinTo(positions);
    auto stops = std::make_shared<model::WheelBonusStop>();
    stops->leftWheelStop = Constants::BONUS_REEL_ALL;
    stops->rightWheelStop = Constants::BONUS_REEL_EQUAL;
    handle(P::BONUS_WIN, stops);
    const auto& fuse = gui->holder(symbol::Game::fuse);
    // Moves on in single milliseconds until the fuse is attached, so the frame chosen below is
    // counted from its real start. The limit of 10 s ends the loop if it never comes.
    for (int ms = 0; ms < 10000 && fuse->numChildren() == 0; ++ms) {
        scheduler.advance(1);
    }
    ASSERT_EQ(fuse->numChildren(), 1);
    // Converts 130 frames of the fuse's timeline into milliseconds, so that the picture is taken
    // at a fixed point of the burn.
    scheduler.advance(1000.0 * 130 / symbol::BonusClips::FUSE_FRAME_RATE);
    ASSERT_EQ(mediator->bonusModel()->ways[1], BonusModel::FULL);

    // The stage is upright, and the game clip brings its own quarter turn, so the picture shows
    // the game as it is held.
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    // An opaque black ground, so that places without art have a defined colour in the comparison.
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "pyrelle_wheels_and_fuses", 12));
}

// The bonus's multiplier after the explosion, as the player holds the phone: "2x" on its own plate
// over the reels and wheels, readable on the reels' pictures beneath it.
TEST_F(PyrelleGameMediatorTest, TheMultiplierStandsOnItsPlateOverTheReelsAsThePlayerSeesIt) {
    spinTo({0, 0, 0});
    auto stops = std::make_shared<model::WheelBonusStop>();
    stops->leftWheelStop = Constants::BONUS_REEL_ALL;
    stops->rightWheelStop = Constants::BONUS_REEL_EQUAL;
    handle(P::BONUS_WIN, stops);
    // The total is sent once the wheels have been answered, as the logic does, so the wheels stand
    // still on their stops behind the count.
    ASSERT_GT(untilDone(), 0);
    handle(P::BONUS_WIN_STOP, std::make_shared<model::BonusWin>(12.5, 2));
    const auto logo = gui->clip(symbol::Game::logo);
    // The pause and the logo's clip, then 100 ms into the 1.5 s for which the count stands, well
    // before it vanishes and the dialog opens.
    scheduler.advance(300 + 1000.0 * logo->totalFrames() / symbol::BonusClips::FUSE_FRAME_RATE + 100);
    ASSERT_TRUE(gui->text(symbol::Game::bonusText)->visible());
    // The text is checked before the picture, so that a wrong phase fails with a clear message and
    // not as a difference in pixels.
    ASSERT_EQ(gui->text(symbol::Game::bonusText)->text(), "2x");

    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(gui);
    auto picture = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, *picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, "pyrelle_bonus_multiplier", 12));
}

} // namespace
} // namespace pyrelle::view
