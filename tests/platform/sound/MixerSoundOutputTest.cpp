/*
 * Plays short generated sounds through the SDL mixer on a dummy device and checks their length and
 * completion events. Playing takes real time, so the tests pump the scheduler until an event has
 * arrived or a deadline has passed. The scheduler is installed as the current one and also handed
 * to the output.
 */
#include "platform/sound/MixerSoundOutput.h"

#include "platform/loop/AsioScheduler.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace platform::sound {
namespace {

// SDL's dummy audio device plays in real time without a sound card.
class MixerSoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the output opens, as SDL picks its audio driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = MixerSoundOutput::open(scheduler);
        ASSERT_TRUE(output) << "SDL opens no dummy audio device";
    }
    void TearDown() override { output.reset(); }

    // Runs the scheduler until the condition holds; the cap is generous for a busy machine.
    template <typename Condition> void runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            scheduler.context().run_for(std::chrono::milliseconds(10));
            // Once run_for returns with its context stopped, later runs would return at once
            // without this restart.
            scheduler.context().restart();
        }
    }

    // Declared first so that it outlives the two members below, which are destroyed before it.
    loop::AsioScheduler scheduler;
    loop::CurrentScheduler current{scheduler};
    std::unique_ptr<MixerSoundOutput> output;
};

TEST_F(MixerSoundOutputTest, ReadsTheLengthOfAWavFileAndRefusesWhatIsNoSound) {
    const auto length = output->lengthOf(test::wavOf(250));
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 250, 5);
    EXPECT_EQ(output->lengthOf("not a sound"), std::nullopt);
}

TEST_F(MixerSoundOutputTest, CompletesAPlayThatNobodyHoldsButNotAStoppedOne) {
    const Sound shortSound(test::wavOf(50));
    int completed = 0;
    // The returned channel is dropped at the end of this statement, so the output itself has to
    // keep the play alive until its event fires.
    output->play(shortSound, 1, 1)
        ->addEventListener(SoundChannel::SOUND_COMPLETE, [&](const events::EventPtr&) { ++completed; });
    const auto stopped = output->play(shortSound, 1, 1);
    ASSERT_TRUE(stopped);
    bool stoppedCompleted = false;
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE,
                              [&](const events::EventPtr&) { stoppedCompleted = true; });
    stopped->stop();
    runUntil([&] { return completed > 0; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stoppedCompleted);
    EXPECT_EQ(output->play(Sound("not a sound"), 1, 1), nullptr);
}

} // namespace
} // namespace platform::sound
