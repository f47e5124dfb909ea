/*
 * Checks the behaviour that game view mediators share by sending actions to a mediator and
 * comparing the action ids it raises on a views factory double. Time is moved by hand: the fixture
 * makes a manual scheduler and a tween engine built on it current, so delays, fades and win cells
 * run as a test advances the clock. The mediator tests cover replay resets, aborts, delayed calls
 * and callbacks tied to its life, and a table test drives the stopping of the reels without a
 * mediator. The payline help tests extend the fixture with art, sounds and the help switch, which
 * are global state and are partly taken back after each test.
 */
#include "slotgame/common/view/GameMediatorBase.h"

#include "gui/services/gui/GuiServices.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/animation/DisplayObjectAnimationFactory.h"
#include "reels/slot/animation/KinoletAnimationPlayer.h"
#include "reels/slot/animation/ReelWindowAnimation.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/animation/TimedAnimationPlayer.h"
#include "reels/slot/model/ReelGameResult.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <functional>

#include <gtest/gtest.h>

namespace common::view {
namespace {

using A = common::actions::BrivaneActionCreator;

// A game view's mediator: the base's protected operations, as a game view calls them.
class GameMediator : public GameMediatorBase {
public:
    using GameMediatorBase::addWinCellWindow;
    using GameMediatorBase::cancelCommand;
    using GameMediatorBase::cancelCommandInvoked;
    using GameMediatorBase::deactivatePaylineHelp;
    using GameMediatorBase::initPaylineHelp;
    using GameMediatorBase::later;
    using GameMediatorBase::setWinToPanel;
    using GameMediatorBase::stopReels;
    using GameMediatorBase::tweenOwner;
    using GameMediatorBase::whileAlive;
    using GameMediatorBase::winPresentationModel;
};

// The mediator is declared last and so is destroyed first, while the scheduler, the tween engine
// and the views double it works with still exist. Keep new collaborators above it.
class GameMediatorBaseTest : public ::testing::Test {
protected:
    void SetUp() override { mediator.setViewFactory(&views); }
    // Sends a reset the way a win presentation does. The flag picks the path: false is answered
    // within the call, true is answered after 1000 ms.
    void reset(bool background) {
        auto model = std::make_shared<models::WinPresentationModel>();
        model->isBackgroundWin = background;
        mediator.handleAction(A::RESET_WIN_PRESENTATION_ACTION, model, nullptr);
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    games::common::mvc::testing::ViewsFactoryDouble views;
    GameMediator mediator;
};

TEST_F(GameMediatorBaseTest, AFirstPresentationIsAnsweredAtOnceAReplayAfterASecond) {
    reset(false);
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::RESET_WIN_PRESENTATION_DONE});
    // Drops the first answer, so that what is read below can come from the replay alone.
    views.raised.clear();
    reset(true);
    // The model is taken over at once, although the answer to the replay is still to come.
    EXPECT_TRUE(mediator.winPresentationModel->isBackgroundWin);
    // The two steps pin the delay to the millisecond: nothing at 999 ms, the answer at 1000 ms.
    scheduler.advance(999);
    EXPECT_TRUE(views.ids().empty());
    scheduler.advance(1);
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::RESET_WIN_PRESENTATION_DONE});
}

// A game view that stops the replay removes its timed calls; the replay must not start again.
TEST_F(GameMediatorBaseTest, RemovingTheTimedCallsWithinTheSecondCancelsTheReplaysAnswer) {
    reset(true);
    scheduler.advance(500);
    // The delayed answer is held by the tween engine under the mediator's tween owner, so removing
    // that owner's tweens at 500 ms drops it. The 2000 ms that follow go well past the 1000 ms at
    // which it was due.
    engine.removeAllTweens(*mediator.tweenOwner());
    scheduler.advance(2000);
    EXPECT_TRUE(views.ids().empty());
}

TEST_F(GameMediatorBaseTest, AShownWinGoesToTheWinMeterAndOffersTheSkip) {
    mediator.setWinToPanel();
    // The whole list is compared, so the order of the three actions counts as well as their
    // presence.
    EXPECT_EQ(views.ids(),
              (std::vector<std::string>{A::UPDATE_WIN_METER, A::DISABLE_ONE_SHOT_START, A::ENABLE_SKIP_WIN}));
}

TEST_F(GameMediatorBaseTest, AnAbortDropsTheTimedCallsAndRunsTheCancelCommand) {
    // Leaves a replay answer pending, which gives the abort a timed call to drop.
    reset(true);
    std::vector<bool> invoked;
    // The flag is sampled from inside the command because it is true only while the command runs.
    // It reads true here and false again once the abort has returned.
    mediator.cancelCommand->add([this, &invoked] { invoked.push_back(mediator.cancelCommandInvoked()); });
    mediator.handleAction(A::ABORT_CURRENT_WIN_PRESENTATION, nullptr, nullptr);
    EXPECT_EQ(invoked, std::vector<bool>{true});
    EXPECT_FALSE(mediator.cancelCommandInvoked());
    scheduler.advance(2000);
    EXPECT_TRUE(views.ids().empty());
}

// The win cells that a game view times on its mediator would never end once the abort has
// removed their timing: their pictures would stay over the reels.
TEST_F(GameMediatorBaseTest, AnAbortTakesAwayTheWinCellsItCutShort) {
    std::vector<platform::display::DisplayObjectContainerPtr> reels;
    for (int i = 0; i < 3; ++i) {
        reels.push_back(std::make_shared<platform::display::Sprite>());
    }
    auto window = std::make_shared<slot::animation::BasicDisplayAdapter>(reels, 100, 3);
    mediator.addWinCellWindow(window);
    // Each call of the factory function makes a new clip, so no two cells share one display
    // object. The player is timed on the mediator's tween owner; this ties the cells to the abort,
    // which removes the timing held under that owner.
    slot::animation::DisplayObjectAnimationFactory factory(
        std::make_shared<slot::animation::StaticDisplayObjectFactory>([] {
            auto clip = std::make_shared<platform::display::MovieClip>();
            clip->setTotalFrames(24);
            return clip;
        }),
        std::make_shared<slot::animation::TimedAnimationPlayer>(
            std::make_shared<slot::animation::KinoletAnimationPlayer>(24), mediator.tweenOwner(), 2));
    // Walks one cell on each of the three reels: {0, 1}, {1, 1}, then {2, 1}. The returned
    // reference points at the member pos, so it holds a cell only until the following call of
    // next.
    struct Cells : slot::model::IWinSymbolIterator {
        void reset() override { next_ = 0; }
        bool hasNext() override { return next_ < 3; }
        const slot::model::SymbolPos& next() override {
            pos = {next_, 1};
            ++next_;
            return pos;
        }
        std::int32_t next_ = 0;
        slot::model::SymbolPos pos;
    } cells;
    int done = 0;
    slot::animation::ReelWindowAnimation::play(window, cells, factory, [&done] { ++done; });
    // Stops part of the way through: the end callback has not run by now, as the count of 0 at the
    // end of the test shows.
    scheduler.advance(500);

    mediator.handleAction(A::ABORT_CURRENT_WIN_PRESENTATION, nullptr, nullptr);
    // No time passes between the abort and this check, so the cells have to leave the reels within
    // the abort itself.
    for (const auto& reel : reels) {
        EXPECT_EQ(reel->numChildren(), 0);
    }
    // A presentation that was cut short must not report its end later, or its caller would carry
    // on as if it had played through.
    scheduler.advance(5000);
    EXPECT_EQ(done, 0);
}

TEST_F(GameMediatorBaseTest, DestroyEmptiesTheCancelCommand) {
    mediator.cancelCommand->add([] {});
    mediator.destroy();
    EXPECT_EQ(mediator.cancelCommand->length(), 0u);
}

TEST_F(GameMediatorBaseTest, ALaterCallComesAfterItsDelayUnlessAnAbortCameFirst) {
    int calls = 0;
    // The delay is given in seconds while the scheduler counts milliseconds: 0.5 is due at 500, so
    // 499 is too early and one more millisecond runs it.
    mediator.later(0.5, [&calls] { ++calls; });
    scheduler.advance(499);
    EXPECT_EQ(calls, 0);
    scheduler.advance(1);
    EXPECT_EQ(calls, 1);
    // The same delay again, now with an abort before it is due. The count stays at the 1 left by
    // the first call.
    mediator.later(0.5, [&calls] { ++calls; });
    mediator.handleAction(A::ABORT_CURRENT_WIN_PRESENTATION, nullptr, nullptr);
    scheduler.advance(1000);
    EXPECT_EQ(calls, 1);
}

// A clip's end can come after its view was taken down; by then the view's parts are gone.
TEST_F(GameMediatorBaseTest, AWhileAliveCallIsDroppedOnceTheMediatorIsDestroyed) {
    int calls = 0;
    const auto call = mediator.whileAlive([&calls] { ++calls; });
    // While the mediator lives the wrapper passes the call on. After destroy the same wrapper does
    // nothing, although the mediator object still exists.
    call();
    mediator.destroy();
    call();
    EXPECT_EQ(calls, 1);
}

TEST_F(GameMediatorBaseTest, AWhileAliveCallIsDroppedOnceTheMediatorIsGone) {
    int calls = 0;
    std::function<void()> call;
    {
        // This mediator ends by its destructor alone, without destroy. The wrapper outlives it, so
        // it must be able to tell that the mediator is gone without reading the dead object.
        GameMediator gone;
        call = gone.whileAlive([&calls] { ++calls; });
    }
    call();
    EXPECT_EQ(calls, 0);
}

// As many reels of three floors as asked.
class Strips final : public slot::model::ISlotStaticModel {
public:
    // Gives each reel the same strip of four symbols. Zero reels is allowed and makes an empty
    // model.
    explicit Strips(std::int32_t reels) : _strips(static_cast<std::size_t>(reels), {1, 2, 3, 4}) {}
    std::int32_t numReels() const override { return static_cast<std::int32_t>(_strips.size()); }
    std::int32_t numVisibleSymbols() const override { return 3; }
    std::int32_t getNumFloors(std::int32_t) const override { return 3; }
    std::int32_t numSymbols() const override { return 5; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::vector<slot::model::ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _lines;
};

// The controller has no reels, so the stop symbols alone show whether the result was taken.
TEST(GameMediatorBaseStopReelsTest, TheStopSymbolsTakeTheResultOnlyWithAControllerAndAResult) {
    const slot::model::ReelGameResult noReels(std::make_shared<Strips>(0));
    slot::spin::SpinController reels(std::make_shared<slot::spin::ReelController>(noReels), {}, std::nullopt);
    const auto result = std::make_shared<slot::model::ReelGameResult>(std::make_shared<Strips>(3));
    struct Case {
        const char* what;
        slot::spin::SpinController* reels;
        std::shared_ptr<slot::model::IReelGameResult> result;
        std::int32_t stoppedReels;
    };
    for (const Case& c : {Case{"no controller", nullptr, result, 0}, Case{"no result", &reels, nullptr, 0},
                          Case{"both", &reels, result, 3}}) {
        // A fresh set for each case starts with no reels, so 0 afterwards means the result was not
        // taken, and 3 means it came from the three-reel result.
        slot::model::StopSymbolSet stops;
        models::StopSpinningModel model;
        model.reelGameResult = c.result;
        GameMediator::stopReels(c.reels, stops, model);
        EXPECT_EQ(stops.numReels(), c.stoppedReels) << c.what;
    }
}

// Counts the plays of the panel's click sound.
class ClickCounter : public platform::sound::SoundOutput {
public:
    std::optional<double> lengthOf(const std::string&) override { return 50; }
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int, double) override {
        // The sound is recognised by address, which relies on GameSounds handing out the same
        // object for the same name on each request.
        clicks += &sound == GameSounds::get("panel", "button").get() ? 1 : 0;
        return nullptr;
    }
    int clicks = 0;
};

// Adds what the payline help needs: the art and sound folders, a sound output that counts clicks,
// and a GUI service whose parameters hold the help switch.
class PaylineHelpTest : public GameMediatorBaseTest {
protected:
    void SetUp() override {
        GameMediatorBaseTest::SetUp();
        GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneGuiServicesLogic(nullptr).setService(
            std::shared_ptr<::client::interfaces::gui::IGuiServices>(guiServices));
    }
    // Both registrations are global and would outlive the fixture; the sound output would be left
    // pointing at its destroyed member.
    void TearDown() override {
        common::logic::BrivaneGuiServicesLogic(nullptr).setService(
            std::shared_ptr<::client::interfaces::gui::IGuiServices>());
        platform::sound::SoundOutput::install(nullptr);
    }
    // Set this before initPaylineHelp, which decides there and then whether a bubble is added.
    void helpOn(bool on) { guiServices->getGlobalParameters()->showHelp = on; }
    // Null when the holder is empty or its first child is not a clip. tap uses the result
    // unchecked, so it needs a bubble on show.
    platform::display::MovieClipPtr bubble() const {
        return holder->numChildren()
                   ? std::dynamic_pointer_cast<platform::display::MovieClip>(holder->getChildAt(0))
                   : nullptr;
    }
    // Dispatches straight to the clip with no hit test, so even a bubble with alpha 0 can be
    // tapped.
    void tap() {
        bubble()->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }

    std::shared_ptr<::services::gui::GuiServices> guiServices =
        std::make_shared<::services::gui::GuiServices>();
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    ClickCounter sounds;
};

TEST_F(PaylineHelpTest, TheBubblePointsAtItsAnchorAndFadesInAfterTwoSeconds) {
    helpOn(true);
    mediator.initPaylineHelp(holder, 200, 400);
    ASSERT_TRUE(bubble());
    // For the anchor 200, 400 the clip is placed 60 to the left and 155 above: 200 - 60 = 140 and
    // 400 - 155 = 245.
    EXPECT_EQ(bubble()->x(), 140);
    EXPECT_EQ(bubble()->y(), 245);
    EXPECT_EQ(bubble()->alpha(), 0);
    // The bubble stays at alpha 0 through 2000 ms, is partly faded in at 2500 ms and is fully
    // shown by 3100 ms.
    scheduler.advance(2000);
    EXPECT_EQ(bubble()->alpha(), 0);
    scheduler.advance(500);
    EXPECT_GT(bubble()->alpha(), 0);
    EXPECT_LT(bubble()->alpha(), 1);
    scheduler.advance(600);
    EXPECT_EQ(bubble()->alpha(), 1);
}

TEST_F(PaylineHelpTest, ATapWhileStillInvisibleTakesItAwayWithTheClickSound) {
    helpOn(true);
    mediator.initPaylineHelp(holder, 200, 400);
    scheduler.advance(1000);
    tap();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(sounds.clicks, 1);
    // The bubble is forgotten: taking the help away again does nothing.
    mediator.deactivatePaylineHelp();
    // Runs past the wait and the fade, so a fade still pending from before the tap would have had
    // its chance to bring the bubble back.
    scheduler.advance(5000);
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(PaylineHelpTest, TheViewCanGoWhileItsBubbleFadesInAndAReplayResetIsTimed) {
    helpOn(true);
    auto view = std::make_unique<GameMediator>();
    view->setViewFactory(&views);
    view->initPaylineHelp(holder, 200, 400);
    // The first reset is answered at once; the replay reset below leaves its answer pending. The
    // view therefore goes with two things timed: the fade of the bubble and the answer.
    view->handleAction(A::RESET_WIN_PRESENTATION_ACTION, std::make_shared<models::WinPresentationModel>(),
                       nullptr);
    auto replay = std::make_shared<models::WinPresentationModel>();
    replay->isBackgroundWin = true;
    view->handleAction(A::RESET_WIN_PRESENTATION_ACTION, replay, nullptr);
    // Removes the answer to the first reset, so anything in the list at the end was raised by a
    // view that no longer exists.
    views.raised.clear();
    view->destroy();
    view.reset();
    scheduler.advance(5000);
    EXPECT_TRUE(views.ids().empty());
}

TEST_F(PaylineHelpTest, WithHelpSwitchedOffNothingShows) {
    helpOn(false);
    mediator.initPaylineHelp(holder, 200, 400);
    EXPECT_EQ(holder->numChildren(), 0);
    // With no bubble there is nothing to remove, and the call must still be harmless.
    mediator.deactivatePaylineHelp();
    EXPECT_EQ(sounds.clicks, 0);
}

TEST_F(PaylineHelpTest, TakingTheHelpAwayRemovesTheBubbleWithoutASound) {
    helpOn(true);
    mediator.initPaylineHelp(holder, 0, 0);
    // The same removal as by a tap, but silent: the click belongs to the player's tap and not to
    // the removal.
    mediator.deactivatePaylineHelp();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(sounds.clicks, 0);
}

} // namespace
} // namespace common::view
