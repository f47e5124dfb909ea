/*
 * Steps a stage by hand and then through a pulse on a manually advanced scheduler, checking when
 * ENTER_FRAME arrives without waiting for real time.
 */
#include "platform/display/Stage.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/MovieClip.h"
#include "platform/display/StageFramePulse.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::display;

TEST(StageTest, EnterFrameReachesListenersInTheTreeAfterClipsStep) {
    auto stage = std::make_shared<Stage>(640, 1136);
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(5);
    stage->addChild(clip);
    std::vector<int> seen;
    clip->addEventListener(DisplayEvents::ENTER_FRAME,
                           [&](const platform::events::EventPtr&) { seen.push_back(clip->currentFrame()); });
    stage->advanceFrame();
    stage->advanceFrame();
    stage->removeChild(clip);
    stage->advanceFrame();
    // The clip steps before its listener runs, so the two advances record 2 and 3, not 1 and 2.
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_EQ(clip->currentFrame(), 3); // off stage, nothing steps it
}

TEST(StageFramePulseTest, EnterFrameFollowsTheStageFrameRateOnManualTime) {
    platform::loop::ManualScheduler scheduler;
    auto stage = std::make_shared<Stage>(10, 10);
    stage->setFrameRate(20);
    int frames = 0;
    stage->addEventListener(DisplayEvents::ENTER_FRAME, [&](const platform::events::EventPtr&) { ++frames; });
    {
        StageFramePulse pulse(scheduler, stage);
        scheduler.advance(1000);
        EXPECT_EQ(frames, 20);
        // The waiting pulse comes after 50 ms and later ones 20 ms apart, so this second gives 1 +
        // 47 = 48 frames, within the bounds below.
        stage->setFrameRate(50);
        scheduler.advance(1000);
        // The pulse already waiting keeps the old period; every later one has the new.
        EXPECT_GE(frames, 20 + 47);
        EXPECT_LE(frames, 20 + 50);
    }
    // Scheduler and stage outlive the block, so only the pulse's destruction can stop the count.
    const int before = frames;
    scheduler.advance(1000);
    EXPECT_EQ(frames, before); // the pulse ended with its owner
}
