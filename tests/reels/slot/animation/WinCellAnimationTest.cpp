/*
 * Win animations run on the cells of a five-reel window while the scheduler is moved by hand, and
 * the tests check when a run ends and what stays on the reels. ReelWindowAnimation walks a list of
 * cells, takes a clip and its player from the animation factory for each, and shows the clip
 * through a display adapter. It answers true while something still plays and false if all ended
 * inside the call, in which case the done callback has already run. The later tests use the
 * adapters, the background factory and the clip player directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/AddBackgroundDisplayAdapter.h"
#include "reels/slot/animation/AutoHideReelGraphicDisplayAdapter.h"
#include "reels/slot/animation/BackgroundAdderDisplayObjectFactory.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/animation/DelayedKinoletAnimationPlayer.h"
#include "reels/slot/animation/DisplayObjectAnimationFactory.h"
#include "reels/slot/animation/KinoletAnimationPlayer.h"
#include "reels/slot/animation/KinoletStillFrameAnimationPlayer.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/animation/ReelWindowAnimation.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/animation/TimedAnimationPlayer.h"

namespace slot::animation {
namespace {

using platform::display::DisplayObjectContainerPtr;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;

// Walks a fixed list of cells through one reused record, as the window iterators do.
class CellList : public model::IWinSymbolIterator {
public:
    explicit CellList(std::vector<model::SymbolPos> cells) : _cells(std::move(cells)) {}
    void reset() override { _next = 0; }
    bool hasNext() override { return _next < _cells.size(); }
    const model::SymbolPos& next() override {
        // The returned reference points to the one record that the next call overwrites, so a
        // caller that needs a cell later must copy it. Nothing checks the end of the list here, so
        // hasNext() has to be asked first.
        _record = _cells[_next++];
        return _record;
    }

private:
    std::vector<model::SymbolPos> _cells;
    std::size_t _next = 0;
    model::SymbolPos _record;
};

// Records which rest pictures are allowed.
class FakeReelGraphic : public spin::IReelGraphic {
public:
    void update(const spin::IReelSymbolMapper&, double, double, std::int32_t) override {}
    void getReelStopInfo(std::int32_t, spin::ReelStopInfo&) const override {}
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override { return nullptr; }
    // Stores the opposite of visible, so true means that the rest picture is hidden. The floor is
    // used as an index without a check and must be 0 to 2.
    void setFreezeSymbolVisibility(std::int32_t floor, bool visible) override { hidden[floor] = !visible; }
    void resetFreezeSymbolVisibility() override { hidden = {false, false, false}; }
    std::vector<bool> hidden = {false, false, false};
};

// The order of the members matters: the engine is built on the scheduler, and the two Current
// objects refer to what stands before them. Members are destroyed in reverse, so nothing refers to
// an object that is already gone. GoogleTest builds a new fixture for each test, so done and made
// start out empty.
struct WinCellAnimation : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    std::vector<DisplayObjectContainerPtr> reels = containers(5);
    // Clips are listed in the order they were made, which for a played list is the order of its
    // cells. Holding them here also keeps them readable after they have left the display.
    std::vector<MovieClipPtr> made;
    int done = 0;

    static std::vector<DisplayObjectContainerPtr> containers(int count) {
        std::vector<DisplayObjectContainerPtr> result;
        for (int i = 0; i < count; ++i) {
            result.push_back(std::make_shared<platform::display::Sprite>());
        }
        return result;
    }
    // A factory of 24-frame clips that remembers what it made.
    std::shared_ptr<StaticDisplayObjectFactory> clips() {
        // The lambda adds to the fixture's own list, so the factory must not be used after the
        // fixture is gone.
        return std::make_shared<StaticDisplayObjectFactory>([this] {
            auto clip = std::make_shared<MovieClip>();
            clip->setTotalFrames(24);
            made.push_back(clip);
            return clip;
        });
    }
    // Adds up the children of all five reels, so 0 means that the window is empty.
    std::size_t shown() const {
        std::size_t count = 0;
        for (const auto& reel : reels) {
            count += reel->numChildren();
        }
        return count;
    }
    // Counts the calls and does not just set a flag, so a callback that runs twice is noticed as
    // well as one that never runs.
    utils::Callable<> countDone() {
        return [this] { ++done; };
    }
};

// A cell is written as reel, then floor. With cells 100 high, {0, 1} is placed at y = 100 and {2,
// 0} at y = 0.
const std::vector<model::SymbolPos> THREE_CELLS = {{0, 1}, {1, 1}, {2, 0}};

TEST_F(WinCellAnimation, NoCellsEndsInsidePlay) {
    auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
    // A picture is left on the window beforehand, so the count of 0 at the end shows that play
    // clears the window even when there are no cells.
    adapter->setChild(std::make_shared<platform::display::Sprite>(), 0, 0);
    CellList none({});
    DisplayObjectAnimationFactory factory(clips(), std::make_shared<KinoletAnimationPlayer>(24));
    EXPECT_FALSE(ReelWindowAnimation::play(adapter, none, factory, countDone()));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown(), 0u);
}

TEST_F(WinCellAnimation, TimedPlayerEndsTheWholeAnimationAfterItsDuration) {
    auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
    CellList cells(THREE_CELLS);
    auto owner = std::make_shared<platform::display::Sprite>();
    // The timed player wraps the clip player and sets the length of the run itself, here 2
    // seconds.
    auto timed =
        std::make_shared<TimedAnimationPlayer>(std::make_shared<KinoletAnimationPlayer>(24, 10), owner, 2);
    DisplayObjectAnimationFactory factory(clips(), timed);
    EXPECT_TRUE(ReelWindowAnimation::play(adapter, cells, factory, countDone()));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(shown(), 3u);
    EXPECT_EQ(adapter->getChild(1, 1), made[1]);
    EXPECT_EQ(made[2]->y(), 0);
    EXPECT_EQ(made[0]->y(), 100);
    scheduler.advance(500);
    for (const auto& clip : made) {
        EXPECT_TRUE(engine.isTweening(*clip));
    }
    // 500 + 1490 = 1990 ms is just short of the 2 seconds, and the next 30 ms lead past them to
    // 2020, with room for the frame on which the timer ends.
    scheduler.advance(1490);
    EXPECT_EQ(done, 0);
    scheduler.advance(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown(), 0u);
}

TEST_F(WinCellAnimation, StillFramesEndInsidePlay) {
    struct Case {
        std::int32_t frame;
        int shownFrame;
    };
    // Frame 0 selects the clip's last frame, which is 24 here, and the other values are the frame
    // itself.
    for (const Case c : {Case{0, 24}, Case{1, 1}, Case{7, 7}}) {
        // The cases share one fixture, so the counter and the list of clips must be reset by hand.
        done = 0;
        made.clear();
        auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
        CellList cells(THREE_CELLS);
        int updates = 0;
        auto still = std::make_shared<KinoletStillFrameAnimationPlayer>(c.frame);
        DisplayObjectAnimationFactory factory(clips(), still);
        auto kept = std::make_shared<CellList>(THREE_CELLS);
        // A still frame has nothing to wait for, so the call answers false with done already run.
        // The three clips stay on the reels all the same, because this variant does not clear the
        // window at the end.
        EXPECT_TRUE(ReelWindowAnimation::playAndKeepOnDisplay(adapter, *kept, factory, countDone()) == false);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(made.back()->currentFrame(), c.shownFrame) << c.frame;
        EXPECT_EQ(shown(), 3u);
        // Both callbacks add to the same counter, and a total of 2 straight after the call shows
        // that they ran before it returned.
        still->play([&] { ++updates; }, [&] { ++updates; });
        EXPECT_EQ(updates, 2);
        // Playing on the same adapter also takes away the three clips that the call before had
        // kept.
        EXPECT_FALSE(ReelWindowAnimation::play(adapter, cells, factory, countDone()));
        EXPECT_EQ(shown(), 0u);
    }
}

// Timing tweens end on the frame pulse, so a start lands within one frame of its time.
constexpr double ONE_FRAME_MS = 1000.0 / 60 + 0.5;

TEST_F(WinCellAnimation, DelayedPlayerStaggersTheCells) {
    struct Case {
        double delayStart;
        std::vector<double> startsMs;
    };
    // A cell starts at the start delay plus 0.05 s for each cell before it. With 0.1 s that gives
    // 100, 150, 200 and 250 ms, and without a start delay 0, 50, 100 and 150.
    for (const auto& c : {Case{0.1, {100, 150, 200, 250}}, Case{0, {0, 50, 100, 150}}}) {
        made.clear();
        auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
        CellList cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        auto delayed = std::make_shared<DelayedKinoletAnimationPlayer>(24, c.delayStart, 0.05, 3);
        DisplayObjectAnimationFactory factory(clips(), delayed);
        // The scheduler runs on from one case to the next, so starts are measured from here and
        // not from zero.
        const double startMs = scheduler.now();
        ReelWindowAnimation::play(adapter, cells, factory, countDone());
        ASSERT_EQ(made.size(), 4u);
        // -1 marks a cell that has not been seen to start. The loop looks once per millisecond and
        // stops when the last cell has started, or after 300 steps if it never does.
        std::vector<double> starts(4, -1);
        // A cell has started when it left its still frame 3 for the pass that begins at frame 1.
        for (int step = 0; step < 300 && starts.back() < 0; ++step) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (starts[i] < 0 && (engine.tweenedProperties(*made[i]).size() == 1)) {
                    starts[i] = scheduler.now() - startMs;
                }
            }
            // Time moves only after the cells have been looked at, so a start inside play itself
            // is noted as 0 ms.
            if (starts.back() < 0) {
                scheduler.advance(1);
            }
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(starts[i], c.startsMs[i], ONE_FRAME_MS) << c.delayStart << " cell " << i;
        }
        scheduler.advance(2000);
    }
}

TEST_F(WinCellAnimation, CancelEndsEveryCellInsideTheCancelPass) {
    auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
    CellList cells(THREE_CELLS);
    auto command = std::make_shared<utils::MultiFunction<>>();
    DisplayObjectAnimationFactory factory(clips(), std::make_shared<KinoletAnimationPlayer>(24, 3));
    // play puts its own cancel function into command, and calling command later is what ends the
    // run early.
    EXPECT_TRUE(ReelWindowAnimation::play(adapter, cells, factory, countDone(), command));
    scheduler.advance(500);
    const int frame = made[0]->currentFrame();
    // Everything is over when this returns: done has run, the clips are off the reels and the run
    // has taken itself out of command.
    command->apply();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(command->length(), 0u);
    // A tween that was still alive would move the clip's frame or call done again during these
    // five seconds.
    scheduler.advance(5000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(made[0]->currentFrame(), frame);
}

// A view that drops its tweens to abort a win must still see every cell end: the clips off the
// stage, the rest pictures back, the done callbacks run once, and other windows left alone.
TEST_F(WinCellAnimation, FinishAllEndsEveryRunOnTheWindowAndShowsTheRestPicturesAgain) {
    std::vector<std::shared_ptr<FakeReelGraphic>> graphics;
    std::vector<std::shared_ptr<spin::IReelGraphic>> asGraphics;
    for (int i = 0; i < 5; ++i) {
        graphics.push_back(std::make_shared<FakeReelGraphic>());
        asGraphics.push_back(graphics.back());
    }
    // The outer adapter hides the rest picture of each cell that gets a clip, and the inner one
    // places the clip on its reel.
    auto window = std::make_shared<AutoHideReelGraphicDisplayAdapter>(
        std::make_shared<LineWinDisplayAdapter>(reels, 100), asGraphics);
    auto otherReels = containers(5);
    auto other = std::make_shared<BasicDisplayAdapter>(otherReels, 100, 3);
    auto command = std::make_shared<utils::MultiFunction<>>();
    DisplayObjectAnimationFactory factory(clips(), std::make_shared<KinoletAnimationPlayer>(24, 3));
    CellList line(THREE_CELLS);
    // The line uses reels 0 to 2 and the scatter reel 3, so the two runs on the window do not
    // compete for a reel.
    CellList scatter({{3, 2}});
    int otherDone = 0;
    EXPECT_TRUE(ReelWindowAnimation::play(window, line, factory, countDone(), command));
    EXPECT_TRUE(ReelWindowAnimation::play(window, scatter, factory, countDone()));
    // The scatter list was already walked by the play above. An empty walk would answer false, so
    // the true expected here shows that the walk began again at the first cell.
    EXPECT_TRUE(ReelWindowAnimation::play(other, scatter, factory, [&otherDone] { ++otherDone; }));
    scheduler.advance(500);
    // The line's third cell is {2, 0}, so its rest picture must be hidden while the clip plays
    // over it.
    EXPECT_TRUE(graphics[2]->hidden[0]);
    const int frame = made[0]->currentFrame();

    ReelWindowAnimation::finishAll(window);
    // Two runs were playing on this window and each one calls done once. The run on the other
    // window has its own counter and is not touched.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(shown(), 0u);
    for (const auto& graphic : graphics) {
        EXPECT_EQ(graphic->hidden, (std::vector<bool>{false, false, false}));
    }
    EXPECT_EQ(command->length(), 0u) << "the caller's command no longer holds the ended run";
    scheduler.advance(5000);
    EXPECT_EQ(made[0]->currentFrame(), frame);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(otherDone, 1) << "the other window played to its end";
    // No run is left on the window, so a second call changes nothing and calls nobody.
    ReelWindowAnimation::finishAll(window);
    EXPECT_EQ(done, 2);
}

// An aborted presentation must not hear from the item it cut short, and must not leave its
// pictures behind, whether they were to go at the end or to stay.
TEST_F(WinCellAnimation, AbandonAllEndsTheWindowsRunsWithoutTheirDoneCallbacks) {
    auto window = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
    // The length of the timed run hangs on this object and not on the clips, so it can be removed
    // alone, leaving a run that would never end by itself.
    auto owner = std::make_shared<platform::Object>();
    DisplayObjectAnimationFactory timed(clips(), std::make_shared<TimedAnimationPlayer>(
                                                     std::make_shared<KinoletAnimationPlayer>(24), owner, 2));
    DisplayObjectAnimationFactory kept(clips(), std::make_shared<KinoletAnimationPlayer>(24, 3));
    CellList line(THREE_CELLS);
    CellList scatter({{3, 2}});
    EXPECT_TRUE(ReelWindowAnimation::play(window, line, timed, countDone()));
    EXPECT_TRUE(ReelWindowAnimation::playAndKeepOnDisplay(window, scatter, kept, countDone()));
    scheduler.advance(500);
    // What an abort of the view does first: its timed calls go, so the timed cells never end.
    engine.removeAllTweens(*owner);

    ReelWindowAnimation::abandonAll(window);
    EXPECT_EQ(shown(), 0u);
    scheduler.advance(5000);
    // finishAll calls done once for each run, whereas after abandonAll the count stays at 0, even
    // when five more seconds pass.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(shown(), 0u);
}

TEST_F(WinCellAnimation, RemoveImmediatelyTakesEachCellAwayAtItsEnd) {
    auto adapter = std::make_shared<BasicDisplayAdapter>(reels, 100, 3);
    CellList cells({{0, 0}, {1, 0}});
    // The second cell starts one second after the first, so there is a time when one has ended and
    // the other still plays.
    auto delayed = std::make_shared<DelayedKinoletAnimationPlayer>(24, 0, 1);
    DisplayObjectAnimationFactory factory(clips(), delayed);
    EXPECT_TRUE(ReelWindowAnimation::playAndRemoveImmediately(adapter, cells, factory, countDone()));
    // At 1100 ms the first clip has ended and is already gone, while the second, started at 1000,
    // is still shown. done waits for the last cell, which is over by 2100.
    scheduler.advance(1100);
    EXPECT_EQ(adapter->getChild(0, 0), nullptr);
    EXPECT_EQ(adapter->getChild(1, 0), made[1]);
    EXPECT_EQ(done, 0);
    scheduler.advance(1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown(), 0u);
}

TEST_F(WinCellAnimation, AdaptersKeepTheirSlots) {
    auto a = std::make_shared<platform::display::Sprite>();
    auto b = std::make_shared<platform::display::Sprite>();
    auto c = std::make_shared<platform::display::Sprite>();

    LineWinDisplayAdapter line(reels, 100);
    line.setChild(a, 1, 0);
    // This adapter keeps one picture per reel, so b takes the place of a although the floors
    // differ. Floor 2 puts b at y = 2 * 100.
    line.setChild(b, 1, 2);
    EXPECT_EQ(reels[1]->numChildren(), 1);
    EXPECT_EQ(line.getChildOnReel(1), b);
    EXPECT_EQ(b->y(), 200);
    // A slot belongs to a whole reel here, so asking by cell is refused with an exception and not
    // answered with null.
    EXPECT_THROW(line.removeChild(1, 2), std::logic_error);
    EXPECT_THROW(line.getChildAt({1, 2}), std::logic_error);
    // The next adapter uses the same containers and counts their children, so they have to be
    // empty first.
    line.removeAllChildren();
    EXPECT_EQ(shown(), 0u);

    BasicDisplayAdapter basic(reels, 100, 3);
    basic.setChild(a, 0, 0);
    basic.setChild(b, 0, 2);
    // Here every cell has its own slot: c replaces a at floor 0, while b at floor 2 stays, which
    // leaves two pictures on the reel.
    basic.setChild(c, 0, 0);
    EXPECT_EQ(reels[0]->numChildren(), 2);
    EXPECT_EQ(basic.getChild(0, 0), c);
    EXPECT_EQ(basic.getChild(0, 2), b);
    // Reels run from 0 to 4 and floors from 0 to 2, so 5 and 3 are the first values outside.
    EXPECT_THROW(basic.setChild(a, 5, 0), std::out_of_range);
    EXPECT_THROW(basic.getChild(0, 3), std::out_of_range);
}

TEST_F(WinCellAnimation, DecoratorsHideRestPicturesAndAddBackgrounds) {
    std::vector<std::shared_ptr<FakeReelGraphic>> graphics;
    std::vector<std::shared_ptr<spin::IReelGraphic>> asGraphics;
    for (int i = 0; i < 5; ++i) {
        graphics.push_back(std::make_shared<FakeReelGraphic>());
        asGraphics.push_back(graphics.back());
    }
    auto target = std::make_shared<LineWinDisplayAdapter>(reels, 100);
    AutoHideReelGraphicDisplayAdapter autoHide(target, asGraphics);
    // Only the cell that gets a picture loses its rest picture, and the floors above and below
    // stay visible.
    autoHide.setChild(std::make_shared<platform::display::Sprite>(), 2, 1);
    EXPECT_EQ(graphics[2]->hidden, (std::vector<bool>{false, true, false}));
    // The line adapter behind refuses removal by cell, and the exception reaches the caller. The
    // rest picture is visible again all the same, so the decorator's own part is done even when
    // the call fails.
    EXPECT_THROW(autoHide.removeChild(2, 1), std::logic_error);
    EXPECT_FALSE(graphics[2]->hidden[1]);
    autoHide.setChild(std::make_shared<platform::display::Sprite>(), 3, 0);
    autoHide.removeAllChildren();
    EXPECT_EQ(graphics[3]->hidden, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shown(), 0u);
    EXPECT_THROW(autoHide.removeChildrenOnReel(7), std::out_of_range);

    auto backgroundReels = containers(5);
    auto backgrounds = std::make_shared<LineWinDisplayAdapter>(backgroundReels, 100);
    AddBackgroundDisplayAdapter withBackground(target, backgrounds, clips());
    auto picture = std::make_shared<platform::display::Sprite>();
    // One call fills two places: the picture goes to target, and a new clip from the factory goes
    // to the same cell of backgrounds. Clearing through the decorator must therefore empty both.
    withBackground.setChild(picture, 4, 2);
    EXPECT_EQ(target->getChildOnReel(4), picture);
    EXPECT_EQ(backgrounds->getChildOnReel(4), made.back());
    withBackground.removeAllChildren();
    EXPECT_EQ(backgroundReels[4]->numChildren(), 0);
    EXPECT_EQ(shown(), 0u);
    // Used by itself this adapter has no lookup by cell and says so with an exception, where a
    // null could be taken for an empty cell.
    EXPECT_THROW(ConvenienceAccessDislayAdapter().getChild(0, 0), std::logic_error);
}

TEST_F(WinCellAnimation, BackgroundAdderPutsTheBackgroundBehind) {
    auto content = std::make_shared<platform::display::Sprite>();
    // The content already has a child, so finding the background at index 0 shows that it was put
    // in front of that child in the list, which means it is drawn behind it.
    content->addChild(std::make_shared<platform::display::Sprite>());
    BackgroundAdderDisplayObjectFactory factory(
        std::make_shared<StaticDisplayObjectFactory>([content] { return content; }), clips());
    const auto result =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(factory.create({0, 0}));
    // The factory gives back the content itself with the background added inside, not a new
    // container around both.
    ASSERT_EQ(result, content);
    EXPECT_EQ(result->getChildAt(0), made.back());

    BackgroundAdderDisplayObjectFactory shape(std::make_shared<StaticDisplayObjectFactory>([] {
                                                  return std::make_shared<platform::display::Shape>();
                                              }),
                                              clips());
    // A shape cannot hold children, so there is nowhere to put a background. This shows only when
    // an object is made, since building the factory does not throw.
    EXPECT_THROW(shape.create({0, 0}), std::invalid_argument);
}

TEST_F(WinCellAnimation, ClipPlayersRejectOtherObjects) {
    KinoletAnimationPlayer player(24);
    // The player moves through a clip's frames, so an object that is not a MovieClip is turned
    // away when it is handed over and not later during play.
    EXPECT_THROW(player.setAnimationObject(std::make_shared<platform::display::Sprite>()),
                 std::invalid_argument);
    // At this point the player has accepted no clip and is given no callback, and it throws where
    // it could have silently done nothing.
    EXPECT_THROW(player.play(nullptr), std::invalid_argument);
}

} // namespace
} // namespace slot::animation
