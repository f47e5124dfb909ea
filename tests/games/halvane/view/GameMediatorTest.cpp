/*
 * Drives the game's mediator as its framework would, by sending it actions, and checks what
 * appears in the real art, which sounds start and which actions it raises in reply. The fixture
 * wires the mediator to a view, a factory double, a recording sound output and a clock that is
 * advanced by hand, then sends the initialising action. Most win and joker steps end with
 * PRESENTATION_DONE, and the tests measure the time until that answer. What is shown is read from
 * the per-reel holders of the view.
 */
#include "games/halvane/view/GameMediator.h"

#include "foundation/client/LogCapture.h"
#include "games/halvane/HalvaneStrips.h"
#include "games/halvane/symbol/ReelSymbols.h"
#include "games/halvane/symbol/Sounds.h"
#include "games/halvane/symbol/WinplanNames.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/HalvaneChainSupport.h"
#include "games/halvanelib/JokerFinished.h"
#include "games/halvanelib/WinAnimationLogic.h"
#include "games/halvanelib/winlines/BorderHalvane.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/models/WinTable.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace halvane::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using H = halvanelib::ActionCreator;
using halvanelib::Constants;
using platform::display::DisplayObjectPtr;
using platform::display::MovieClip;
using symbol::Game;
using symbol::JokerSymbol;
using symbol::ReelSymbols;
using symbol::Sounds;
using testing::HalvaneStrips;

// Objects in a holder are placed by row, so row 2 is at y = 302.
constexpr double CELL_HEIGHT = 151;
const std::string& START = games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION;

// Names every game sound that is started; each still completes after its length.
class RecordingSoundOutput : public platform::sound::SilentSoundOutput {
public:
    // A sound is recognised by address: Sounds::get must return the same object that the mediator
    // plays. Sounds outside the two lists are passed on without being recorded.
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int loops,
                                          double volume) override {
        const auto note = [&](const char* name) {
            if (&sound == Sounds::get(name).get()) {
                played.push_back(name);
            }
        };
        std::for_each(Sounds::ALL.begin(), Sounds::ALL.end(), note);
        std::for_each(symbol::SoundsWinSymbol::ALL.begin(), symbol::SoundsWinSymbol::ALL.end(), note);
        return SilentSoundOutput::play(sound, loops, volume);
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    // Names in the order in which they started, which several tests compare exactly.
    std::vector<std::string> played;
};

// Whether the object shows what a new instance of the art class shows at the same frame.
bool looksLike(const DisplayObjectPtr& object, const char* className) {
    if (!object) {
        return false;
    }
    const auto other = ReelSymbols::create(className);
    const auto clip = std::dynamic_pointer_cast<MovieClip>(object);
    const auto otherClip = std::dynamic_pointer_cast<MovieClip>(other);
    if (clip && otherClip) {
        if (clip->totalFrames() != otherClip->totalFrames()) {
            return false;
        }
        otherClip->gotoAndStop(clip->currentFrame());
    }
    platform::display::BitmapData a(380, 320, false, 0xFF000000);
    platform::display::BitmapData b(380, 320, false, 0xFF000000);
    a.draw(*object, platform::display::Matrix{1, 0, 0, 1, 10, 10});
    b.draw(*other, platform::display::Matrix{1, 0, 0, 1, 10, 10});
    // Every second pixel in both directions is compared, 30400 of 121600, to keep the many calls
    // fast. A difference that lies only on odd rows or columns goes unnoticed.
    for (int y = 0; y < 320; y += 2) {
        for (int x = 0; x < 380; x += 2) {
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                return false;
            }
        }
    }
    return true;
}

class HalvaneGameMediatorTest : public ::testing::Test {
protected:
    // The order counts. The folders must be set before Game::create loads art, and the view, sound
    // output and denomination must be there before INIT_SLOT_GAME is handled. With the
    // denomination of 100, an amount of 0.1 is shown as 10 points.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        gui = Game::create();
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
    }
    // The mediator is null when a test has already torn it down. It is destroyed before the view
    // it works on. The static sound output must be uninstalled because it points to a member of
    // this fixture.
    void TearDown() override {
        if (mediator) {
            mediator->destroy();
        }
        gui.reset();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // Chooses between the foreground presentation and the background replay. The second of waiting
    // lets the reset run out, and clearing the list means that a test sees only what is raised
    // afterwards.
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    // Spins and stops the reels at the positions, until every reel rests.
    void spinTo(const std::vector<std::int32_t>& positions) {
        handle(START);
        scheduler.advance(100);
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        scheduler.advance(3000);
    }
    // By default a win from the left on payline 0. Its symbols lie in row 1, the middle of rows 0
    // to 2, on all five reels, so the count and direction alone decide which cells should show.
    static std::shared_ptr<common::models::LineWin> lineWin(std::int32_t symbol, std::int32_t count,
                                                            bool fromLeft = true, std::int32_t line = 0) {
        auto win = std::make_shared<common::models::LineWin>();
        win->winSymbol = symbol;
        win->numberOfSymbols(count);
        win->isFromLeft = fromLeft;
        win->winLine = line;
        win->symbolPositions = {1, 1, 1, 1, 1};
        return win;
    }
    // Milliseconds until the view answers, up to 10 s; the answer is taken off the list.
    double untilDone() {
        for (int ms = 0; ms <= 10000; ++ms) {
            auto ids = views.ids();
            if (const auto found = std::find(ids.begin(), ids.end(), A::PRESENTATION_DONE);
                found != ids.end()) {
                // Relies on ids() listing the raised actions in their order, so that an index in
                // one is an index in the other.
                views.raised.erase(views.raised.begin() + (found - ids.begin()));
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    // Counts without removing, for tests where a second or late answer would be wrong.
    std::size_t answers() const {
        const auto ids = views.ids();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), A::PRESENTATION_DONE));
    }
    // The object that the layer's holders show at the cell, by its place; none when empty.
    DisplayObjectPtr at(const Game::ReelNames& holders, std::int32_t reel, std::int32_t row,
                        const char* className = nullptr) const {
        const auto holder = gui->holder(holders, reel);
        for (int i = 0; holder && i < holder->numChildren(); ++i) {
            const auto child = holder->getChildAt(i);
            if (child->y() == row * CELL_HEIGHT && (!className || looksLike(child, className))) {
                return child;
            }
        }
        return nullptr;
    }
    // Reel indexes from 0, in ascending order whatever order the holders were filled in.
    std::vector<std::int32_t> reelsShowing(const Game::ReelNames& holders) const {
        std::vector<std::int32_t> reels;
        for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
            if (gui->holder(holders, reel)->numChildren() > 0) {
                reels.push_back(reel);
            }
        }
        return reels;
    }
    // Indexed by win symbol id. Frame 1 is the unlit row, and a lit row stands at the frame of its
    // symbol count.
    std::vector<int> rowFrames() const {
        std::vector<int> frames;
        for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
            frames.push_back(gui->winplanClip().row(id)->clip()->currentFrame());
        }
        return frames;
    }
    // True only with a dimmer on each reel; a partly dimmed window counts as not dimmed.
    bool dimmed() const { return reelsShowing(Game::reelDimmer).size() == Game::REELS; }
    bool linesShown() const { return mediator->lineSet()->displayObject()->visible(); }

    // Members are destroyed from the bottom up, so a mediator or view that is still there goes
    // before the tween engine and the scheduler on which its timers run.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    RecordingSoundOutput sounds;
    games::common::mvc::testing::ViewsFactoryDouble views;
    // Declared before the result, which is constructed from these strips.
    std::shared_ptr<HalvaneStrips> strips = std::make_shared<HalvaneStrips>();
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    // Made once the art's folder is set.
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

// --- Reels, markers, pay table ------------------------------------------------------------------

// Reels 1 and 5 stop with a scatter in view, the others without.
TEST_F(HalvaneGameMediatorTest, EachStopSoundsAndAScatterReelAddsItsOwnSoundTheRollEndsWithTheLastSwing) {
    handle(START);
    EXPECT_TRUE(views.ids().empty());
    scheduler.advance(100);
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::START_SPINNING_DONE_ACTION});
    // Which of the start sounds plays is left open; the second sound must be the roll.
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_NE(std::find(Sounds::START.begin(), Sounds::START.end(), sounds.played[0]), Sounds::START.end());
    EXPECT_EQ(sounds.played[1], Sounds::ROLL) << "the loop starts with the first reel's run-up";
    scheduler.advance(500);
    // Reel 1 shows 7, 3, 0 and reel 5 shows 7, 4, 6; the others no scatter.
    result->pos() = {10, 0, 0, 0, 0};
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    scheduler.advance(4000);
    // Drops the start sound and the roll, which were checked above.
    std::vector<std::string> afterRoll(sounds.played.begin() + 2, sounds.played.end());
    // The order pairs each sound with its reel: a scatter reel's own sound comes directly after
    // its stop, so the first pair belongs to reel 1 and the last to reel 5. Five stops in all.
    EXPECT_EQ(afterRoll,
              (std::vector<std::string>{Sounds::STOP, Sounds::REELSTAR[0], Sounds::STOP, Sounds::STOP,
                                        Sounds::STOP, Sounds::STOP, Sounds::REELSTAR[4]}));
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::START_SPINNING_DONE_ACTION, A::SPINNING_DONE_ACTION}));
    EXPECT_EQ(sounds.count(Sounds::ROLL), 1u) << "the loop was not restarted";
}

// index is the bet's place, from 0 to maxIndex. left and right are the x positions where the two
// markers should come to rest.
struct MarkerCase {
    const char* name;
    std::int32_t index;
    std::int32_t maxIndex;
    double left;
    double right;
};

// The test framework finds this by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const MarkerCase& c, std::ostream* out) {
    *out << c.name;
}

class HalvaneGameMediatorMarkerTest : public HalvaneGameMediatorTest,
                                      public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(HalvaneGameMediatorMarkerTest, TheMarkersPartWithTheBetsPlaceAmongTheValidBetsInATenthOfASecond) {
    const auto& c = GetParam();
    auto bet = std::make_shared<common::models::Bet>();
    bet->index = c.index;
    bet->maxIndex = c.maxIndex;
    handle(A::SET_BET_ACTION, bet);
    scheduler.advance(50);
    // The left marker starts from its resting place at -3, so for the bet 3 of 6 it should pass
    // (-3 - 20.25) / 2 = -11.625.
    EXPECT_NEAR(gui->betValueLeft()->x(), (-3 + c.left) / 2, 0.01) << "half way at 0.05 s";
    scheduler.advance(50);
    EXPECT_NEAR(gui->betValueLeft()->x(), c.left, 1e-9);
    EXPECT_NEAR(gui->betValueRight()->x(), c.right, 1e-9);
}

// Each marker moves outwards by 34.5 times index / maxIndex: 3 of 6 gives 17.25, so -3 becomes
// -20.25 and 970.9 becomes 988.15. With a single valid bet maxIndex is 0, and the markers must
// stay at rest instead of going by a division by zero.
INSTANTIATE_TEST_SUITE_P(Bets, HalvaneGameMediatorMarkerTest,
                         ::testing::Values(MarkerCase{"ThreeOfSix", 3, 6, -20.25, 988.15},
                                           MarkerCase{"Lowest", 0, 6, -3, 970.9},
                                           MarkerCase{"Highest", 6, 6, -37.5, 1005.4},
                                           MarkerCase{"ASingleValidBet", 0, 0, -3, 970.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalvaneGameMediatorTest, ThePayTableShowsTheAmountsOfTheBetInPointsAndAllLinesUntilTheNextStart) {
    auto config = std::make_shared<common::models::WinTable>(
        games::slot::common::logic::imp::models::SlotCommonConfigModel());
    // The amounts stand for one to five symbols, so three symbols pay 0.2, shown as 20 points.
    config->symbolWins.assign(Constants::NUM_WIN_SYMBOLS, {0, 0.1, 0.2, 0.8, 1.8});
    handle(H::SET_WINTABLE, config);
    // Gives "none" for a field that the row doesn't have, which keeps it apart from a field with
    // empty text.
    const auto value = [this](std::int32_t id, int count) {
        const auto field = gui->winplanClip().row(id)->value(count);
        return field ? field->text() : std::string("none");
    };
    EXPECT_EQ(value(Constants::CHERRY, 2), "10");
    EXPECT_EQ(value(Constants::CHERRY, 5), "180");
    EXPECT_EQ(value(Constants::SEVEN, 3), "20");
    EXPECT_EQ(value(Constants::SCATTER, 4), "80");
    EXPECT_EQ(value(Constants::SEVEN, 2), "none") << "only the cherry pays two";
    EXPECT_TRUE(linesShown());
    // -1 stands for all lines at once; a single payline has its index from 0.
    EXPECT_EQ(mediator->lineSet()->line(), -1);
    handle(START);
    EXPECT_FALSE(linesShown());
}

// The cycles are tied to visibility, so that a hidden table doesn't go on animating.
TEST_F(HalvaneGameMediatorTest, ShowingThePayTableRunsItsCyclesAndHidingItStopsThem) {
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_TRUE(gui->winplanClip().clip()->visible());
    EXPECT_TRUE(gui->winplanClip().winPlanAnimationRun());
    EXPECT_TRUE(gui->winplanClip().winX2Run());
    handle(A::HIDE_WINPLAN_ACTION);
    EXPECT_FALSE(gui->winplanClip().clip()->visible());
    EXPECT_FALSE(gui->winplanClip().winPlanAnimationRun());
    EXPECT_FALSE(gui->winplanClip().winX2Run());
}

// --- Line, scatter and doubled wins --------------------------------------------------------------

struct LineCase {
    const char* name;
    std::int32_t symbol;
    std::int32_t count;
    bool fromLeft;
    std::vector<std::int32_t> reels;
    const char* sound;
    double frameRate;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class HalvaneGameMediatorLineTest : public HalvaneGameMediatorTest,
                                    public ::testing::WithParamInterface<LineCase> {};

// The first line win dims the reels and shows 0.6 s after its action: its clips on its cells,
// bordered in its payline's colours, its pay-table row lit for its count, its sound, the win to
// the panel; it answers when the clips have played at the count's rate.
TEST_P(HalvaneGameMediatorLineTest,
       AFirstLineWinShowsAfterSixTenthsOnItsCellsAndAnswersWhenItsClipsHavePlayed) {
    const auto& c = GetParam();
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(c.symbol, c.count, c.fromLeft));
    scheduler.advance(300);
    EXPECT_TRUE(dimmed());
    // Stops one millisecond short of 0.6 s to pin the delay exactly: nothing at 599, everything at
    // 600.
    scheduler.advance(299);
    EXPECT_TRUE(reelsShowing(Game::win).empty());
    scheduler.advance(1);
    auto reels = reelsShowing(Game::win);
    // Sorted because reelsShowing reports reels in ascending order, while a win from the right
    // lists 4, 3, 2.
    auto expected = c.reels;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reels, expected);
    EXPECT_EQ(reelsShowing(Game::winBorder), expected);
    for (std::int32_t reel : c.reels) {
        EXPECT_NE(at(Game::win, reel, 1, ReelSymbols::WINS[static_cast<std::size_t>(c.symbol)]), nullptr)
            << reel;
    }
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
    // The exact list also shows that no answer has been raised yet.
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}));
    EXPECT_EQ(rowFrames()[static_cast<std::size_t>(c.symbol)], c.count);
    EXPECT_TRUE(linesShown());
    EXPECT_EQ(mediator->lineSet()->line(), 0);

    const auto clip = std::dynamic_pointer_cast<MovieClip>(gui->holder(Game::win, c.reels[0])->getChildAt(0));
    // The time for all frames at the count's rate: 20 frames at 25 a second would give 800 ms. The
    // tolerance of 20 ms is a little more than one frame of a 60 Hz loop.
    const double clipMs = 1000.0 * clip->totalFrames() / c.frameRate;
    EXPECT_NEAR(untilDone(), clipMs, 20);
    EXPECT_TRUE(reelsShowing(Game::win).empty());
    EXPECT_TRUE(reelsShowing(Game::winBorder).empty());
    EXPECT_EQ(rowFrames(), std::vector<int>(8, 1));
    EXPECT_FALSE(linesShown());
    EXPECT_TRUE(dimmed()) << "the reels stay dimmed until all wins are done";
    // Undimming is a separate action, so that the reels don't flash bright between two wins of one
    // presentation.
    handle(H::ALL_WINS_DONE);
    EXPECT_FALSE(dimmed());
}

// The rate falls as the count rises: 35 for two symbols, 25 for three, 20 for five. One case runs
// from the right, to show that the cells are chosen by direction.
INSTANTIATE_TEST_SUITE_P(
    Wins, HalvaneGameMediatorLineTest,
    ::testing::Values(LineCase{"TwoCherries", Constants::CHERRY, 2, true, {0, 1}, "winCherry21", 35},
                      LineCase{"ThreeSevens", Constants::SEVEN, 3, true, {0, 1, 2}, "winSeven3", 25},
                      LineCase{
                          "ThreeMelonsFromTheRight", Constants::MELON, 3, false, {4, 3, 2}, "winMelon31", 25},
                      LineCase{"FiveLemons", Constants::LEMON, 5, true, {0, 1, 2, 3, 4}, "winLemon51", 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalvaneGameMediatorTest, ALineWinThatFindsTheReelsDimmedShowsAfterThreeTenths) {
    // The first win is only run to its answer. ALL_WINS_DONE is not sent, so the reels remain
    // dimmed for the second.
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::PLUM, 3));
    ASSERT_GT(untilDone(), 0);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::PLUM, 4, true, 1));
    // The first 0.3 s of the usual delay are for dimming, which is already done here. Again the
    // check is one millisecond to either side.
    scheduler.advance(299);
    EXPECT_TRUE(reelsShowing(Game::win).empty());
    scheduler.advance(1);
    EXPECT_EQ(reelsShowing(Game::win).size(), 4u);
    EXPECT_EQ(mediator->lineSet()->line(), 1);
}

TEST_F(HalvaneGameMediatorTest, AReplayedLineWinShowsStillsForSixTenthsWithoutSoundOrWinMeter) {
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::GRAPE, 3));
    // The full 0.6 s, because the reset left the reels undimmed.
    scheduler.advance(600);
    EXPECT_NE(at(Game::win, 2, 1, ReelSymbols::STILLS[Constants::GRAPE]), nullptr);
    EXPECT_EQ(reelsShowing(Game::winBorder).size(), 3u);
    // Exact, unlike the foreground wins: stills are held for a fixed time that doesn't depend on a
    // clip's frames.
    EXPECT_EQ(untilDone(), 600);
    EXPECT_TRUE(sounds.played.empty());
    // untilDone has taken the answer off the list, so an empty list means that nothing else was
    // raised.
    EXPECT_TRUE(views.ids().empty()) << "no win meter update";
}

using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;

// cells holds pairs of reel and row, both from 0, and a reel may occur twice. sound and frameRate
// belong to the foreground show.
struct ScatterCase {
    const char* name;
    Cells cells;
    const char* sound;
    double frameRate;
    // The frame of the scatter row that the background replay lights.
    int rowFrame;
};

void PrintTo(const ScatterCase& c, std::ostream* out) {
    *out << c.name;
}

class HalvaneGameMediatorScatterTest : public HalvaneGameMediatorTest,
                                       public ::testing::WithParamInterface<ScatterCase> {
protected:
    // Sends the scatters in the order of the cells. The action is the same in foreground and
    // replay; only the reset sent before it decides which one is shown.
    void showScatters() {
        auto list = std::make_shared<halvanelib::ScatterWinList>();
        for (const auto& [reel, row] : GetParam().cells) {
            halvanelib::ScatterWin win;
            win.symbolId = Constants::SCATTER;
            win.reelId = reel;
            win.reelFloor = row;
            list->addScatterWin(win);
        }
        handle(H::WIN_SCATTER, list);
    }
};

// A scatter win dims at once and shows 0.3 s later on every scatter, two on one reel side by side:
// in the foreground the sound and clip rate of its count, in yellow, without a pay-table highlight;
// in the background replay the stills and the scatter row lit for its count. More scatters than a
// row counts win as the row of five.
TEST_P(HalvaneGameMediatorScatterTest, AScatterWinShowsOnEveryScatterAndSoundsAndLightsTheRowItPays) {
    const auto& c = GetParam();
    showScatters();
    EXPECT_TRUE(dimmed()) << "a scatter dims at once";
    scheduler.advance(300);
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
    EXPECT_EQ(views.ids().front(), A::UPDATE_WIN_METER);
    // Each cell is looked up by both reel and row, so two scatters on one reel must each have
    // their own clip and border.
    for (const auto& [reel, row] : c.cells) {
        EXPECT_NE(at(Game::win, reel, row, ReelSymbols::WINS[Constants::SCATTER]), nullptr)
            << reel << "," << row;
        EXPECT_NE(at(Game::winBorder, reel, row), nullptr) << reel << "," << row;
    }
    // The border drawn on the cell is the yellow pair's.
    platform::display::BitmapData shown(200, 180, false, 0xFF000000);
    // Comparing one pixel is enough to tell the colours. The cell is drawn at 10,10, so pixel
    // 97,12 is 87 across and 2 down, in the middle of the top edge where the border runs.
    platform::display::BitmapData yellow(200, 180, false, 0xFF000000);
    shown.draw(*at(Game::winBorder, c.cells[0].first, c.cells[0].second),
               platform::display::Matrix{1, 0, 0, 1, 10, 10});
    yellow.draw(*halvanelib::winlines::BorderHalvane().createBorder(3, 175, 151),
                platform::display::Matrix{1, 0, 0, 1, 10, 10});
    EXPECT_EQ(shown.getPixel32(97, 12), yellow.getPixel32(97, 12));
    EXPECT_EQ(rowFrames(), std::vector<int>(8, 1));
    // Uses the last cell, which in the case of six scatters is the second one on its reel, so that
    // the timing covers that clip too.
    const auto clip = std::dynamic_pointer_cast<MovieClip>(
        at(Game::win, c.cells.back().first, c.cells.back().second, ReelSymbols::WINS[Constants::SCATTER]));
    ASSERT_TRUE(clip);
    views.raised.clear();
    EXPECT_NEAR(untilDone(), 1000.0 * clip->totalFrames() / c.frameRate, 20);
    EXPECT_TRUE(reelsShowing(Game::win).empty());
    EXPECT_TRUE(reelsShowing(Game::winBorder).empty());

    // The same win again as a background replay. The sounds are cleared so that the foreground's
    // sound can't be taken for one from the replay.
    resetPresentation(true);
    sounds.played.clear();
    showScatters();
    scheduler.advance(300);
    EXPECT_EQ(rowFrames()[Constants::SCATTER], c.rowFrame);
    for (const auto& [reel, row] : c.cells) {
        EXPECT_NE(at(Game::winBorder, reel, row), nullptr) << reel << "," << row;
    }
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(untilDone(), 600);
    EXPECT_EQ(rowFrames(), std::vector<int>(8, 1));
}

// Sound and row have different limits: five scatters sound as four but light frame 5, and six do
// the same, since the row goes no further than five.
INSTANTIATE_TEST_SUITE_P(
    Wins, HalvaneGameMediatorScatterTest,
    ::testing::Values(
        ScatterCase{"ThreeScatters", {{0, 1}, {2, 0}, {4, 2}}, "winScatter3", 25, 3},
        ScatterCase{
            "FiveScattersSoundAsFour", {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}}, "winScatter4", 20, 5},
        ScatterCase{"SixScattersTwoOnOneReelPayTheRowOfFive",
                    {{0, 1}, {1, 0}, {2, 2}, {3, 1}, {4, 0}, {4, 2}},
                    "winScatter4",
                    20,
                    5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalvaneGameMediatorTest, TheDoubledWinPlaysItsClipAtFourFramesThenUndims) {
    // A plain win first, so that the reels are already dimmed and the doubled win shows after 0.3
    // s.
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::PLUM, 3));
    ASSERT_GT(untilDone(), 0);
    sounds.played.clear();
    views.raised.clear();
    handle(H::WIN_X2);
    scheduler.advance(300);
    const auto& doubled = gui->clip(Game::winX2);
    EXPECT_TRUE(doubled->visible());
    EXPECT_EQ(sounds.played, std::vector<std::string>{Sounds::WIN_X2});
    EXPECT_EQ(views.ids().front(), A::UPDATE_WIN_METER);
    // Four frames a second, so a clip of two frames would last 500 ms.
    EXPECT_NEAR(untilDone(), 1000.0 * doubled->totalFrames() / 4, 20);
    EXPECT_FALSE(doubled->visible());
    // Unlike a line win, this one undims the reels itself, without ALL_WINS_DONE.
    EXPECT_FALSE(dimmed());
}

TEST_F(HalvaneGameMediatorTest, TheEndOfTheReplayDuringALinesDelayLeavesNothingShownAndNoAnswer) {
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(Constants::SEVEN, 3));
    // At 0.4 s the reels are dimmed but the win, due at 0.6 s, isn't shown yet, so the stop meets
    // a delay that is still pending.
    scheduler.advance(400);
    EXPECT_TRUE(dimmed());
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    scheduler.advance(5000);
    EXPECT_FALSE(dimmed());
    EXPECT_FALSE(linesShown());
    EXPECT_TRUE(reelsShowing(Game::win).empty());
    // The replay was called off, so a late answer would report the end of a presentation that no
    // longer runs.
    EXPECT_EQ(answers(), 0u);
}

// --- The joker round ---------------------------------------------------------------------------

TEST_F(HalvaneGameMediatorTest, TheJokerRoundStartsInTheCentreForbidsTheReplayAndAnswersAfterTwoSeconds) {
    handle(H::JOKER_ROUND_OCCURED);
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::PROHIBIT_BACKGROUND_WIN});
    EXPECT_EQ(sounds.played, std::vector<std::string>{Sounds::INTRO});
    scheduler.advance(300);
    EXPECT_NE(at(Game::jokerReel, 2, 1, JokerSymbol::JOKER_ANIMATION), nullptr);
    EXPECT_NE(at(Game::winBorder, 2, 1), nullptr);
    views.raised.clear();
    // Counted from 0.3 s after the action, so the start takes 2 s in all.
    EXPECT_EQ(untilDone(), 1700);
    EXPECT_TRUE(reelsShowing(Game::jokerReel).empty());
    EXPECT_TRUE(reelsShowing(Game::winBorder).empty());
    // The reels remain dimmed because the moves follow.
    EXPECT_TRUE(dimmed());
}

// id is the place on the path, and reel and row are the cell the joker moves to. The arrow and the
// joker's clip each have their own cell, since either may lie on the cell left or on the cell
// entered.
struct Move {
    std::int32_t id;
    std::int32_t reel;
    std::int32_t row;
    const char* arrow;
    std::int32_t arrowReel;
    std::int32_t arrowRow;
    const char* joker;
    std::int32_t jokerReel;
    std::int32_t jokerRow;
    bool backwards;
};

// The whole path from the centre: each arrow on its cell first, then the joker's clip, which
// rests where the move ends.
TEST_F(HalvaneGameMediatorTest, TheJokersFourteenMovesFollowThePathAndEndInTheCentre) {
    const char* LR = JokerSymbol::JOKER_ANIMATION_LEFT_RIGHT;
    const char* UD = JokerSymbol::JOKER_ANIMATION_UP_DOWN;
    // The joker's clip spans two cells and is placed at the left or upper one; the arrow lies on
    // the other. A move right or down plays forwards from the cell left. A move left or up plays
    // backwards from the cell entered: step 5 goes from reel 4 to reel 3 in row 2, so the clip is
    // at reel 3, the arrow at reel 4.
    const std::vector<Move> path = {
        {0, 2, 0, JokerSymbol::ARROW_UP, 2, 1, UD, 2, 0, true},
        {1, 3, 0, JokerSymbol::ARROW_RIGHT, 3, 0, LR, 2, 0, false},
        {2, 4, 0, JokerSymbol::ARROW_RIGHT, 4, 0, LR, 3, 0, false},
        {3, 4, 1, JokerSymbol::ARROW_DOWN, 4, 1, UD, 4, 0, false},
        {4, 4, 2, JokerSymbol::ARROW_DOWN, 4, 2, UD, 4, 1, false},
        {5, 3, 2, JokerSymbol::ARROW_LEFT, 4, 2, LR, 3, 2, true},
        {6, 2, 2, JokerSymbol::ARROW_LEFT, 3, 2, LR, 2, 2, true},
        {7, 1, 2, JokerSymbol::ARROW_LEFT, 2, 2, LR, 1, 2, true},
        {8, 0, 2, JokerSymbol::ARROW_LEFT, 1, 2, LR, 0, 2, true},
        {9, 0, 1, JokerSymbol::ARROW_UP, 0, 2, UD, 0, 1, true},
        {10, 0, 0, JokerSymbol::ARROW_UP, 0, 1, UD, 0, 0, true},
        {11, 1, 0, JokerSymbol::ARROW_RIGHT, 1, 0, LR, 0, 0, false},
        {12, 2, 0, JokerSymbol::ARROW_RIGHT, 2, 0, LR, 1, 0, false},
        {13, 2, 1, JokerSymbol::ARROW_DOWN, 2, 1, UD, 2, 0, false},
    };
    handle(H::JOKER_ROUND_OCCURED);
    ASSERT_EQ(untilDone(), 2000);
    for (const Move& move : path) {
        SCOPED_TRACE(move.id);
        handle(H::JOKER_ROUND_STEP,
               std::make_shared<halvanelib::JokerRoundStep>(move.id, move.reel, move.row));
        scheduler.advance(300);
        EXPECT_NE(at(Game::jokerReel, move.arrowReel, move.arrowRow, move.arrow), nullptr);
        // The arrow has the time from 0.3 to 0.6 s, then the joker takes over.
        scheduler.advance(300);
        EXPECT_EQ(at(Game::jokerReel, move.arrowReel, move.arrowRow, move.arrow), nullptr)
            << "the arrow went";
        const auto joker =
            std::dynamic_pointer_cast<MovieClip>(at(Game::jokerReel, move.jokerReel, move.jokerRow));
        ASSERT_NE(joker, nullptr);
        EXPECT_TRUE(looksLike(joker, move.joker));
        // A backwards move starts on the last frame and ends on the first, so the same clip serves
        // both directions.
        EXPECT_EQ(joker->currentFrame(), move.backwards ? joker->totalFrames() : 1);
        // All moves play at 30 frames a second, whatever their direction.
        EXPECT_NEAR(untilDone(), 1000.0 * joker->totalFrames() / 30, 20);
        EXPECT_EQ(joker->currentFrame(), move.backwards ? 1 : joker->totalFrames())
            << "it rests where it went";
        EXPECT_EQ(gui->holder(Game::winBorder, move.reel)->numChildren(), 0) << "a move has no border";
    }
    EXPECT_EQ(sounds.count(Sounds::STEP), 14u);
}

// The walk sound repeats while the library's chain is in its joker round, and not once after.
TEST_F(HalvaneGameMediatorTest, TheFirstMoveStartsTheWalkLoopWhichEndsWithTheRoundsLastWins) {
    // A real chain is needed because whether a joker round is running is static state of
    // WinAnimationLogic, which the mediator's handler can't be told by an action. The rig supplies
    // an outcome with a single joker step.
    quintellib::testing::WinChainRig rig{halvanelib::testing::catalogue()};
    halvanelib::WinAnimationLogic chain(rig.logics());
    const auto data = rig.stepData(halvanelib::testing::outcome(
        {.joker = std::vector<halvanelib::testing::JokerStepFacts>{{.position = 0, .reel = "2", .row = 0}}}));
    chain.handleAction(games::common::mvc::actions::CommonActionsCreator::WIN_PRESENTATION_ACTION,
                       std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(), &data);
    chain.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
    // Checks the premise: outside a joker round the sound would have no reason to repeat.
    ASSERT_TRUE(halvanelib::WinAnimationLogic::isJokerRoundWin());

    // A step from the middle of the path, sent first, shows that it is the place and not the first
    // step received that starts the loop.
    handle(H::JOKER_ROUND_STEP, std::make_shared<halvanelib::JokerRoundStep>(3, 4, 1));
    scheduler.advance(2000);
    EXPECT_EQ(sounds.count(Sounds::WALK), 0u) << "only the first place on the path starts it";

    const double walkMs = Sounds::get(Sounds::WALK)->length();
    handle(H::JOKER_ROUND_STEP, std::make_shared<halvanelib::JokerRoundStep>(0, 2, 0));
    scheduler.advance(300);
    EXPECT_EQ(sounds.count(Sounds::WALK), 1u);
    // Ten milliseconds past the end of the first play, when the second must have begun.
    scheduler.advance(walkMs + 10);
    EXPECT_EQ(sounds.count(Sounds::WALK), 2u) << "played again at its end";
    chain.handleAction(A::PRESENTATION_DONE, nullptr, nullptr); // the joker's start
    chain.handleAction(A::PRESENTATION_DONE, nullptr, nullptr); // the step: the last wins are done
    ASSERT_FALSE(halvanelib::WinAnimationLogic::isJokerRoundWin());
    // The play that was under way may finish, but three lengths leave ample time for a repeat that
    // must not come.
    scheduler.advance(3 * walkMs);
    EXPECT_EQ(sounds.count(Sounds::WALK), 2u);
    chain.destroy();
}

struct BadStep {
    const char* name;
    std::int32_t id;
    std::int32_t reel;
    std::int32_t row;
};

void PrintTo(const BadStep& c, std::ostream* out) {
    *out << c.name;
}

class HalvaneGameMediatorBadStepTest : public HalvaneGameMediatorTest,
                                       public ::testing::WithParamInterface<BadStep> {};

// The chain waits for an answer to each step, so a step that can't be shown must still be
// answered, once and without delay, or the presentation would hang.
TEST_P(HalvaneGameMediatorBadStepTest, AStepOffThePathOrTheWindowIsLoggedSkippedAndAnswered) {
    const auto& c = GetParam();
    // Attached before the action, since the message is logged while it is handled.
    client::testing::LogCapture log(GameMediator::LOGGER_NAME);
    handle(H::JOKER_ROUND_STEP, std::make_shared<halvanelib::JokerRoundStep>(c.id, c.reel, c.row));
    EXPECT_EQ(answers(), 1u);
    const auto severe = log.atLevel("SEVERE");
    ASSERT_EQ(severe.size(), 1u);
    // rfind from position 0 matches only at the start, so this is a prefix check, and details may
    // follow the error text.
    EXPECT_EQ(severe[0].rfind(std::string("SEVERE ") + GameMediator::JOKER_STEP_ERROR, 0), 0u) << severe[0];
    // Long enough for the arrow and clip of a valid step, so a partly started move would show up.
    scheduler.advance(3000);
    EXPECT_TRUE(reelsShowing(Game::jokerReel).empty());
    EXPECT_EQ(answers(), 1u);
    EXPECT_TRUE(sounds.played.empty());
}

// Path places run from 0 to 13, so 20 and -1 are off both ends. A right move to reel 0 would have
// to start at reel -1. The last case has a valid place but row 3, and the window ends at row 2.
INSTANTIATE_TEST_SUITE_P(Steps, HalvaneGameMediatorBadStepTest,
                         ::testing::Values(BadStep{"PositionTwenty", 20, 2, 1},
                                           BadStep{"NegativePosition", -1, 2, 1},
                                           BadStep{"ARightMoveFromOffTheWindow", 1, 0, 0},
                                           BadStep{"ACellBelowTheWindow", 4, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalvaneGameMediatorTest, TheTotalWinDialogShowsAfterSixTenthsWithTheTotalInPointsAndGoesAfterItsTime) {
    handle(H::JOKER_ROUND_FINISHED, std::make_shared<halvanelib::JokerFinished>(12.5));
    // One millisecond before the dialog is due.
    scheduler.advance(599);
    EXPECT_EQ(gui->holder(Game::youWon)->numChildren(), 0);
    scheduler.advance(1);
    ASSERT_EQ(gui->holder(Game::youWon)->numChildren(), 1);
    EXPECT_EQ(sounds.played, std::vector<std::string>{Sounds::OUTRO});
    const auto dialog = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        gui->holder(Game::youWon)->getChildAt(0));
    const auto total =
        std::dynamic_pointer_cast<platform::display::TextField>(dialog->getChildByName("totalWin"));
    ASSERT_NE(total, nullptr);
    // The total of 12.5 at the denomination of 100.
    EXPECT_EQ(total->text(), "1250");
    // Counted from the moment the dialog appears, so the answer comes 4.3 s after the action.
    EXPECT_EQ(untilDone(), 3700);
    EXPECT_EQ(gui->holder(Game::youWon)->numChildren(), 0);
}

TEST_F(HalvaneGameMediatorTest, AJokerRoundWithoutATotalWinAnswersAtOnceWithoutTheDialog) {
    handle(H::JOKER_ROUND_FINISHED, std::make_shared<halvanelib::JokerFinished>(0));
    // The answer is raised while the action is handled, before the clock moves. The second count
    // shows that no further one follows.
    EXPECT_EQ(answers(), 1u);
    scheduler.advance(5000);
    EXPECT_EQ(answers(), 1u);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(gui->holder(Game::youWon)->numChildren(), 0);
}

// A game torn down in the middle of a move and of the dialog: nothing reaches the gone mediator.
TEST_F(HalvaneGameMediatorTest, AViewCanGoWhileItsJokerMoveAndDialogStillRun) {
    handle(H::JOKER_ROUND_STEP, std::make_shared<halvanelib::JokerRoundStep>(1, 3, 0));
    handle(H::JOKER_ROUND_FINISHED, std::make_shared<halvanelib::JokerFinished>(3));
    // At 0.7 s both are past their delay of 0.6 s: the joker's clip is playing and the dialog is
    // up, so both have work pending when the mediator goes.
    scheduler.advance(700);
    mediator->destroy();
    // Frees the mediator while the scheduler lives on. TearDown finds the null pointer and doesn't
    // destroy it again.
    mediator.reset();
    scheduler.advance(5000);
    // Neither the move nor the dialog had answered before the teardown, and the five seconds after
    // it must add nothing.
    EXPECT_TRUE(views.ids().empty());
}

} // namespace
} // namespace halvane::view
