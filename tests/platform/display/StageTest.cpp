#include "platform/display/Stage.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/MovieClip.h"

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
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_EQ(clip->currentFrame(), 3); // off stage, nothing steps it
}
