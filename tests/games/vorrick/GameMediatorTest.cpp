/*
 * Drives the mediator with action ids and models and checks three outcomes: the actions it raises
 * through the views double, the sounds it starts, and the frames and visibility of the display
 * objects. Time comes from a ManualScheduler that the tests advance by hand, so a wait is pinned
 * by looking just before it ends and again when it ends. Tests that need settled reels begin with
 * spinTo, which also empties the records of actions and sounds, so that later counts cover just
 * what the test itself sets off.
 */
#include "games/vorrick/GameMediator.h"

#include "games/vorrick/VorrickStrips.h"

#include "games/vorrick/Sounds.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/model/CommonWinTable.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/TextField.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace vorrick {
namespace {

using A = common::actions::BrivaneActionCreator;
using V = vorricklib::action::ActionCreator;
using testing::VorrickStrips;
using vorricklib::model::Constants;
using S = games::slot::common::actions::SlotCommonActionsCreator;

// Names every game sound that is started, with the time it started at.
class RecordingSoundOutput : public platform::sound::SoundOutput {
public:
    std::optional<double> lengthOf(const std::string&) override { return 100; }
    // The output receives a Sound object and no name, so the name is found by comparing addresses
    // with what Sounds::get returns for each listed name. This depends on get handing out the same
    // object on each call. A sound that is not in the list leaves no entry.
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int, double) override {
        std::vector<const char*> names(Sounds::reel.begin(), Sounds::reel.end());
        names.insert(names.end(), {Sounds::stop, Sounds::joker_bell});
        names.insert(names.end(), Sounds::win.begin(), Sounds::win.end());
        for (const char* name : names) {
            if (&sound == Sounds::get(name).get()) {
                played.push_back({name, platform::loop::CurrentScheduler::get().now()});
            }
        }
        return nullptr;
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.first == name; }));
    }
    std::vector<std::pair<std::string, double>> played;
};

// One result object serves the whole fixture: it goes into the init model and into each stop
// model, and stopAt rewrites its positions in between.
class VorrickGameMediatorTest : public ::testing::Test {
protected:
    // The folders are set before Game::create, and the sound output, denomination, view factory
    // and gui are in place before INIT_SLOT_GAME, the first action sent. The opening window has no
    // joker.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        gui = Game::create();
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        result->pos() = positionsWithoutJoker();
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
    }
    // The sound output and the denomination are global and would outlive the fixture. The
    // installed pointer refers to the member sounds, so it is taken out before that member is
    // destroyed; the mediator is shut down first, while both are still in place.
    void TearDown() override {
        mediator->destroy();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // A strip is a ring, so the window wraps round: position 35 with floor 2 on a strip of 36
    // symbols reads index 37 % 36 = 1.
    bool jokerAt(std::int32_t reel, std::int32_t position, std::int32_t floor) const {
        const auto& strip = strips->reelSymbols()[static_cast<std::size_t>(reel)];
        return strip[static_cast<std::size_t>((position + floor) %
                                              static_cast<std::int32_t>(strip.size()))] == Constants::JOKER;
    }
    // The first stop position of the reel that shows the joker on exactly that floor (none for -1).
    std::int32_t position(std::int32_t reel, std::int32_t jokerFloor) const {
        const auto size =
            static_cast<std::int32_t>(strips->reelSymbols()[static_cast<std::size_t>(reel)].size());
        for (std::int32_t pos = 0; pos < size; ++pos) {
            bool fits = true;
            for (std::int32_t floor = 0; floor < VorrickStrips::ROWS; ++floor) {
                // Equality on each floor demands the joker on the wanted floor and forbids it on
                // the others; -1 equals no floor, so it forbids all three. On reel 0 the joker,
                // symbol 8, sits at indices 18 and 20: floor 0 rejects position 18, whose window
                // is 8, 1, 8, and settles on 20, which shows 8, 6, 7.
                fits &= jokerAt(reel, pos, floor) == (floor == jokerFloor);
            }
            if (fits) {
                return pos;
            }
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so a position still has to be
        // returned.
        ADD_FAILURE() << "no position of reel " << reel << " fits";
        return 0;
    }
    std::vector<std::int32_t> positionsWithoutJoker() const {
        return {position(0, -1), position(1, -1), position(2, -1), position(3, -1)};
    }
    void startSpin() { handle(S::START_SPINNING_ACTION); }
    // Spins and stops the reels at the positions, until every reel rests.
    void spinTo(const std::vector<std::int32_t>& positions) {
        startSpin();
        scheduler.advance(100);
        stopAt(positions);
        // The last reel begins its stopping swing about 1.6 s after the stop, so 3 s leaves room
        // for the swing to finish.
        scheduler.advance(3000);
        views.raised.clear();
        sounds.played.clear();
    }
    void stopAt(const std::vector<std::int32_t>& positions) {
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
    }
    // The flag picks how the line wins that follow are presented: false with sound and win meter,
    // true as the silent replay. The second of waiting gives the reset time to finish before its
    // actions are dropped from the record; the sound record is left alone.
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    std::shared_ptr<common::models::LineWin> lineWin(std::int32_t line, std::int32_t symbol,
                                                     std::int32_t symbols = 4) const {
        auto win = std::make_shared<common::models::LineWin>();
        win->winLine = line;
        win->winSymbol = symbol;
        win->numberOfSymbols(symbols);
        win->symbolPositions = strips->winLines()[static_cast<std::size_t>(line)];
        return win;
    }
    std::vector<int> indicatorFrames() const {
        std::vector<int> frames;
        for (const char* name : Game::winLineButtons) {
            frames.push_back(gui->clip(name)->currentFrame());
        }
        return frames;
    }
    // Six entries, one for each indicator, so comparing with indicatorFrames checks their number
    // as well as their frames.
    static std::vector<int> all(int frame) { return std::vector<int>(6, frame); }
    std::size_t count(const std::string& id) const {
        const auto ids = views.ids();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<std::size_t> winCellsByReel() const {
        std::vector<std::size_t> cells;
        for (int reel = 0; reel < Game::REELS; ++reel) {
            cells.push_back(static_cast<std::size_t>(gui->holder(Game::reelWin, reel)->numChildren()));
        }
        return cells;
    }
    bool shown(const slot::line::ILineGraphic& lines) const { return lines.displayObject()->visible(); }
    int entryFrame(std::int32_t id) const { return gui->winplanEntry(id)->currentFrame(); }

    // The order of these members matters: the engine and the two Current objects are built on
    // those declared above them, and the mediator comes last so that it is destroyed before the
    // members it works with.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    RecordingSoundOutput sounds;
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<VorrickStrips> strips = std::make_shared<VorrickStrips>();
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

// Each of the twelve cells with the joker alone, and no joker at all.
TEST_F(VorrickGameMediatorTest, AJokerOnAnyCellGivesThe81LinesAndNoneGivesTheSeven) {
    struct Case {
        std::int32_t reel;
        std::int32_t floor;
    };
    // The -1 pair stands for no joker. The 13 cases run one after another in the same game, so
    // state left behind by one of them would show in the next.
    std::vector<Case> cases = {{-1, -1}};
    for (std::int32_t reel = 0; reel < 4; ++reel) {
        for (std::int32_t floor = 0; floor < 3; ++floor) {
            cases.push_back({reel, floor});
        }
    }
    for (const auto& [reel, floor] : cases) {
        SCOPED_TRACE("joker on reel " + std::to_string(reel) + " floor " + std::to_string(floor));
        auto positions = positionsWithoutJoker();
        if (reel >= 0) {
            positions[static_cast<std::size_t>(reel)] = position(reel, floor);
        }
        spinTo(positions);
        const bool joker = reel >= 0;
        EXPECT_EQ(mediator->jokerInView(), joker);
        // Checked before the pay table arrives, so the indicators must follow from the stopped
        // reels alone.
        EXPECT_EQ(indicatorFrames(), all(joker ? WinlineButton::FRAME_81 : WinlineButton::FRAME_7));
        handle(V::SET_WINTABLE, std::make_shared<vorricklib::model::CommonWinTable>(
                                    games::slot::common::logic::imp::models::SlotCommonConfigModel()));
        EXPECT_EQ(shown(*mediator->lines81()), joker);
        EXPECT_EQ(shown(*mediator->lines7()), !joker);
        // -1 stands for all lines of the set. The cast gives both branches of the conditional the
        // same type.
        EXPECT_EQ(
            (joker ? mediator->lines81() : std::shared_ptr<slot::line::ILineGraphic>(mediator->lines7()))
                ->line(),
            -1);
        EXPECT_EQ(indicatorFrames(), all(joker ? WinlineButton::FRAME_81 : WinlineButton::FRAME_7));
    }
}

TEST_F(VorrickGameMediatorTest, ALineWinShowsItsLineInTheSetThatFitsTheWindow) {
    // The field line counts among the 81, shownLine within the set on show. In base 3, 40 is 1111,
    // the straight middle line at index 1 of the seven; 64 is 2101, floors 2, 1, 0, 1, at index 6;
    // 5 is 0012, a path the seven do not contain, so -1 is expected.
    struct Case {
        const char* name;
        bool joker;
        std::int32_t line;
        bool in81;
        std::int32_t shownLine;
    };
    const Case cases[] = {{"line 40 is the red middle line of the seven", false, 40, false, 1},
                          {"line 64 is the green one of the seven", false, 64, false, 6},
                          {"a line outside the seven shows all seven", false, 5, false, -1},
                          {"with the joker line 5 shows alone among the 81", true, 5, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto positions = positionsWithoutJoker();
        if (c.joker) {
            positions[3] = position(3, 0);
        }
        spinTo(positions);
        resetPresentation(false);
        handle(A::WINLINE_ANIMATION_ACTION, lineWin(c.line, Constants::CHERRY, 3));
        EXPECT_EQ(shown(*mediator->lines81()), c.in81);
        EXPECT_EQ(shown(*mediator->lines7()), !c.in81);
        if (c.in81) {
            EXPECT_EQ(mediator->lines81()->line(), c.shownLine);
        } else {
            EXPECT_EQ(mediator->lines7()->line(), c.shownLine);
        }
        scheduler.advance(2000);
        EXPECT_EQ(count(A::PRESENTATION_DONE), 1u);
        EXPECT_FALSE(shown(*mediator->lines81()));
        EXPECT_FALSE(shown(*mediator->lines7()));
    }
}

TEST_F(VorrickGameMediatorTest, TheSpinStartAnswersAfterATenthWithTheIndicatorsBlankInTheSameStep) {
    spinTo(positionsWithoutJoker());
    startSpin();
    // 99 ms and then 1 ms straddle the limit: before it nothing may have changed, and at 100 ms
    // both the answer and the blank indicators must be there. spinTo emptied the sound record, so
    // the one sound belongs to this start.
    scheduler.advance(99);
    EXPECT_EQ(count(A::START_SPINNING_DONE_ACTION), 0u);
    EXPECT_EQ(indicatorFrames(), all(WinlineButton::FRAME_7));
    scheduler.advance(1);
    EXPECT_EQ(count(A::START_SPINNING_DONE_ACTION), 1u);
    EXPECT_EQ(indicatorFrames(), all(WinlineButton::FRAME_EMPTY));
    EXPECT_EQ(sounds.played.size(), 1u) << "one reel loop";
}

// The reels hold at 56 / 3 floors a second: reel i holds (12 + 4 i) / (56 / 3) - 0.3 s after its
// 0.6 s acceleration, and each stop sound marks the start of a stopping swing.
TEST_F(VorrickGameMediatorTest, TheReelsStopOneAfterAnotherAtTheSharedHoldingSpeedWithOneBellAtTheLast) {
    auto positions = positionsWithoutJoker();
    // The joker lands on reel 1 and not on the last reel, so a bell rung at that reel's own stop
    // would miss the expected time.
    positions[1] = position(1, 2);
    startSpin();
    // Times count from the call of stopAt, 100 ms into the spin. spinTo would not do here, because
    // it clears the sounds being measured.
    const double start = scheduler.now() + 100;
    scheduler.advance(100);
    stopAt(positions);
    scheduler.advance(3000);
    std::vector<double> stops;
    double bellAt = -1;
    for (const auto& [name, at] : sounds.played) {
        if (name == Sounds::stop) {
            stops.push_back(at - start);
        } else if (name == Sounds::joker_bell) {
            bellAt = at - start;
        }
    }
    // By the formula, 12, 16, 20 and 24 floors at 18.667 floors a second take 0.643, 0.857, 1.071
    // and 1.286 s, less 0.3 s each. With the 0.6 s of acceleration the swings begin near 943,
    // 1157, 1371 and 1586 ms.
    const double holds[] = {0.343, 0.557, 0.771, 0.986};
    // Ends the test on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t reel = 0; reel < 4; ++reel) {
        EXPECT_NEAR(stops[reel], (0.6 + holds[reel]) * 1000, 20) << reel;
    }
    EXPECT_EQ(sounds.count(Sounds::joker_bell), 1u);
    EXPECT_DOUBLE_EQ(bellAt, stops.back());
    EXPECT_EQ(count(A::SPINNING_DONE_ACTION), 1u);
}

TEST_F(VorrickGameMediatorTest, ALineWinLightsItsPayTableEntryForHalfASecondAndAnimatesItsCellsOnly) {
    spinTo(positionsWithoutJoker());
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(40, Constants::PLUM, 3));
    // The line crosses all four reels, but with three winning symbols the last reel gets no cell.
    EXPECT_EQ(winCellsByReel(), (std::vector<std::size_t>{1, 1, 1, 0}));
    EXPECT_EQ(entryFrame(Constants::PLUM), WinplanEntry::FRAME_WIN);
    EXPECT_EQ(sounds.count(Sounds::win[Constants::PLUM]), 1u);
    EXPECT_EQ(count(A::UPDATE_WIN_METER), 1u);
    scheduler.advance(500);
    EXPECT_EQ(entryFrame(Constants::PLUM), WinplanEntry::FRAME_READY);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 0u) << "the win clips play for a second";
    scheduler.advance(600);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 1u);
    EXPECT_EQ(winCellsByReel(), (std::vector<std::size_t>{0, 0, 0, 0}));
}

TEST_F(VorrickGameMediatorTest, TheReplayBehindTheGambleShowsEachLineSilentlyForSevenTenths) {
    spinTo(positionsWithoutJoker());
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(0, Constants::STAR));
    // resetPresentation keeps the sound record, so this covers the silent reset as well as the
    // line.
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(count(A::UPDATE_WIN_METER), 0u);
    EXPECT_EQ(entryFrame(Constants::STAR), WinplanEntry::FRAME_WIN);
    scheduler.advance(699);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 0u);
    EXPECT_EQ(winCellsByReel(), (std::vector<std::size_t>{1, 1, 1, 1}));
    scheduler.advance(1);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 1u);
}

TEST_F(VorrickGameMediatorTest, EndingTheReplayCutsTheLineAndTheResetWaitWithoutAnAnswer) {
    spinTo(positionsWithoutJoker());
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, lineWin(0, Constants::STAR));
    scheduler.advance(300);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    EXPECT_EQ(entryFrame(Constants::STAR), WinplanEntry::FRAME_READY);
    EXPECT_EQ(winCellsByReel(), (std::vector<std::size_t>{0, 0, 0, 0}));
    EXPECT_FALSE(shown(*mediator->lines7()));

    // The model is sent by hand because resetPresentation would let the wait run on for a full
    // second; here it is cut after 500 ms.
    auto model = std::make_shared<common::models::WinPresentationModel>();
    model->isBackgroundWin = true;
    handle(A::RESET_WIN_PRESENTATION_ACTION, model);
    scheduler.advance(500);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    // Long enough for a timer that outlived either stop to fire and raise its action.
    scheduler.advance(3000);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 0u);
    EXPECT_EQ(count(A::RESET_WIN_PRESENTATION_DONE), 0u);
}

TEST_F(VorrickGameMediatorTest, TheEndOfTheLineWinsPausesOneAndAHalfSeconds) {
    handle(V::ALL_WIN_LINES_DONE);
    scheduler.advance(1499);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 0u);
    scheduler.advance(1);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 1u);
}

TEST_F(VorrickGameMediatorTest, ThePayTableShowsEachSymbolsWinInPointsAndZeroWithoutOne) {
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    vorricklib::model::CommonWinTable table(config);
    // Only symbols 0 and 1 have an entry, so symbol 8 lies past the end and has to read 0. With
    // the denomination of 100 from SetUp, 0.5 shows as 50 and 1.25 as 125.
    table.symbolWins = {0.5, 1.25};
    handle(V::SET_WINTABLE, std::make_shared<vorricklib::model::CommonWinTable>(table));
    const auto value = [&](int id) {
        return std::dynamic_pointer_cast<platform::display::TextField>(
                   gui->winplanEntry(id)->getChildByName(WinplanEntry::VALUE))
            ->text();
    };
    EXPECT_EQ(value(0), "50");
    EXPECT_EQ(value(1), "125");
    EXPECT_EQ(value(8), "0");
}

} // namespace
} // namespace vorrick
