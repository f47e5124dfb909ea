/*
 * Checks the controls that reach across all plays: stopping everything at once and the overall
 * volume. The mixer is a single shared instance, while time comes from a manual scheduler
 * installed for each test.
 */
#include "platform/sound/SoundMixer.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavSupport.h"

#include <gtest/gtest.h>

using namespace platform::sound;

namespace {

class SoundMixerTest : public ::testing::Test {
protected:
    // The mixer outlives each test, so a changed volume would leak into the next one.
    void TearDown() override { SoundMixer::instance().setVolume(1); }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler installed{scheduler};
    platform::events::Subscriptions subscriptions;
};

} // namespace

TEST_F(SoundMixerTest, StopAllEndsEveryLivePlayWithoutCompletion) {
    Sound sound(test::wavOf(100));
    int completed = 0;
    const auto first = sound.play(0, 1);
    const auto second = sound.play(3, 1);
    sound.play(0, 1); // dropped at once: the mixer must not keep it alive or trip over it
    for (const auto& channel : {first, second}) {
        subscriptions.add(*channel, SoundChannel::SOUND_COMPLETE, [&](const auto&) { ++completed; });
    }
    scheduler.advance(50);
    SoundMixer::instance().stopAll();
    // Well past the 300 ms that the longer play would have needed, so a late completion would
    // show.
    scheduler.advance(1000);
    EXPECT_EQ(completed, 0);

    const auto later = sound.play(0, 1);
    subscriptions.add(*later, SoundChannel::SOUND_COMPLETE, [&](const auto&) { ++completed; });
    scheduler.advance(100);
    EXPECT_EQ(completed, 1);
}

TEST_F(SoundMixerTest, VolumeIsClampedAndLeavesChannelVolumesAlone) {
    Sound sound(test::wavOf(100));
    const auto channel = sound.play(0, 0.5);
    // The volume is kept between 0 and 1: 2 becomes 1 and -1 becomes 0.
    for (const auto& [asked, kept] : std::vector<std::pair<double, double>>{{0.25, 0.25}, {2, 1}, {-1, 0}}) {
        SoundMixer::instance().setVolume(asked);
        EXPECT_EQ(SoundMixer::instance().volume(), kept) << asked;
    }
    EXPECT_EQ(channel->volume(), 0.5);
}
