/*
 * Drives GameMediator through its action handler and checks what it shows, plays and answers, on a
 * clock moved by hand. The fixture builds the game clip, hands it to the mediator and sends
 * INIT_SLOT_GAME; each test then sends actions, advances the scheduler and reads the raised action
 * ids from the views double, the started sounds from the recording output and the frames and
 * children from the clip. Time stands still between advances, so a check made before the first one
 * sees what the action did at once. The helper that spins the reels clears both records, leaving a
 * test its own events.
 */
#include "games/quintel/GameMediator.h"

#include "games/quintel/ArtTestSupport.h"
#include "games/quintel/QuintelStrips.h"

#include "games/quintel/GameGraphics.h"
#include "games/quintel/GameSounds.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "games/quintel/WinplanSymbol.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/BetUpdate.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace quintel {
namespace {

using A = common::actions::BrivaneActionCreator;
using Q = quintellib::ActionCreator;
using common::models::FreeGameInfo;
using quintellib::Constants;
using testing::QuintelStrips;

// Stands for any symbol in positionShowing(). It is negative so that it cannot equal a symbol id,
// which starts at 0.
constexpr std::int32_t ANY = -1;
const std::vector<std::vector<std::int32_t>> LINES = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};

// Names every game sound that is started.
class RecordingSoundOutput : public platform::sound::SoundOutput {
public:
    std::optional<double> lengthOf(const std::string&) override { return 100; }
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int, double) override {
        for (const char* name : GameSounds::NAMES) {
            // Sounds are told apart by address, which works because GameSounds::get() hands out
            // the same object for a name as long as the folder stays the same. A sound that
            // matches no name is left out of the record.
            if (&sound == GameSounds::get(name).get()) {
                played.push_back(name);
            }
        }
        return nullptr;
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

// Builds the counter from the games left, not the games played. The view shows the difference:
// counter(2, 10) reads "8/10".
std::shared_ptr<FreeGameInfo> counter(std::int32_t left, std::int32_t total) {
    auto info = std::make_shared<FreeGameInfo>();
    info->numLeft = left;
    info->numTotal = total;
    return info;
}

class GameMediatorTest : public ::testing::Test {
protected:
    // The order matters: the folder is set before the clip is created, and the mediator has its
    // views and its clip before INIT_SLOT_GAME, which sets up the reels from the strips and the
    // result. The sound output and the denomination are global, so TearDown() takes both back.
    void SetUp() override {
        testing::useShippedArt();
        gui = Game::create();
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        mediator->handleAction(A::INIT_SLOT_GAME, init, nullptr);
    }
    // The mediator goes first, while the sound output and the denomination it may use are still in
    // place. The output is a member of the fixture, so its pointer must not stay installed after
    // the test.
    void TearDown() override {
        mediator->destroy();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // Chooses whether the lines that follow are a replay in the background or a normal
    // presentation. The second that passes and the clearing keep whatever the reset raises out of
    // the caller's checks.
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    // The first stop position at which the reel shows `symbol` on `floor` and, where `joker` is
    // false, no joker anywhere in view.
    std::int32_t positionShowing(std::int32_t reel, std::int32_t floor, std::int32_t symbol, bool joker) {
        const auto& strip = strips->reelSymbols()[static_cast<std::size_t>(reel)];
        const auto size = static_cast<std::int32_t>(strip.size());
        for (std::int32_t pos = 0; pos < size; ++pos) {
            bool jokerInView = false;
            for (std::int32_t f = 0; f < QuintelStrips::ROWS; ++f) {
                // The strip is a ring, so the rows in view wrap round its end: on a strip of 20,
                // position 19 shows the symbols 19, 0 and 1.
                jokerInView |= strip[static_cast<std::size_t>((pos + f) % size)] == Constants::THREE_BAR;
            }
            const auto shown = strip[static_cast<std::size_t>((pos + floor) % size)];
            if ((symbol == ANY || shown == symbol) && (joker || !jokerInView)) {
                return pos;
            }
        }
        // Marks the test as failed but lets it run on, so a usable position still has to be
        // returned.
        ADD_FAILURE() << "no position on reel " << reel << " shows " << symbol;
        return 0;
    }
    // Spins and stops the reels at the positions, until every reel rests.
    void spinTo(const std::vector<std::int32_t>& positions, const std::string& gameId = "") {
        auto spin = std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>();
        if (!gameId.empty()) {
            spin->GameId = gameId;
        }
        handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION, spin);
        // Long enough for the start of the spin to be answered before the stop is sent; the joker
        // sound test checks that answer after the same 100 ms.
        scheduler.advance(100);
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        // Covers all three reels, which come to rest one after another. What they raise and play
        // on the way is cleared below, so call this before the action under test, not after it.
        scheduler.advance(2000);
        views.raised.clear();
        sounds.played.clear();
    }
    // Stops the middle row at these symbols (a joker only where asked) and presents it as line 0.
    std::shared_ptr<quintellib::LineWin> line(const std::array<std::int32_t, 3>& row,
                                              std::int32_t winSymbol) {
        std::vector<std::int32_t> positions;
        for (std::int32_t reel = 0; reel < 3; ++reel) {
            const auto symbol = row[static_cast<std::size_t>(reel)];
            // Floor 1 is the middle row. For {8, 0, 8} the outer reels may show jokers, while the
            // middle reel must show symbol 0 with no joker in any of its rows, so a stray one
            // cannot change the outcome.
            positions.push_back(positionShowing(reel, 1, symbol, symbol == Constants::THREE_BAR));
        }
        spinTo(positions);
        auto win = std::make_shared<quintellib::LineWin>();
        win->winLine = 0;
        win->winSymbol = winSymbol;
        win->symbolPositions = {1, 1, 1};
        return win;
    }
    // Milliseconds until the view answers the step, up to 10 s.
    double untilDone() {
        // Looks before each step of 1 ms, so an answer that is already there gives 0 and the
        // others are exact to the millisecond. The time counts from this call, not from the
        // action, and an answer left over from an earlier step would end it at once, hence the
        // clearing of views.raised before some calls. Without an answer the result is -1.
        for (int ms = 0; ms <= 10000; ++ms) {
            const auto ids = views.ids();
            if (std::count(ids.begin(), ids.end(), A::PRESENTATION_DONE) > 0) {
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    // Adds up the clips in the win holders of the three reels: 3 when each reel shows one, 0 when
    // all are cleared.
    std::size_t shownOnReels() const {
        std::size_t shown = 0;
        for (int reel = 0; reel < 3; ++reel) {
            shown += static_cast<std::size_t>(gui->reelWin(reel)->numChildren());
        }
        return shown;
    }
    // Gives the frame number of the pay table entry, to be compared with FRAME_WIN or
    // FRAME_NO_WIN; it is not a yes or no.
    int litEntry(std::int32_t id) const { return gui->winplan().entry(id)->clip()->currentFrame(); }
    std::size_t litButtons() const {
        std::size_t lit = 0;
        for (const auto& pair : mediator->lineButtons()) {
            for (const auto& button : pair) {
                // A button counts when it is both visible and on its lit frame, since a hidden one
                // may still stand on that frame. The condition adds 1 or 0, so all five lines lit
                // give 10.
                lit += button->visible() && button->currentFrame() == GameGraphics::BUTTON_LIT;
            }
        }
        return lit;
    }

    // The members are built in this order and destroyed in reverse. The scheduler comes first
    // because the tween engine and the current-scheduler entry hold on to it, the strips come
    // before the result made from them, and the mediator comes last so that it goes before
    // everything it uses.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    RecordingSoundOutput sounds;
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<QuintelStrips> strips = std::make_shared<QuintelStrips>(LINES);
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    // Made once the art's folder is set.
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

// One winning line: the symbols of the middle row from reel 0 to reel 2, the symbol it pays for
// and the time until the answer. The name becomes part of the test's name, so it may hold letters,
// digits and underscores but no spaces.
struct LineCase {
    const char* name;
    std::array<std::int32_t, 3> row;
    std::int32_t winSymbol;
    double milliseconds;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class GameMediatorLineTest : public GameMediatorTest, public ::testing::WithParamInterface<LineCase> {};

// Every line shows its symbol's clip on all three reels, lights its pay table entry and sends
// the win to the panel first; the answer comes after the symbol's length, whatever the clip's.
TEST_P(GameMediatorLineTest, ALineLastsItsSymbolsLengthWithTheWinClipOnEveryReel) {
    const auto& param = GetParam();
    handle(A::WINLINE_ANIMATION_ACTION, line(param.row, param.winSymbol));
    // No time has passed yet, so all three actions must be raised within the call itself, and in
    // this order.
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}));
    EXPECT_EQ(shownOnReels(), 3u);
    EXPECT_EQ(litEntry(param.winSymbol), WinplanSymbol::FRAME_WIN);
    // This also holds for three jokers: they win as jokers, so there is no other symbol to morph
    // into and the line starts at once.
    EXPECT_EQ(sounds.played, std::vector<std::string>{GameSounds::WIN}) << "no joker morph";
    EXPECT_TRUE(mediator->lineSet()->displayObject()->visible());
    // The exact length shows that the symbol sets the time, 1200 ms for the cherry and 2000 ms for
    // the bell, and not the number of frames in its clip.
    EXPECT_EQ(untilDone(), param.milliseconds);
    EXPECT_EQ(shownOnReels(), 0u);
    EXPECT_EQ(litEntry(param.winSymbol), WinplanSymbol::FRAME_NO_WIN);
    EXPECT_FALSE(mediator->lineSet()->displayObject()->visible()) << "no payline lit after the line";
    EXPECT_EQ(litButtons(), 0u);
}

// Covers both lengths: 1200 ms for cherry and plum, 2000 ms for the bell, the bar and the jokers.
INSTANTIATE_TEST_SUITE_P(Lines, GameMediatorLineTest,
                         ::testing::Values(LineCase{"Cherry", {0, 0, 0}, Constants::CHERRY, 1200},
                                           LineCase{"Plum", {3, 3, 3}, Constants::PLUM, 1200},
                                           LineCase{"Bell", {4, 4, 4}, Constants::BELL, 2000},
                                           LineCase{"Bar", {7, 7, 7}, Constants::TWO_BAR, 2000},
                                           LineCase{"ThreeJokers", {8, 8, 8}, Constants::THREE_BAR, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMediatorTest, TwoJokersOnACherryLineMorphTogetherAndTheLineFollowsTheSecond) {
    handle(A::WINLINE_ANIMATION_ACTION, line({8, 0, 8}, Constants::CHERRY));
    EXPECT_EQ(sounds.count(GameSounds::JOKER_BLEND), 2u);
    EXPECT_EQ(sounds.count(GameSounds::WIN), 0u);
    EXPECT_TRUE(views.ids().empty()) << "the win goes to the panel after the morphs";
    EXPECT_EQ(gui->reelWin(0)->numChildren(), 1);
    // The middle reel already shows the cherry, so it has nothing to morph and stays empty until
    // the line itself starts.
    EXPECT_EQ(gui->reelWin(1)->numChildren(), 0);
    EXPECT_EQ(gui->reelWin(2)->numChildren(), 1);

    // morph(0) gives the class of the clip that turns a joker into symbol 0, the cherry, and the
    // second pair of brackets creates it. Its frame count gives the expected time, so other art
    // does not break the test.
    const auto morph = std::dynamic_pointer_cast<platform::display::MovieClip>(GameGraphics::morph(0)());
    // Frames divided by frames per second, in milliseconds and rounded up: 10 frames at 25 a
    // second would give 400 ms.
    const double morphMs = std::ceil(1000.0 * morph->totalFrames() / GameGraphics::blendJokerFrameRate);
    // Stops 20 ms short of the end, where nothing may have been raised, then goes 20 ms past it,
    // where the line must have begun. That is why about 1200 - 20 ms of the line are left at the
    // end of the test.
    scheduler.advance(morphMs - 20);
    EXPECT_TRUE(views.ids().empty());
    scheduler.advance(40);
    EXPECT_EQ(views.ids().front(), A::UPDATE_WIN_METER);
    EXPECT_EQ(shownOnReels(), 3u) << "the cherry clip on all three reels";
    EXPECT_EQ(sounds.count(GameSounds::WIN), 1u);
    EXPECT_NEAR(untilDone(), 1200 - 20, 20);
}

// Reel 2 has a joker in view; reels 1 and 3 none: only reel 2's swing adds its joker sound.
TEST_F(GameMediatorTest, AJokerInViewOfReelTwoPlaysItsJokerSoundWithTheStop) {
    auto spin = std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>();
    handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION, spin);
    EXPECT_TRUE(views.ids().empty());
    scheduler.advance(100);
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::START_SPINNING_DONE_ACTION});
    EXPECT_EQ(sounds.played, std::vector<std::string>{GameSounds::REEL_START});
    // Reel index 1 stops with its joker on the lowest row, which shows that a joker counts
    // anywhere in view and not just on the middle row. The other two take any symbol as long as no
    // joker is in view.
    result->pos() = {positionShowing(0, 0, ANY, false), positionShowing(1, 2, Constants::THREE_BAR, true),
                     positionShowing(2, 0, ANY, false)};
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    // After this second only the first reel has stopped; the other two follow in the next one. The
    // joker sound is recorded ahead of its own reel's STOP, and its index is the reel's.
    scheduler.advance(1000);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{GameSounds::REEL_START, GameSounds::STOP}));
    scheduler.advance(1000);
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{GameSounds::REEL_START, GameSounds::STOP, GameSounds::JOKER[1],
                                        GameSounds::STOP, GameSounds::STOP}));
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::START_SPINNING_DONE_ACTION, A::SPINNING_DONE_ACTION}));
}

// Behind the gamble: no morph, no sound, the clip still and larger, 0.6 s and 0.3 s a line.
TEST_F(GameMediatorTest, AReplayedLineStandsStillForLessThanASecondWithoutMorphOrSound) {
    auto win = line({8, 0, 0}, Constants::CHERRY);
    // Comes after line(), whose spin would otherwise run between the switch to the background and
    // the win.
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, win);
    EXPECT_EQ(sounds.played, std::vector<std::string>{});
    const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(gui->reelWin(1)->getChildAt(0));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->scaleX(), GameMediator::backgroundWinScale);
    // The two parts of a replayed line, 600 ms and 300 ms. The pointer taken above keeps the clip
    // alive after it has left the reel, so its frame can still be read afterwards.
    EXPECT_EQ(untilDone(), 900);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(GameMediatorTest, TheEndOfTheReplayDuringItsDoublingHidesTheClipAndSendsNothing) {
    resetPresentation(true);
    handle(Q::WIN_X2);
    EXPECT_TRUE(gui->winX2()->visible());
    EXPECT_TRUE(sounds.played.empty());
    // Leaves the doubling half done, so the stop has to cut it short. The five seconds after the
    // stop would let any step still waiting raise its answer, and none may.
    scheduler.advance(600);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    EXPECT_FALSE(gui->winX2()->visible());
    scheduler.advance(5000);
    EXPECT_TRUE(views.ids().empty());
}

TEST_F(GameMediatorTest, TheDoublingPlaysItsSoundAndSendsTheWinToThePanel) {
    handle(Q::WIN_X2);
    EXPECT_EQ(sounds.played, std::vector<std::string>{GameSounds::WIN_X2});
    EXPECT_EQ(views.ids().front(), A::UPDATE_WIN_METER);
    // The answer comes 300 ms after the clip has played through once, so the expected time follows
    // the art's frame count; the tolerance of 20 ms allows for the rounding to frames.
    const double clipMs = std::ceil(1000.0 * gui->winX2()->totalFrames() / Game::winX2FrameRate);
    views.raised.clear();
    EXPECT_NEAR(untilDone(), clipMs + 300, 20);
    EXPECT_FALSE(gui->winX2()->visible());
}

TEST_F(GameMediatorTest, ThePauseAfterTheLinesLastsASecond) {
    handle(Q::END_WIN_LINES);
    EXPECT_EQ(untilDone(), 1000);
}

// Ten free games won at a bet level whose counter read 0 of 0, then played down to the last.
TEST_F(GameMediatorTest, AwardedFreeGamesCountUpOnTheBonusLineAndThenCountPlayedGames) {
    const auto& text = gui->freeGame().textNumber();
    handle(Q::UPDATE_BET, std::make_shared<quintellib::BetUpdate>(counter(0, 0), nullptr));
    EXPECT_FALSE(gui->freeGame().clip()->visible());
    EXPECT_EQ(gui->freeGame().textFreeSpin()->text(), "FREESPIN");

    auto win = line({0, 0, 0}, Constants::CHERRY);
    win->numberOfWonFreeGames = 10;
    win->freeGameInfo = counter(10, 10);
    handle(A::WINLINE_ANIMATION_ACTION, win);
    // The bonus sound and the highlights are due within these 1200 ms. Then each of the ten games
    // takes 250 ms to count, 2500 ms in all, and a last 900 ms pass before the answer.
    scheduler.advance(900 + 300);
    EXPECT_EQ(sounds.count(GameSounds::BONUS), 1u);
    EXPECT_TRUE(gui->bonusHighlightL()->visible());
    EXPECT_TRUE(mediator->lineSet()->displayObject()->visible()) << "the bonus line stays lit";
    scheduler.advance(10 * 250);
    EXPECT_EQ(sounds.count(GameSounds::BONUS_COUNT), 10u);
    EXPECT_TRUE(gui->freeGame().clip()->visible());
    // The ten games are won but none is played yet, so the count-up raises the total and leaves
    // the played number at 0.
    EXPECT_EQ(text->text(), "0/10");
    EXPECT_EQ(mediator->freeGameInfo().numLeft, 10);
    EXPECT_TRUE(views.ids().empty() || views.ids().back() != A::PRESENTATION_DONE);
    views.raised.clear();
    EXPECT_EQ(untilDone(), 900);
    EXPECT_FALSE(mediator->lineSet()->displayObject()->visible());

    // Each game is answered at once, without any time passing. The text counts up while the games
    // left count down: 9 left reads "1/10" and 0 left reads "10/10".
    for (std::int32_t left = 9; left >= 0; --left) {
        views.raised.clear();
        handle(Q::ENTER_FREE_GAME, counter(left, 10));
        EXPECT_EQ(views.ids(), std::vector<std::string>{A::PRESENTATION_DONE});
        EXPECT_EQ(text->text(), std::to_string(10 - left) + "/10");
    }
    handle(Q::FREE_GAMES_STOPPED, counter(0, 0));
    EXPECT_FALSE(gui->freeGame().clip()->visible());
}

// The counter shows what the chosen bet level holds: the same after the series' end as after a bet
// change away and back, and hidden when the level holds none.
TEST_F(GameMediatorTest, TheSeriesEndAndABetChangeBackShowTheSameCounter) {
    const struct {
        const char* what;
        std::int32_t left, total;
        const char* shows;
    } cases[] = {{"every game played", 0, 0, nullptr}, {"games left to the level", 2, 10, "8/10"}};
    // Checks the visibility first, because a hidden counter may still hold an old text.
    const auto counterShown = [this]() -> std::string {
        return gui->freeGame().clip()->visible() ? gui->freeGame().textNumber()->text() : "hidden";
    };
    for (const auto& c : cases) {
        const std::string expected = c.shows ? c.shows : "hidden";
        // Starts from a counter that neither case ends with, 7 left of 10, so the end of the
        // series has to replace it with the one it is given.
        handle(Q::ENTER_FREE_GAME, counter(7, 10));
        handle(Q::FREE_GAMES_STOPPED, counter(c.left, c.total));
        EXPECT_EQ(counterShown(), expected) << c.what << ", at the series' end";
        handle(Q::UPDATE_BET, std::make_shared<quintellib::BetUpdate>(counter(0, 0), nullptr));
        EXPECT_EQ(counterShown(), "hidden") << c.what << ", at another bet";
        handle(Q::UPDATE_BET, std::make_shared<quintellib::BetUpdate>(counter(c.left, c.total), nullptr));
        EXPECT_EQ(counterShown(), expected) << c.what << ", back at the bet";
    }
}

TEST_F(GameMediatorTest, ACountUpThatDisagreesWithTheLogicsEndsTheRoundInTheTypedErrorInsteadOfAnswering) {
    std::vector<std::string> errors;
    views.guard.addHandler(
        [&errors](const std::string&, const std::exception& error) { errors.emplace_back(error.what()); });
    auto win = line({0, 0, 0}, Constants::CHERRY);
    win->numberOfWonFreeGames = 10;
    // Ten games are won, but the counter sent with them holds 8, so the total counted up cannot
    // match it.
    win->freeGameInfo = counter(8, 8);
    handle(A::WINLINE_ANIMATION_ACTION, win);
    views.raised.clear();
    // The mismatch ends the presentation: ten seconds pass without an answer, the error reaches
    // the guard exactly once, and the line is put out all the same.
    EXPECT_EQ(untilDone(), -1);
    EXPECT_EQ(errors, std::vector<std::string>{GameMediator::FREE_GAME_INFO_MISMATCH});
    EXPECT_FALSE(mediator->lineSet()->displayObject()->visible());
}

// The first pixel of each symbol lies on the cell background.
std::vector<std::uint32_t> corners(const slot::spin::ISymbolSet& set) {
    std::vector<std::uint32_t> pixels;
    for (const auto& bitmap : set.bitmapDatas()) {
        pixels.push_back(bitmap->getPixel32(1, 1));
    }
    return pixels;
}

TEST_F(GameMediatorTest, FreeGamesDrawTheReelsOverTheBonusBackgroundAndTheStopRebuildsTheNormalOnes) {
    const auto normal = corners(ReelSymbolGraphicSet(GameGraphics::backgroundNormal()));
    const auto bonus = corners(ReelSymbolGraphicSet(GameGraphics::backgroundBonus()));
    // If both backgrounds gave the same pixels, the checks below would pass whichever one the
    // reels were drawn over, so the test stops here.
    ASSERT_NE(normal, bonus);
    // Fetches the symbol set anew on each call, because the mediator replaces the sets when the
    // background changes and one kept from before would show the old pixels.
    const auto shown = [this](std::size_t reel) {
        return corners(*mediator->reelGraphics()[reel]->symbolSet());
    };
    EXPECT_EQ(shown(0), normal);
    handle(Q::ENTER_FREE_GAME, counter(9, 10));
    for (std::size_t reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(shown(reel), bonus) << reel;
    }
    handle(Q::FREE_GAMES_STOPPED, counter(0, 0));
    for (std::size_t reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(shown(reel), normal) << reel;
    }
}

TEST_F(GameMediatorTest, ABetChangeLightsEveryLineAndButtonUntilTheNextSpinAndFillsThePayTable) {
    auto table = std::make_shared<quintellib::BetUpdate>(counter(0, 0), nullptr);
    handle(Q::UPDATE_BET, table);
    EXPECT_TRUE(mediator->lineSet()->displayObject()->visible());
    // -1 means that no single line is chosen and all of them are shown together.
    EXPECT_EQ(mediator->lineSet()->line(), -1);
    EXPECT_EQ(litButtons(), 2 * LINES.size());
    // Nothing but the next spin puts the lines out: five seconds on, all ten buttons are still
    // lit, and the start of the spin then clears them without any time passing.
    scheduler.advance(5000);
    EXPECT_EQ(litButtons(), 2 * LINES.size());
    handle(games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
           std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>());
    EXPECT_FALSE(mediator->lineSet()->displayObject()->visible());
    EXPECT_EQ(litButtons(), 0u);
    EXPECT_EQ(gui->winLinesPlaceHolderLow()->numChildren(), static_cast<int>(2 * LINES.size()))
        << "the unlit buttons stay";
}

TEST_F(GameMediatorTest, ThePayTableMovesUpForTheGambleAndBackAfterIt) {
    const auto& elements = gui->winplan().elements();
    EXPECT_EQ(elements->y(), GameMediator::WIN_PLAN_OFFSET_NORMAL);
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_TRUE(gui->winplan().clip()->visible());
    handle(A::START_GAMBLE_ACTION);
    scheduler.advance(1000);
    // The y axis points down, so moving up lowers y. After one second the table is still on its
    // way, which proves that it glides instead of jumping; after two it must stand exactly on the
    // target.
    EXPECT_GT(elements->y(), GameMediator::WIN_PLAN_OFFSET_GAMBLING);
    scheduler.advance(1000);
    EXPECT_EQ(elements->y(), GameMediator::WIN_PLAN_OFFSET_GAMBLING);
    handle(A::END_GAMBLE_ACTION);
    scheduler.advance(2000);
    EXPECT_EQ(elements->y(), GameMediator::WIN_PLAN_OFFSET_NORMAL);
    handle(A::HIDE_WINPLAN_ACTION);
    EXPECT_FALSE(gui->winplan().clip()->visible());
}

// A game torn down in the middle of a morph and a line: nothing reaches the gone mediator.
TEST_F(GameMediatorTest, AViewCanGoWhileItsMorphAndLineStillRun) {
    handle(A::WINLINE_ANIMATION_ACTION, line({8, 0, 0}, Constants::CHERRY));
    // The joker on reel 0 is still morphing, so callbacks are pending on the scheduler. After the
    // reset the object no longer exists, and a callback that still held it would reach freed
    // memory during the five seconds below.
    mediator->destroy();
    mediator.reset();
    scheduler.advance(5000);
    EXPECT_TRUE(views.ids().empty());
    // TearDown() calls destroy() through this pointer, so it must not stay null.
    mediator = std::make_unique<GameMediator>();
}

} // namespace
} // namespace quintel
