/*
 * Drives a TweenEngine by hand: the fixture's tests add tweens, delayed calls or callers to
 * display objects, advance a ManualScheduler and check the resulting properties and callbacks.
 * Tween times are in seconds while advance and now count milliseconds, so a time of 0.5 ends after
 * 500. Engine, scheduler and shape are new for each test but shared within it, so later steps
 * start from what earlier ones left. The last test checks the easing curves without an engine.
 */
#include "platform/tween/TweenEngine.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::tween;
using platform::display::MovieClip;
using platform::display::Shape;
using platform::loop::ManualScheduler;

namespace {

class TweenEngineTest : public ::testing::Test {
protected:
    // Declared before the engine, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    ManualScheduler scheduler;
    TweenEngine engine{scheduler};
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();

    Tween to(const std::string& property, double value, double time, EasingFunction transition) {
        Tween tween;
        tween.to = {{property, value}};
        tween.time = time;
        tween.transition = transition;
        return tween;
    }
};

} // namespace

TEST_F(TweenEngineTest, ValuesFollowTheCurveAtTheSchedulersTime) {
    struct Case {
        const char* name;
        EasingFunction curve;
    };
    for (const Case c : {Case{"linear", Easing::linear}, Case{"easeInOutQuad", Easing::easeInOutQuad},
                         Case{"easeOutExpo", Easing::easeOutExpo}}) {
        // The shape is reused, and the case before left x at 300; each curve needs the same start
        // of 100.
        shape->setX(100);
        const double begin = scheduler.now();
        std::vector<std::pair<double, double>> steps;
        bool done = false;
        Tween tween = to("x", 300, 0.5, c.curve);
        // Each step is logged with the scheduler's own time, so the check below holds whatever the
        // step length: linear at 250 ms must give 100 + 200 * 0.5 = 200.
        tween.onUpdate = [&] { steps.emplace_back(scheduler.now() - begin, shape->x()); };
        tween.onComplete = [&] { done = true; };
        ASSERT_TRUE(engine.addTween(shape, tween)) << c.name;
        scheduler.advance(250);
        EXPECT_FALSE(done) << c.name;
        ASSERT_FALSE(steps.empty()) << c.name;
        for (const auto& [elapsed, x] : steps) {
            EXPECT_NEAR(x, 100 + 200 * c.curve(elapsed / 500), 1e-9) << c.name << " at " << elapsed;
        }
        // 550 ms in all passes the end at 500. The last value must be exactly 300, without the
        // tolerance allowed on the way, and the callbacks are finished before the locals they
        // refer to go out of scope.
        scheduler.advance(300);
        EXPECT_TRUE(done) << c.name;
        EXPECT_EQ(shape->x(), 300) << c.name;
        EXPECT_FALSE(engine.isTweening(*shape)) << c.name;
    }
}

TEST_F(TweenEngineTest, RemovingOnePropertyLeavesTheOtherRunning) {
    Tween both;
    both.to = {{"x", 100}, {"alpha", 0}};
    both.time = 1;
    both.transition = Easing::linear;
    bool completed = false;
    both.onComplete = [&] { completed = true; };
    engine.addTween(shape, both);
    scheduler.advance(500);
    EXPECT_EQ(engine.tweenedProperties(*shape), (std::vector<std::string>{"x", "alpha"}));
    // Only x is dropped, about halfway; alpha belongs to the same tween and runs on to 0, so
    // onComplete still fires.
    EXPECT_TRUE(engine.removeTweens(*shape, {"x"}));
    const double xWhenRemoved = shape->x();
    scheduler.advance(600);
    EXPECT_EQ(shape->x(), xWhenRemoved);
    EXPECT_EQ(shape->alpha(), 0);
    EXPECT_TRUE(completed);
    // Nothing is left to remove, which the return value reports.
    EXPECT_FALSE(engine.removeTweens(*shape, {"x"}));
}

TEST_F(TweenEngineTest, ANewTweenTakesThePropertyOverAndRemoveAllEndsSilently) {
    int firstCompletions = 0;
    Tween first = to("y", 500, 1, Easing::linear);
    first.onComplete = [&] { ++firstCompletions; };
    engine.addTween(shape, first);
    scheduler.advance(100);
    // Takes y over at 100 ms. The first tween must neither write y again nor complete, though the
    // next advance goes past its end at 1000 ms.
    engine.addTween(shape, to("y", -10, 0.2, Easing::linear));
    scheduler.advance(1000);
    EXPECT_EQ(shape->y(), -10);
    EXPECT_EQ(firstCompletions, 0);

    int calls = 0;
    // A delayed call counts as tweening its target but names no property, and removing it drops
    // the call without running it.
    engine.delayedCall(shape, 1, [&] { ++calls; });
    EXPECT_TRUE(engine.isTweening(*shape));
    EXPECT_TRUE(engine.tweenedProperties(*shape).empty());
    EXPECT_TRUE(engine.removeAllTweens(*shape));
    scheduler.advance(2000);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenEngineTest, DelayedCallsRunInTimeThenCreationOrder) {
    std::vector<std::string> order;
    // Added out of time order on purpose: at 150 ms only "a" is due, at 250 ms "b" comes before
    // "c" because it was created first.
    engine.delayedCall(shape, 0.2, [&] { order.push_back("b"); });
    engine.delayedCall(shape, 0.1, [&] { order.push_back("a"); });
    engine.delayedCall(shape, 0.2, [&] { order.push_back("c"); });
    scheduler.advance(150);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    scheduler.advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenEngineTest, CompletionCarriesItsArgumentsAndMayStartTheNextTween) {
    std::vector<int> received;
    const auto pass = [&](int n) { received.push_back(n); };
    Tween first = to("x", 10, 0.1, Easing::linear);
    // Adds a tween of the same property from inside a completion, so the engine must cope with
    // being changed while it runs callbacks.
    first.onComplete = [&, pass] {
        pass(1);
        Tween second = to("x", 20, 0.1, Easing::linear);
        // Holds its own copy of pass, since this callback runs after the one that created it has
        // returned.
        second.onComplete = [pass] { pass(2); };
        engine.addTween(shape, second);
    };
    engine.addTween(shape, first);
    scheduler.advance(500);
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
    EXPECT_EQ(shape->x(), 20);
}

TEST_F(TweenEngineTest, FrameNumberTweenStepsAClipAndCallersSpreadTheirCalls) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(24);
    clip->gotoAndStop(1);
    engine.addTween(clip, to("_frame", 24, 1, Easing::linear));
    // At 510 ms the linear value is 1 + 23 * 0.51 = 12.73; a clip shows whole frames, hence the
    // tolerance of one frame around 12.5.
    scheduler.advance(510);
    EXPECT_NEAR(clip->currentFrame(), 1 + 23 * 0.5, 1.0);
    scheduler.advance(500);
    EXPECT_EQ(clip->currentFrame(), 24);

    int calls = 0;
    bool done = false;
    Caller caller;
    // Ten calls over 1 s fall 100 ms apart, the first after one interval and not at once: five by
    // 505 ms, ten by 1005 ms.
    caller.count = 10;
    caller.time = 1;
    caller.onUpdate = [&] { ++calls; };
    caller.onComplete = [&] { done = true; };
    engine.addCaller(shape, caller);
    scheduler.advance(505);
    EXPECT_EQ(calls, 5);
    scheduler.advance(500);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(done);
}

TEST_F(TweenEngineTest, RefusesWhatItCannotTweenAndForgetsDeadTargets) {
    EXPECT_FALSE(engine.addTween(nullptr, to("x", 1, 1, Easing::linear)));
    EXPECT_FALSE(engine.addTween(shape, to("nonsense", 1, 1, Easing::linear)));
    EXPECT_FALSE(engine.addTween(shape, to("x", 1, -1, Easing::linear)));
    // A plain Shape has no frames, so "_frame", accepted for a MovieClip above, is refused here.
    EXPECT_FALSE(engine.addTween(std::make_shared<Shape>(), to("_frame", 1, 1, Easing::linear)));
    EXPECT_FALSE(engine.isTweening(*shape));

    bool called = false;
    auto doomed = std::make_shared<Shape>();
    Tween tween = to("x", 1, 0.5, Easing::linear);
    tween.onComplete = [&] { called = true; };
    engine.addTween(doomed, tween);
    // Gives up the test's only pointer while the tween is running; the engine must not call
    // onComplete for a target that is gone.
    doomed.reset();
    scheduler.advance(1000);
    EXPECT_FALSE(called);
}

// Finished tweens leave their storage to the next ones; what their callbacks held must go with
// them, whether they ended, were removed or were taken over, and nothing may carry over.
TEST_F(TweenEngineTest, AFinishedTweenLetsGoOfWhatItsCallbacksHeldAndItsPlaceCarriesNothingOver) {
    // The use count shows who still holds a callback: the four captures below raise it to 5, and
    // it must come back to 1, the test's own pointer.
    auto held = std::make_shared<int>(0);
    Tween ends = to("x", 50, 0.1, Easing::linear);
    ends.onUpdate = [held] {};
    ends.onComplete = [held] {};
    // Moved, because callbacks left behind in the test's own Tween would keep the count above 1.
    engine.addTween(shape, std::move(ends));
    engine.delayedCall(shape, 5, [held] {});
    Tween takenOver = to("y", 10, 1, Easing::linear);
    takenOver.onStart = [held] {};
    engine.addTween(shape, std::move(takenOver));
    engine.addTween(shape, to("y", 20, 0.1, Easing::linear));
    scheduler.advance(200);
    engine.removeAllTweens(*shape);
    scheduler.advance(20);
    EXPECT_EQ(held.use_count(), 1);

    int updates = 0;
    bool called = false;
    engine.delayedCall(shape, 0.1, [&] { called = true; });
    Tween next = to("alpha", 0.5, 0.1, Easing::linear);
    next.onUpdate = [&] { ++updates; };
    engine.addTween(shape, next);
    // The finished tween ended x at 50; if anything of it survived in the reused storage, it would
    // overwrite this 7.
    shape->setX(7);
    scheduler.advance(300);
    EXPECT_TRUE(called);
    EXPECT_GT(updates, 0);
    EXPECT_EQ(shape->x(), 7);
    EXPECT_EQ(shape->alpha(), 0.5);
    EXPECT_EQ(engine.tweenedProperties(*shape), std::vector<std::string>{});
}

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndAreFoundByName) {
    for (const char* name :
         {"linear", "easeInQuad", "easeOutCubic", "easeInOutQuart", "easeOutQuint", "easeInOutSine",
          "easeInExpo", "easeOutCirc", "easeInOutElastic", "easeOutBack", "easeInOutBounce"}) {
        const EasingFunction curve = Easing::byName(name);
        ASSERT_NE(curve, nullptr) << name;
        EXPECT_NEAR(curve(0), 0, 1e-3) << name;
        EXPECT_NEAR(curve(1), 1, 1e-3) << name;
    }
    // Worked values: 2 * 0.25 * 0.25 = 0.125 for the first half of easeInOutQuad, and 1 - 0.5 *
    // 0.5 = 0.75 for easeOutQuad.
    EXPECT_NEAR(Easing::easeInOutQuad(0.25), 0.125, 1e-12);
    EXPECT_NEAR(Easing::easeOutQuad(0.5), 0.75, 1e-12);
    // The lookup ignores case, and an unknown name gives a null function that callers have to
    // check for.
    EXPECT_EQ(Easing::byName("EASEINQUAD"), &Easing::easeInQuad);
    EXPECT_EQ(Easing::byName("wobble"), nullptr);
}
