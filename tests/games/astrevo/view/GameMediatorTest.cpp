/*
 * Drives a real GameMediator with actions and checks its answers, texts, clips and sounds at exact
 * times. Time moves only when a test advances the manual scheduler, on which the tween engine runs
 * too, so durations can be checked to within two milliseconds. Actions go in through handle(),
 * answers collect in views.raised and started sounds in sounds.played. Both logs grow until they
 * are cleared, so a test has to empty them before the step it measures; spinTo() empties both,
 * resetPresentation() only views.raised.
 */
#include "games/astrevo/view/GameMediator.h"

#include "games/astrevo/view/AstrevoStrips.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/GameGraphics.h"
#include "games/astrevo/view/GameSounds.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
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
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace astrevo::view {
namespace {

using A = common::actions::BrivaneActionCreator;
using V = action::ActionCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;
using common::models::FreeGameInfo;
using games::common::mvc::content::support::MvcLocalization;
using testing::AstrevoStrips;

constexpr std::int32_t CHERRY = 0;
constexpr std::int32_t JOKER = GameGraphics::JOKER;

// Names every game sound that is started; each plays silently for its length.
class RecordingSoundOutput : public platform::sound::SilentSoundOutput {
public:
    // Sounds are told apart by address: a name is logged when the object being played is the very
    // one GameSounds::get() returns for it. A sound whose name is not in this list still plays but
    // leaves no entry, so a new game sound must be added here before a test can count it.
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int loops,
                                          double volume) override {
        std::vector<std::string> names(GameSounds::slots.begin(), GameSounds::slots.end());
        names.insert(names.end(), GameSounds::bonusslot.begin(), GameSounds::bonusslot.end());
        names.insert(names.end(), GameSounds::win.begin(), GameSounds::win.end());
        names.insert(names.end(), {GameSounds::reelstart, GameSounds::stop, GameSounds::joker_blend,
                                   GameSounds::win_bonus, GameSounds::bonus_count});
        for (const auto& name : names) {
            if (&sound == GameSounds::get(name).get()) {
                played.push_back(name);
            }
        }
        return SilentSoundOutput::play(sound, loops, volume);
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

// The plate shows games played, which is total minus left, so record(3, 5) reads as 2/5.
std::shared_ptr<FreeGameInfo> record(std::int32_t left, std::int32_t total) {
    auto info = std::make_shared<FreeGameInfo>();
    info->numLeft = left;
    info->numTotal = total;
    return info;
}

class AstrevoGameMediatorTest : public ::testing::Test {
protected:
    // The folders, sound output, texts and denomination are shared static state, so they are set
    // before the gui is created and the mediator gets its first action. INIT_SLOT_GAME comes last
    // because it hands the strips and the first result to a mediator that already has its gui.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        platform::sound::SoundOutput::install(&sounds);
        MvcLocalization::setLocalizationService2(texts);
        // The placeholder appears twice so that a test can see that only the first is filled: an
        // award of 15 gives "+15 FREE GAMES (%0)".
        texts->texts["plusFreeSpinsNumber"] = "+%0 FREE GAMES (%0)";
        texts->texts["freeSpins"] = "FREE GAMES";
        // With this denomination an amount is shown times 100: 0.25 reads as 25 and 12.5 as 1250.
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        gui = Game::create();
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        result->pos() = {position(0, -1), position(1, -1), position(2, -1)};
        auto init = std::make_shared<common::models::InitSlotGameModel>();
        init->slotStaticModel = strips;
        init->reelGameResult = result;
        handle(A::INIT_SLOT_GAME, init);
    }
    // The mediator goes first, while the output and texts it was given are still in place. The
    // installed sound output is a member of this fixture, so it must be taken out before the
    // fixture is destroyed.
    void TearDown() override {
        mediator->destroy();
        platform::sound::SoundOutput::install(nullptr);
        MvcLocalization::setLocalizationService2(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    void handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        mediator->handleAction(id, model, nullptr);
    }
    // The first stop position of the reel that shows the joker on exactly that floor (none for -1).
    std::int32_t position(std::int32_t reel, std::int32_t jokerFloor) const {
        const auto& strip = strips->reelSymbols()[static_cast<std::size_t>(reel)];
        const auto size = static_cast<std::int32_t>(strip.size());
        for (std::int32_t pos = 0; pos < size; ++pos) {
            bool fits = true;
            for (std::int32_t floor = 0; floor < AstrevoStrips::ROWS; ++floor) {
                // A floor fits when "shows a joker" and "should show a joker" agree, so a second
                // joker in view rules the stop out. For -1 no floor should show one, and all three
                // must be free of it. The index wraps at the strip's end: with 30 entries, stop 29
                // shows entries 29, 0 and 1.
                fits &=
                    (strip[static_cast<std::size_t>((pos + floor) % size)] == JOKER) == (floor == jokerFloor);
            }
            if (fits) {
                return pos;
            }
        }
        // The failure is recorded but does not stop the test, which goes on with stop 0.
        ADD_FAILURE() << "no position of reel " << reel << " fits";
        return 0;
    }
    // Runs one whole spin and leaves the reels at rest. The 8000 ms give the reels time to stop,
    // and both logs are emptied at the end, so a test that checks the spin itself has to send its
    // actions one by one.
    void spinTo(const std::vector<std::int32_t>& positions) {
        handle(S::START_SPINNING_ACTION);
        scheduler.advance(100);
        // This is the same result object that was handed over at init; its stops are changed in
        // place before it is sent again.
        result->pos() = positions;
        auto stop = std::make_shared<common::models::StopSpinningModel>();
        stop->reelGameResult = result;
        handle(A::STOP_SPINNING, stop);
        scheduler.advance(8000);
        views.raised.clear();
        sounds.played.clear();
    }
    // The flag decides how later line wins are shown: false for the full presentation, true for
    // the short, silent replay. sounds.played is kept, so a sound started by the reset would show
    // up in the test's list.
    void resetPresentation(bool background) {
        auto model = std::make_shared<common::models::WinPresentationModel>();
        model->isBackgroundWin = background;
        handle(A::RESET_WIN_PRESENTATION_ACTION, model);
        scheduler.advance(1000);
        views.raised.clear();
    }
    // A three-symbol win on the middle line.
    static std::shared_ptr<common::models::LineWin> middleLine(std::int32_t symbol) {
        auto win = std::make_shared<common::models::LineWin>();
        win->winLine = 0;
        win->winSymbol = symbol;
        win->numberOfSymbols(3);
        win->symbolPositions = {1, 1, 1};
        return win;
    }
    std::size_t count(const std::string& id) const {
        const auto ids = views.ids();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // Milliseconds until the view answers the step, up to 20 s.
    double untilDone() {
        // The check comes before the advance, so an answer that is already logged gives 0. An old
        // PRESENTATION_DONE would do the same, which is why views.raised must be emptied before
        // the step. Without an answer the result is -1, which fails any comparison with a real
        // duration.
        for (int ms = 0; ms <= 20000; ++ms) {
            if (count(A::PRESENTATION_DONE) > 0) {
                return ms;
            }
            scheduler.advance(1);
        }
        return -1;
    }
    std::size_t litMarkers() const {
        std::size_t lit = 0;
        for (const auto& pair : mediator->markers()) {
            for (const auto& marker : pair) {
                // The comparison adds 1 for a lit marker and 0 otherwise. With three rows and a
                // marker on both sides, the sum is at most 6.
                lit += marker->currentFrame() == GameGraphics::MARKER_LIT;
            }
        }
        return lit;
    }
    std::string text(const std::string& part, const std::string& field) const {
        return Game::textIn(*Game::clipIn(*gui->clip(Game::winplan), part), field)->text();
    }
    std::string counter() const { return Game::textIn(*gui->clip(Game::freeSpin), Game::value)->text(); }
    // The win picture on the reel's cell, under its cell background.
    platform::display::MovieClipPtr winPicture(int reel) const {
        const auto holder = gui->holder(Game::reelWin, reel);
        const auto cell =
            holder->numChildren() > 0
                ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(holder->getChildAt(0))
                : nullptr;
        // Child 0 of the cell is its background and child 1 the picture. An empty holder or a cell
        // without a picture gives null, which the tests read as "nothing is shown".
        return cell && cell->numChildren() > 1
                   ? std::dynamic_pointer_cast<platform::display::MovieClip>(cell->getChildAt(1))
                   : nullptr;
    }

    // Members are built in this order and destroyed in reverse. The scheduler must come before the
    // objects that refer to it, and strips before result, which is built from it. The mediator
    // stands last, so it is gone before anything it uses.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    RecordingSoundOutput sounds;
    std::shared_ptr<games::common::mvc::testing::LocalizationDouble> texts =
        std::make_shared<games::common::mvc::testing::LocalizationDouble>(
            std::make_shared<client::testing::ServiceFactoryDouble>());
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<AstrevoStrips> strips = std::make_shared<AstrevoStrips>();
    std::shared_ptr<slot::model::ReelGameResult> result =
        std::make_shared<slot::model::ReelGameResult>(strips);
    std::shared_ptr<Game> gui;
    std::unique_ptr<GameMediator> mediator = std::make_unique<GameMediator>();
};

TEST_F(AstrevoGameMediatorTest, TheWinPageNamesTheStarAndCherryAwardsInTheFirstPlaceholder) {
    EXPECT_EQ(text(Game::winInfo, Game::starBonusInfo), "+15 FREE GAMES (%0)");
    EXPECT_EQ(text(Game::winInfo, Game::cherryBonusInfo), "+5 FREE GAMES (%0)");
    EXPECT_EQ(Game::textIn(*gui->clip(Game::freeSpin), Game::text)->text(), "FREE GAMES");
}

TEST_F(AstrevoGameMediatorTest, EachLineWinHoldsForItsSoundAfterTheJokerChangeWhereAJokerStandsOnIt) {
    struct Case {
        const char* name;
        bool jokerOnLine;
        std::int32_t symbol;
        bool background;
        double milliseconds;
        std::vector<std::string> sounds;
    };
    // Times are counted from the line win action. A joker on another symbol's line adds 800 ms for
    // its change, so the cherry line takes 800 + 2400 = 3200 ms. The replay drops both the change
    // and the sound, and holds the line for 600 ms even though a joker stands on it.
    const Case cases[] = {
        {"a cherry line without a joker shows at once", false, CHERRY, false, 2400, {"win_cherry"}},
        {"a joker on a cherry line turns first",
         true,
         CHERRY,
         false,
         800 + 2400,
         {"joker_blend", "win_cherry"}},
        {"the joker's own line has no change", true, JOKER, false, 3600, {"win_bar_x3"}},
        {"the replay holds each line silently", true, CHERRY, true, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only reel 0 gets a joker, on floor 1, where the middle line crosses it; the other two
        // reels show none.
        spinTo({position(0, c.jokerOnLine ? 1 : -1), position(1, -1), position(2, -1)});
        resetPresentation(c.background);
        handle(A::WINLINE_ANIMATION_ACTION, middleLine(c.symbol));
        EXPECT_NEAR(untilDone(), c.milliseconds, 2);
        EXPECT_EQ(sounds.played, c.sounds);
        EXPECT_FALSE(mediator->triggerReelShaking()) << "outside free games";
        EXPECT_EQ(winPicture(0), nullptr) << "the pictures are gone";
        EXPECT_EQ(litMarkers(), 0u);
        views.raised.clear();
    }
}

TEST_F(AstrevoGameMediatorTest, TheJokersWinLoopsOnPastThreePassesAndIsHeldStillInTheReplay) {
    spinTo({position(0, -1), position(1, -1), position(2, -1)});
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(JOKER));
    EXPECT_EQ(litMarkers(), 2u) << "the middle line enters and leaves on the middle row";
    scheduler.advance(2500);
    ASSERT_NE(winPicture(0), nullptr);
    EXPECT_LT(winPicture(0)->currentFrame(), winPicture(0)->totalFrames()) << "still looping after 3 passes";
    // 2500 + 1200 = 3700 ms lies just past the 3600 ms the joker's win is held, so the first
    // presentation has ended before the replay starts.
    scheduler.advance(1200);
    views.raised.clear();
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(JOKER));
    // 500 ms is still inside the replay's 600 ms hold, so the picture is there to be looked at.
    scheduler.advance(500);
    ASSERT_NE(winPicture(2), nullptr);
    EXPECT_EQ(winPicture(2)->currentFrame(), 1);
}

// The plate counts the games played while its total climbs one game a quarter second.
TEST_F(AstrevoGameMediatorTest, AnAwardCountsTheTotalUpFromTheCountsShown) {
    struct Case {
        const char* name;
        std::shared_ptr<FreeGameInfo> shown;
        std::shared_ptr<FreeGameInfo> award;
        std::vector<std::string> counters;
        std::string reached;
    };
    // In the second case record(3, 5) puts 2/5 on the plate and the award raises the total to 7,
    // giving 2/6 and 2/7. The award of the third case has a total of 0, below the 5 shown, so
    // nothing is counted and the plate keeps 3/5.
    const Case cases[] = {
        {"a base game's award counts from nothing",
         nullptr,
         record(3, 3),
         {"0/0", "0/1", "0/2", "0/3"},
         "3 of 3"},
        {"a re-trigger counts on from the counts shown",
         record(3, 5),
         record(7, 7),
         {"2/5", "2/6", "2/7"},
         "5 of 7"},
        {"an award that adds no games goes straight to its pauses",
         record(2, 5),
         record(0, 0),
         {"3/5"},
         "2 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shown) {
            handle(V::ENTER_FREE_GAME, c.shown);
        }
        // ENTER_FREE_GAME answers at once with PRESENTATION_DONE. Left in the log, that answer
        // would end the loop below after its first millisecond.
        views.raised.clear();
        handle(V::FREE_GAMES_WON, c.award);
        EXPECT_TRUE(mediator->triggerReelShaking());
        std::vector<std::string> counters;
        double doneAt = -1;
        for (int ms = 1; ms <= 10000 && doneAt < 0; ++ms) {
            scheduler.advance(1);
            // The text is taken down only while the plate is visible and only when it differs from
            // the last one, so the list holds each value once, in order.
            if (gui->clip(Game::freeSpin)->visible() && (counters.empty() || counters.back() != counter())) {
                counters.push_back(counter());
            }
            if (count(A::PRESENTATION_DONE) > 0) {
                doneAt = ms;
            }
        }
        EXPECT_EQ(counters, c.counters);
        // The list includes the starting value, so there is one step fewer than texts. Two steps
        // give 1500 + 300 + 2 * 250 + 600 + 300 = 3200 ms, and each step starts one count sound.
        const auto steps = static_cast<double>(c.counters.size() - 1);
        EXPECT_NEAR(doneAt, 1500 + 300 + steps * 250 + 600 + 300, 2) << "bonus clip, pause, count, pauses";
        EXPECT_EQ(sounds.count(GameSounds::bonus_count), c.counters.size() - 1);
        // The view writes its counts into the award object it was given: record(7, 7) ends as 5 of
        // 7, because 2 games were already played, and record(0, 0) ends as 2 of 5.
        EXPECT_EQ(std::to_string(c.award->numLeft) + " of " + std::to_string(c.award->numTotal), c.reached)
            << "the view counts the logic's record";
        // Ends the series and drops the counts shown, so that they do not carry over into the next
        // case.
        handle(V::UPDATE_STATE, nullptr);
        sounds.played.clear();
    }
}

TEST_F(AstrevoGameMediatorTest, TheFirstFreeGameTakesTheFreeGameArtAndTheEndOfTheSeriesGivesItBack) {
    handle(V::FREE_GAMES_WON, record(2, 2));
    // An award of two games takes 3200 ms, so its presentation is over by now and its answer is
    // cleared with the log.
    scheduler.advance(5000);
    views.raised.clear();
    EXPECT_FALSE(mediator->freeSpinGraphic());
    handle(V::ENTER_FREE_GAME, record(1, 2));
    EXPECT_TRUE(mediator->freeSpinGraphic());
    EXPECT_EQ(counter(), "1/2");
    handle(V::ENTER_FREE_GAME, record(0, 2));
    EXPECT_TRUE(mediator->freeSpinGraphic());
    EXPECT_EQ(counter(), "2/2");
    handle(V::UPDATE_STATE);
    EXPECT_FALSE(mediator->freeSpinGraphic());
    EXPECT_EQ(mediator->freeGameInfo(), nullptr);
    EXPECT_FALSE(gui->clip(Game::freeSpin)->visible());
    EXPECT_FALSE(mediator->triggerReelShaking());
    // One answer each for the two ENTER_FREE_GAME actions and UPDATE_STATE. The scheduler is not
    // advanced in between, so an answer that waited for time to pass would be missing.
    EXPECT_EQ(count(A::PRESENTATION_DONE), 3u) << "every step answers at once";
}

TEST_F(AstrevoGameMediatorTest, AfterAnAwardTheNextSpinShakesAndAFreeGamesLineWinAsksForTheNext) {
    handle(V::FREE_GAMES_WON, record(1, 1));
    scheduler.advance(5000);
    handle(V::ENTER_FREE_GAME, record(0, 1));
    sounds.played.clear();
    views.raised.clear();
    // The spin is sent step by step instead of through spinTo(), which would empty the logs before
    // the launch, the shaking and the stop could be checked.
    handle(S::START_SPINNING_ACTION);
    scheduler.advance(100);
    EXPECT_EQ(count(A::START_SPINNING_DONE_ACTION), 1u) << "the shaking launch does not delay the answer";
    EXPECT_EQ(sounds.count(GameSounds::reelstart), 1u);
    scheduler.advance(2000);
    EXPECT_EQ(sounds.count(GameSounds::stop), 0u) << "still shaking";
    result->pos() = {position(0, -1), position(1, -1), position(2, -1)};
    auto stop = std::make_shared<common::models::StopSpinningModel>();
    stop->reelGameResult = result;
    handle(A::STOP_SPINNING, stop);
    scheduler.advance(6000);
    EXPECT_EQ(count(A::SPINNING_DONE_ACTION), 1u);
    EXPECT_FALSE(mediator->triggerReelShaking()) << "the stop clears the request";
    // rfind with position 0 tests for a prefix. It does not matter which of the bonusslot sounds
    // was chosen, only that exactly one was started.
    const auto bonusSpins = std::count_if(sounds.played.begin(), sounds.played.end(),
                                          [](const std::string& s) { return s.rfind("bonusslot", 0) == 0; });
    EXPECT_EQ(bonusSpins, 1);
    resetPresentation(false);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(CHERRY));
    // Within free games a line win asks for shaking again; the same win outside them leaves the
    // request off, as the line win cases above check.
    EXPECT_TRUE(mediator->triggerReelShaking());
}

TEST_F(AstrevoGameMediatorTest, ABetChangeLightsEveryLineAndMarkerUntilTheNextSpin) {
    games::slot::common::logic::imp::models::SlotCommonConfigModel config;
    auto table = std::make_shared<common::models::CommonWinTable>(config);
    // The table holds an amount for symbol 0 only. Entry 0 shows 0.25 as 25, while entry 8, which
    // has no amount, shows 0.
    table->symbolWins = {0.25};
    handle(V::SET_WINTABLE, table);
    // The five lines together enter and leave on all three rows, so all six markers are lit. The
    // line number -1 stands for all lines at once.
    EXPECT_EQ(litMarkers(), 6u);
    EXPECT_TRUE(mediator->litLine()->displayObject()->visible());
    EXPECT_EQ(mediator->litLine()->line(), -1);
    EXPECT_EQ(Game::textIn(*gui->winplanEntry(0), Game::value)->text(), "25");
    EXPECT_EQ(Game::textIn(*gui->winplanEntry(8), Game::value)->text(), "0");
    handle(S::START_SPINNING_ACTION);
    EXPECT_EQ(litMarkers(), 0u);
    EXPECT_FALSE(mediator->litLine()->displayObject()->visible());
}

TEST_F(AstrevoGameMediatorTest, ThePayTablePagesTurnEveryFiveSecondsAndEachOpeningShowsTheOtherPageFirst) {
    const auto page = [&] {
        const auto winplan = gui->clip(Game::winplan);
        return Game::clipIn(*winplan, Game::winInfo)->visible() ? std::string("win") : std::string("joker");
    };
    std::vector<std::string> pages;
    handle(A::SHOW_WINPLAN_ACTION);
    EXPECT_FALSE(gui->holder(Game::reel, 0)->visible());
    pages.push_back(page());
    scheduler.advance(5000);
    pages.push_back(page());
    handle(A::HIDE_WINPLAN_ACTION);
    EXPECT_TRUE(gui->holder(Game::reel, 0)->visible());
    // The pages must not turn while the table is closed. It was closed on the joker page, so the
    // next opening shows the win page; a turn during these five seconds would bring up the joker
    // page instead.
    scheduler.advance(5000);
    handle(A::SHOW_WINPLAN_ACTION);
    pages.push_back(page());
    handle(A::HIDE_WINPLAN_ACTION);
    handle(A::SHOW_WINPLAN_ACTION);
    pages.push_back(page());
    EXPECT_EQ(pages, (std::vector<std::string>{"win", "joker", "win", "joker"}));
}

TEST_F(AstrevoGameMediatorTest, EndingTheReplayClearsTheLineWithoutAnAnswer) {
    spinTo({position(0, -1), position(1, -1), position(2, -1)});
    resetPresentation(true);
    handle(A::WINLINE_ANIMATION_ACTION, middleLine(CHERRY));
    // The replay holds a line for 600 ms, so at 300 ms it is stopped halfway. The 3000 ms after
    // the stop would let a leftover timer send its answer.
    scheduler.advance(300);
    handle(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    scheduler.advance(3000);
    EXPECT_EQ(count(A::PRESENTATION_DONE), 0u);
    EXPECT_EQ(winPicture(0), nullptr);
    EXPECT_EQ(gui->winplanEntry(CHERRY)->currentFrame(), 1);
    EXPECT_EQ(litMarkers(), 0u);
}

TEST_F(AstrevoGameMediatorTest, TheYouWonDialogShowsTheSeriesWinAndAnswersAfterItPlayed) {
    handle(V::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(12.5));
    scheduler.advance(500);
    const auto holder = gui->holder(Game::youWon);
    ASSERT_EQ(holder->numChildren(), 1);
    const auto dialog =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(holder->getChildAt(0));
    EXPECT_EQ(Game::textIn(*Game::clipIn(*dialog, "value"), Game::text)->text(), "1250");
    // untilDone() starts counting after the 500 ms above, so the answer comes 2800 ms after the
    // action.
    EXPECT_NEAR(untilDone(), 2000 + 300, 2) << "sixty frames at 30, then the pause";
    EXPECT_EQ(holder->numChildren(), 0);
}

} // namespace
} // namespace astrevo::view
