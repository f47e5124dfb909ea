/*
 * Checks the output that makes no sound but keeps time: a play completes on the scheduler after
 * the length of its sound. The manual scheduler moves only when told to, so completion can be
 * pinned to the millisecond.
 */
#include "platform/sound/SilentSoundOutput.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavSupport.h"

#include <gtest/gtest.h>

using namespace platform::sound;

namespace {

class SilentSoundOutputTest : public ::testing::Test {
protected:
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler installed{scheduler};
    platform::events::Subscriptions subscriptions;
};

} // namespace

TEST_F(SilentSoundOutputTest, ReadsTheLengthOfWavFilesOnly) {
    SilentSoundOutput output;
    EXPECT_EQ(output.lengthOf(test::wavOf(250)), 250.0);
    EXPECT_EQ(output.lengthOf("ID3 an mp3 file"), 0.0);
    // Thirty bytes end inside the format chunk, so a broken WAV file gives no length, while data
    // of another kind gives 0.
    EXPECT_EQ(output.lengthOf(test::wavOf(250).substr(0, 30)), std::nullopt);
}

TEST_F(SilentSoundOutputTest, APlayCompletesAfterTheLengthTimesItsCountUnlessStopped) {
    Sound sound(test::wavOf(100));
    // A count of 0 plays once, like 1; a count of 3 lasts 3 * 100 = 300 ms.
    for (const auto& [loops, duration] : std::vector<std::pair<int, double>>{{0, 100}, {1, 100}, {3, 300}}) {
        int completed = 0;
        const auto channel = sound.play(loops, 0.5);
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->volume(), 0.5);
        subscriptions.add(*channel, SoundChannel::SOUND_COMPLETE, [&](const auto&) { ++completed; });
        // One millisecond early nothing may have fired yet.
        scheduler.advance(duration - 1);
        EXPECT_EQ(completed, 0) << loops;
        scheduler.advance(1);
        EXPECT_EQ(completed, 1) << loops;
    }
    int completed = 0;
    const auto stopped = sound.play(1, 1);
    subscriptions.add(*stopped, SoundChannel::SOUND_COMPLETE, [&](const auto&) { ++completed; });
    stopped->stop();
    scheduler.advance(1000);
    EXPECT_EQ(completed, 0);
}
