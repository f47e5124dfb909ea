/*
 * Checks playing a movie clip's frames by tween: at a frame rate or over a duration, forwards or
 * in reverse, for a counted number of passes or endlessly. The player finds its scheduler and
 * tween engine through the current ones, which the fixture installs, so time moves only when a
 * test advances it. Tests start a playback, advance to just before and just after its expected
 * end, and compare the clip's frame and the number of completions.
 */
#include "reels/ui/KinoletPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"

namespace ui {
namespace {

using platform::display::MovieClip;

struct KinoletFixture : ::testing::Test {
    // Declared in order of dependence: the engine runs on the scheduler, and each is made current
    // only once it exists. They are undone in reverse.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    int completions = 0;
    std::vector<int> framesAtUpdate;

    static platform::display::MovieClipPtr clipOf(int frames) {
        auto clip = std::make_shared<MovieClip>();
        clip->setTotalFrames(frames);
        return clip;
    }
    utils::ArgumentsFunction counter() {
        return [this](const utils::Arguments&) { ++completions; };
    }
    // Records the shown frame whenever it changes from the previous report.
    KinoletPlayer::UpdateCallback frameRecorder(const platform::display::MovieClipPtr& clip) {
        // Holds the clip by shared pointer but the fixture by plain pointer, so the callback must
        // not outlive the test.
        return [this, clip] {
            if (framesAtUpdate.empty() || framesAtUpdate.back() != clip->currentFrame()) {
                framesAtUpdate.push_back(clip->currentFrame());
            }
        };
    }
};

// 30 frames at 15 a second take 2 s. The two advances reach 1990 and 2010 ms, so completion must
// fall between them. The arguments passed at the start are handed to the completion callback.
TEST_F(KinoletFixture, PlayAtFrameRateTakesFrameCountOverRate) {
    auto clip = clipOf(30);
    int updates = 0;
    utils::Arguments received;
    KinoletPlayer::playAtFrameRate(
        clip, 15, [&](const utils::Arguments& args) { received = args, ++completions; },
        {std::make_shared<platform::Number>(7.0)}, [&] { ++updates; });
    // Forward play at a frame rate does not report an update on starting, unlike the playbacks in
    // the next test, which call it once at once.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(clip->currentFrame(), 1);
    scheduler.advance(1990);
    EXPECT_EQ(completions, 0);
    scheduler.advance(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 30);
    ASSERT_EQ(received.size(), 1u);
}

TEST_F(KinoletFixture, DurationAndReversePlaybacksCallUpdateFirst) {
    struct Case {
        const char* name;
        std::function<void(const platform::display::MovieClipPtr&, KinoletPlayer::UpdateCallback)> start;
        int firstFrame;
        int lastFrame;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"duration",
         [&](auto clip, auto update) { KinoletPlayer::playAtDuration(clip, 0.5, counter(), {}, update); }, 1,
         30, 0.5},
        {"duration reverse",
         [&](auto clip, auto update) {
             KinoletPlayer::playAtDurationReverse(clip, 0.5, counter(), {}, update);
         },
         30, 1, 0.5},
        {"frame rate reverse",
         [&](auto clip, auto update) {
             KinoletPlayer::playAtFrameRateReverse(clip, 15, counter(), {}, update);
         },
         30, 1, 2},
    };
    for (const auto& c : cases) {
        completions = 0;
        auto clip = clipOf(30);
        std::vector<int> updates;
        // The callback refers to this turn's clip and list, so the playback has to finish before
        // the turn ends. The advance below runs 20 ms past its length.
        c.start(clip, [&] { updates.push_back(clip->currentFrame()); });
        ASSERT_EQ(updates.size(), 1u) << c.name;
        EXPECT_EQ(updates.front(), c.firstFrame) << c.name;
        scheduler.advance(c.seconds * 1000 + 20);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(clip->currentFrame(), c.lastFrame) << c.name;
    }
}

// The sign of the loop count gives the direction and its size the number of passes, with 0 played
// as one forward pass. So 3 runs from frame 1 to 4 three times, and −2 runs from 4 to 1 twice.
TEST_F(KinoletFixture, PlayChoosesDirectionAndPassesByLoops) {
    struct Case {
        int loops;
        int passes;
        int startFrame;
        int endFrame;
    };
    for (const Case c :
         {Case{0, 1, 1, 4}, Case{1, 1, 1, 4}, Case{3, 3, 1, 4}, Case{-1, 1, 4, 1}, Case{-2, 2, 4, 1}}) {
        completions = 0;
        framesAtUpdate.clear();
        auto clip = clipOf(4);
        int passStarts = 0;
        KinoletPlayer::play(clip, 4, c.loops, counter(), {}, [&] {
            // A pass starts where the frame jumps back to its start frame.
            if (clip->currentFrame() == c.startFrame &&
                (framesAtUpdate.empty() || framesAtUpdate.back() != c.startFrame)) {
                ++passStarts;
            }
            // Added after the comparison above, so that back() there is still the frame of the
            // previous update.
            framesAtUpdate.push_back(clip->currentFrame());
        });
        // Four frames at 4 a second make a pass of 1000 ms. Completion must come within 20 ms of
        // the last pass's end and, after 5 more seconds, must not have come again.
        scheduler.advance(c.passes * 1000.0 - 20);
        EXPECT_EQ(completions, 0) << c.loops;
        scheduler.advance(40);
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_EQ(passStarts, c.passes) << c.loops;
        EXPECT_EQ(clip->currentFrame(), c.endFrame) << c.loops;
        scheduler.advance(5000);
        EXPECT_EQ(completions, 1) << c.loops;
    }
}

TEST_F(KinoletFixture, StopEndsACountedLoopForGood) {
    auto clip = clipOf(4);
    KinoletPlayer::loopAtFrameRate(clip, 4, 3, counter());
    // 1500 ms is in the middle of the second of three passes. Stopping there freezes the frame,
    // drops the remaining passes and does not report completion.
    scheduler.advance(1500);
    KinoletPlayer::stop(clip);
    const int frame = clip->currentFrame();
    scheduler.advance(5000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clip->currentFrame(), frame);
    EXPECT_FALSE(engine.isTweening(*clip));
}

TEST_F(KinoletFixture, EndlessLoopStepsAcrossCyclesUntilStopped) {
    auto clip = clipOf(4);
    // The clip is set playing first to show that the loop stops the clip's own playback, which
    // would otherwise move the frames as well.
    clip->play();
    KinoletPlayer::loopInfiniteAtFrameRate(clip, 8, frameRecorder(clip));
    EXPECT_FALSE(clip->isPlaying());
    scheduler.advance(1000);
    // Eight steps in one second give nine entries, because the starting frame is recorded too.
    EXPECT_EQ(framesAtUpdate, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
    // Does not end an endless loop: the frames go on below until stopInfiniteLoop() is called.
    KinoletPlayer::stop(clip);
    scheduler.advance(100'000);
    // 8 steps a second over 101 s, wrapping every 4 frames, and across the cycle boundary.
    EXPECT_EQ(clip->currentFrame(), 1 + (8 * 101) % 4);
    framesAtUpdate.clear();
    // A quarter second at 8 steps a second is two steps, from frame 1 to 2 and then 3.
    scheduler.advance(250);
    EXPECT_EQ(framesAtUpdate, (std::vector<int>{2, 3}));
    KinoletPlayer::stopInfiniteLoop(clip);
    const int frame = clip->currentFrame();
    scheduler.advance(5000);
    EXPECT_EQ(clip->currentFrame(), frame);
}

// A missing clip, a zero or negative rate and a negative duration throw. The last check shows that
// the refused calls left no tween behind on the clip.
TEST_F(KinoletFixture, RejectsAMissingClipAndBadRates) {
    auto clip = clipOf(4);
    EXPECT_THROW(KinoletPlayer::playAtFrameRate(nullptr, 10), std::invalid_argument);
    EXPECT_THROW(KinoletPlayer::playAtFrameRate(clip, 0), std::invalid_argument);
    EXPECT_THROW(KinoletPlayer::loopInfiniteAtFrameRate(clip, -1), std::invalid_argument);
    EXPECT_THROW(KinoletPlayer::playAtDuration(clip, -1), std::invalid_argument);
    EXPECT_FALSE(engine.isTweening(*clip));
}

} // namespace
} // namespace ui
