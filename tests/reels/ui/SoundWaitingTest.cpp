/*
 * Drives SoundSync, StopSoundGuard and CancelTweenGuard through the ways a pending sound or tween
 * can end, and checks what each end leaves behind. A fake channel completes when a test calls
 * finish(), and a manual scheduler moves tween time, so no test depends on a real clock. The
 * common thread is a cancel command: something pending keeps an entry in it, apply() runs that
 * entry, and the entry must be gone once the wait has ended, whichever side ended it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Sprite.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/ui/CancelTweenGuard.h"
#include "reels/ui/SoundSync.h"
#include "reels/ui/StopSoundGuard.h"

namespace ui {
namespace {

// A channel that the test finishes by hand.
class FakeChannel : public platform::sound::SoundChannel {
public:
    double volume() const override { return 1; }
    void volume(double) override {}
    void stop() override { stopped = true; }
    // Can be called after a stop or a cancel as well, which is how the tests look for a listener
    // that was left behind.
    void finish() { dispatchEvent(std::make_shared<platform::events::Event>(SOUND_COMPLETE)); }
    // Set by stop() alone, so it tells a sound that was cut off from one that ran to its end.
    bool stopped = false;
};

using Command = utils::MultiFunction<>;

// With nothing to wait for, the callback runs inside wait() and the result is false. This holds
// before the first init() and after init(nullptr), so the count goes to 1 and then to 2.
TEST(SoundSync, WithoutAChannelCallsBackAtOnce) {
    SoundSync sync;
    int calls = 0;
    EXPECT_FALSE(sync.wait([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    sync.init(nullptr);
    EXPECT_FALSE(sync.wait([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sync.isWaiting());
}

TEST(SoundSync, CallsTheLastWaiterWhenTheSoundEnds) {
    auto channel = std::make_shared<FakeChannel>();
    SoundSync sync(channel);
    auto command = std::make_shared<Command>();
    int first = 0, second = 0;
    EXPECT_TRUE(sync.wait([&] { ++first; }, command));
    EXPECT_TRUE(sync.isWaiting());
    // A second wait replaces the first, whose callback is dropped uncalled. Its cancel entry
    // leaves the command too, hence length 0 while the sound is still pending.
    EXPECT_TRUE(sync.wait([&] { ++second; }));
    EXPECT_EQ(command->length(), 0u);
    channel->finish();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(sync.isWaiting());
    EXPECT_EQ(sync.soundChannel(), nullptr);
    EXPECT_FALSE(channel->stopped);
}

TEST(SoundSync, CancelEndsTheWaitAndLetsTheSoundPlayOn) {
    auto channel = std::make_shared<FakeChannel>();
    SoundSync sync;
    sync.init(channel);
    auto command = std::make_shared<Command>();
    int calls = 0;
    sync.wait([&] { ++calls; }, command);
    command->apply();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(channel->stopped);
    EXPECT_EQ(command->length(), 0u);
    // Tries both late ends after the cancel, the sound finishing and a second apply(). The count
    // stays at 1 because neither reaches the callback again.
    channel->finish();
    command->apply();
    EXPECT_EQ(calls, 1);
}

TEST(SoundSync, DisposeDropsThePendingWait) {
    auto channel = std::make_shared<FakeChannel>();
    SoundSync sync(channel);
    auto command = std::make_shared<Command>();
    int calls = 0;
    sync.wait([&] { ++calls; }, command);
    // Unlike a cancel, disposal stops the channel and discards the callback uncalled.
    sync.stopSoundChannelAndDispose();
    EXPECT_TRUE(channel->stopped);
    EXPECT_EQ(command->length(), 0u);
    channel->finish();
    EXPECT_EQ(calls, 0);
}

TEST(SoundSync, NullCallbackIsAnArgumentError) {
    SoundSync sync;
    try {
        sync.wait(nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SoundSync.wait: parameter callback must not be null");
    }
}

TEST(StopSoundGuard, StopsTheGuardedChannelOnCancel) {
    auto command = std::make_shared<Command>();
    auto first = std::make_shared<FakeChannel>();
    StopSoundGuard guard(command, first);
    EXPECT_EQ(command->length(), 1u);
    // Clearing the channel withdraws the cancel entry but does not stop the sound; first->stopped
    // is still false at the end.
    guard.setSoundChannel(nullptr);
    EXPECT_EQ(guard.soundChannel(), nullptr);
    EXPECT_EQ(command->length(), 0u);

    auto second = std::make_shared<FakeChannel>();
    guard.setSoundChannel(second);
    command->apply();
    EXPECT_TRUE(second->stopped);
    EXPECT_FALSE(first->stopped);
    EXPECT_EQ(guard.soundChannel(), nullptr);
    EXPECT_EQ(command->length(), 0u);
}

TEST(StopSoundGuard, SwitchesChannelsAndLetsACompletedOneGo) {
    auto command = std::make_shared<Command>();
    auto first = std::make_shared<FakeChannel>();
    auto second = std::make_shared<FakeChannel>();
    StopSoundGuard guard(command, first);
    // In contrast to setSoundChannel(), this stops the channel being replaced. The command still
    // holds one entry, not one per channel.
    guard.stopAndReset(second);
    EXPECT_TRUE(first->stopped);
    EXPECT_EQ(guard.soundChannel(), second);
    EXPECT_EQ(command->length(), 1u);
    // A late completion of the replaced channel must not release the new one.
    first->finish();
    EXPECT_EQ(guard.soundChannel(), second);
    second->finish();
    EXPECT_EQ(guard.soundChannel(), nullptr);
    EXPECT_EQ(command->length(), 0u);
}

// Declaration order matters: the engine takes the scheduler, so the scheduler is built first and
// destroyed after it.
struct CancelTweenGuardTest : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    std::shared_ptr<platform::display::Sprite> target = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<Command> command = std::make_shared<Command>();
    int done = 0;

    void startTween(bool withProperty) {
        const auto completion = CancelTweenGuard::acquireCallback(command, target, [this] { ++done; });
        platform::tween::Tween tween;
        // Without a property the tween animates nothing and serves as a plain delay, which a
        // cancel must remove as well.
        if (withProperty) {
            tween.to = {{"x", 100}};
        }
        tween.time = 1;
        tween.onComplete = [completion] { completion(); };
        engine.addTween(target, std::move(tween));
    }
};

TEST_F(CancelTweenGuardTest, CompletionFirstCallsDoneOnce) {
    startTween(true);
    scheduler.advance(1100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(command->length(), 0u);
    command->apply();
    EXPECT_EQ(done, 1);
}

TEST_F(CancelTweenGuardTest, CancelFirstRemovesTheTweensAndCallsDoneOnce) {
    for (const bool withProperty : {true, false}) {
        done = 0;
        startTween(withProperty);
        scheduler.advance(500);
        command->apply();
        EXPECT_EQ(done, 1) << withProperty;
        EXPECT_FALSE(engine.isTweening(*target)) << withProperty;
        // Brings the clock to 1500, past the tween's end, so a tween that survived the cancel
        // would complete here and raise the count to 2.
        scheduler.advance(1000);
        EXPECT_EQ(done, 1) << withProperty;
    }
}

} // namespace
} // namespace ui
