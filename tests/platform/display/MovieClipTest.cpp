/*
 * Checks a movie clip's timeline: which children a frame shows, how labels and frame numbers move
 * the playhead, and when frame scripts run. Most tests share one five-frame clip and jump about in
 * it with goto calls, reading the visible children back as a string of names. One test puts the
 * clip on a stage and lets the stage advance it, since playing depends on that.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::display;

namespace {

DisplayObjectPtr named(const std::string& name) {
    auto shape = std::make_shared<Shape>();
    shape->setName(name);
    return shape;
}

// Frames 1..5 with labels "fadein" at 2 and "fadeout" at 4; layer "a" on 1-2, "b" on 2-5,
// "c" on 1 and 5, in that depth order.
MovieClipPtr sampleClip() {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(5);
    clip->addFrameLabel("fadein", 2);
    clip->addFrameLabel("fadeout", 4);
    clip->addTimelineLayer(named("a"), {{1, 2}});
    // Spans include both ends, so b shows on frames 2, 3, 4 and 5.
    clip->addTimelineLayer(named("b"), {{2, 5}});
    clip->addTimelineLayer(named("c"), {{1, 1}, {5, 5}});
    return clip;
}

std::string shown(const MovieClip& clip) {
    std::string result;
    // Names are joined in child order, so the string checks the depth order as well as who is
    // present.
    for (const auto& child : clip.children()) {
        result += child->name();
    }
    return result;
}

} // namespace

TEST(MovieClipTest, TimelineShowsEachLayerOnItsFramesInLayerOrder) {
    auto clip = sampleClip();
    struct Case {
        int frame;
        const char* children;
    };
    // Going back to frame 1 at the end checks that jumping backwards rebuilds the same children.
    // On frame 5, c returns above b although b was there first.
    for (const Case c : {Case{1, "ac"}, Case{2, "ab"}, Case{3, "b"}, Case{5, "bc"}, Case{1, "ac"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(shown(*clip), c.children) << "frame " << c.frame;
    }
}

TEST(MovieClipTest, TimelineChildKeepsItsInstanceAndCodeAddedChildrenStay) {
    auto clip = sampleClip();
    const auto a = clip->getChildByName("a");
    a->setAlpha(0.5);
    clip->addChild(named("extra"));
    clip->gotoAndStop(3);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    // a and c left on frame 3 and came back, yet they go below the child added by code, which
    // keeps its place on top.
    EXPECT_EQ(shown(*clip), "acextra");
}

TEST(MovieClipTest, LabelsNavigateAndReportTheCurrentSection) {
    auto clip = sampleClip();
    EXPECT_TRUE(clip->gotoAndStop("fadeout"));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentFrameLabel(), "fadeout");
    clip->gotoAndStop(3);
    // The current label is the latest one at or before the frame: frame 3 lies after "fadein" at 2
    // and before "fadeout" at 4. The frame label needs an exact match.
    EXPECT_EQ(clip->currentLabel(), "fadein");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // An unknown label must change nothing: the frame stays and the clip doesn't start playing.
    EXPECT_FALSE(clip->gotoAndPlay("nowhere"));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->currentLabel(), "");
}

TEST(MovieClipTest, FrameNumbersClampAndStepping) {
    auto clip = sampleClip();
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
    // Stepping stops at either end, unlike playing, which wraps from 5 to 1.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->gotoAndStop(-3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(MovieClipTest, PlayingClipWrapsAndFrameScriptsCanStopIt) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto clip = sampleClip();
    stage->addChild(clip);
    std::vector<int> arrivals;
    // Scripts capture by reference; a shared pointer copied into a script that its own clip holds
    // would keep the clip alive for good.
    clip->addFrameScript(3, [&] { arrivals.push_back(3); });
    clip->addFrameScript(2, [&] {
        arrivals.push_back(2);
        // The arrivals run 2, 3, 2, so the third entry comes on the second visit to frame 2 and
        // stops the clip there.
        if (arrivals.size() > 2) {
            clip->stop();
        }
    });
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        stage->advanceFrame();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 1, 2, 2, 2}));
    EXPECT_EQ(arrivals, (std::vector<int>{2, 3, 2}));
}

TEST(MovieClipTest, ScriptGoingElsewhereWinsAndSameFrameGotoRunsNoScript) {
    auto clip = sampleClip();
    int onFour = 0;
    clip->addFrameScript(2, [&] { clip->gotoAndStop(4); });
    clip->addFrameScript(4, [&] { ++onFour; });
    // The script on 2 jumps to 4 and stops while this call is still under way, and the call must
    // not then put its own frame or playing state back.
    clip->gotoAndPlay(2);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(4);
    EXPECT_EQ(onFour, 1);
    // A null script takes the old one away, so coming back to 4 leaves the count at 1.
    clip->addFrameScript(4, nullptr);
    clip->gotoAndStop(1);
    clip->gotoAndStop(4);
    EXPECT_EQ(onFour, 1);
}

TEST(MovieClipTest, PosesMoveAnimatedLayersPerFrame) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(3);
    auto moving = named("moving");
    FramePose first, second;
    first.x = 0;
    second.x = 10;
    second.alpha = 0.5;
    clip->addTimelineLayer(moving, {}, {{1, first}, {2, second}});
    clip->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(moving->x(), 10);
    EXPECT_DOUBLE_EQ(moving->alpha(), 0.5);
    clip->gotoAndStop(3); // no pose: stays
    // Frame 3 has no pose of its own, so the layer keeps the x of 10 it got on frame 2.
    EXPECT_DOUBLE_EQ(moving->x(), 10);
    clip->gotoAndStop(1);
    EXPECT_DOUBLE_EQ(moving->x(), 0);
}
