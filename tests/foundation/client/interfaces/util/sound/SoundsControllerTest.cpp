/*
 * Checks the controller that loads named sounds, plays them and keeps a list of the plays still
 * running. Each test uses a controller filled with short generated sounds and moves a manual
 * scheduler forward, so the end of a play falls on an exact millisecond. Plays are listed by name
 * and loop count, and mute, stop and volume changes are checked through that list and the returned
 * channels. Much of the behaviour is visible only in the log, which a capture collects from before
 * the controller is built.
 */
#include "foundation/client/interfaces/util/sound/SoundsController.h"
#include "foundation/client/LogCapture.h"
#include "platform/loop/TestScheduler.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using client::interfaces::util::sound::SoundModel;
using client::interfaces::util::sound::SoundsController;
using client::testing::LogCapture;
using client::testing::testScheduler;
using platform::sound::Sound;

namespace {

constexpr const char* LOGGER = "net.Lumora.online.client.interfaces.util.SoundsController";

// The sound is a generated wave of the given length, so the duration in milliseconds is also what
// tests pass to the scheduler. Fractions are cut off by the cast.
platform::ObjectPtr record(const std::string& name, double milliseconds) {
    auto made = std::make_shared<SoundModel>();
    made->setSoundName(name);
    made->setSound(
        std::make_shared<Sound>(platform::sound::test::wavOf(static_cast<std::uint32_t>(milliseconds))));
    return made;
}

// The lambda holds its own copy of the records, so it can be called after the argument is gone.
// The optional is always filled here.
SoundsController::LibraryLoadingFunction supplying(std::vector<platform::ObjectPtr> records) {
    return [records] { return std::optional(records); };
}

class SoundsControllerTest : public ::testing::Test {
protected:
    // Counts by name over all loop counts. There may be no list at all when nothing has played,
    // and that counts as 0.
    std::size_t playing(const std::string& name) {
        std::size_t count = 0;
        if (const auto& list = controller.getSoundsModel().getAllPlayingSounds()) {
            for (const auto& entry : *list) {
                count += entry->getSoundName() == name ? 1 : 0;
            }
        }
        return count;
    }

    platform::loop::ManualScheduler& scheduler = testScheduler();
    // Declared before the controller because loading happens in the controller's constructor; in
    // the other order its first log lines would be lost.
    LogCapture capture{LOGGER};
    // The name x appears twice on purpose. Lookups find the first record, so plays of x last 100
    // ms and not 999.
    SoundsController controller{std::nullopt,
                                supplying({record("x", 100), record("y", 50), record("x", 999)})};
};

} // namespace

TEST_F(SoundsControllerTest, APlayIsListedUntilItHasPlayedItsCountOfTimes) {
    // Counts of 0 and 1 both play the sound once, for 100 ms, and 3 plays it for 3 * 100 = 300 ms.
    // Checking one millisecond before the end and at the end pins the moment of removal from both
    // sides.
    for (const auto& [loops, duration] : std::vector<std::pair<int, double>>{{0, 100}, {1, 100}, {3, 300}}) {
        ASSERT_TRUE(controller.playSound("x", loops)) << loops;
        EXPECT_EQ(controller.getSoundsModel().getPlayingSound("x", loops)->getLoops(), loops);
        scheduler.advance(duration - 1);
        EXPECT_EQ(playing("x"), 1u) << loops;
        scheduler.advance(1);
        EXPECT_EQ(playing("x"), 0u) << loops;
    }
}

TEST_F(SoundsControllerTest, LoadingAndPlayingWriteTheirStepsToTheLog) {
    controller.playSound("y", 2);
    // The exact list, double spaces included, is compared. The first four lines come from building
    // the fixture's controller, with the second x still logged as a record of its own.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"FINE loadSounds invoked.", "FINE [SoundModel soundName=x]",
                                        "FINE [SoundModel soundName=y]", "FINE [SoundModel soundName=x]",
                                        "FINE play sound invoked. SoundName: y  loopsCount: 2",
                                        "FINE sound is playing", "FINER volume = 1",
                                        "FINE saving loop sound. Sound name: y"}));
}

TEST_F(SoundsControllerTest, UnknownNamesPlayNothingAndStopLogsThatNothingWasFound) {
    EXPECT_FALSE(controller.playSound("missing", 1));
    // After a failed play there is still no list, not an empty one, so callers have to test for it
    // before going through it.
    EXPECT_FALSE(controller.getSoundsModel().getAllPlayingSounds());
    controller.stopPlayingSound("y", 1);
    EXPECT_TRUE(capture.contains("FINE sound not found"));
}

TEST_F(SoundsControllerTest, WhileMutedOnlyPlaysMeantToBeMutedStartAndTheyStartSilent) {
    controller.setSoundOnMute(true);
    EXPECT_FALSE(controller.playSound("y", 1));
    EXPECT_EQ(playing("y"), 0u);
    // The third argument marks a play that may start while muted. It is listed like any other,
    // which is how unmuting finds its channel.
    const auto channel = controller.playSound("y", 1, true);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume(), 0);
    EXPECT_EQ(playing("y"), 1u);
    // A silent start comes back at full volume, whatever the library's volume.
    controller.setSoundChanellVolume(0.5);
    controller.setSoundOnMute(false);
    EXPECT_EQ(channel->volume(), 1);
}

TEST_F(SoundsControllerTest, VolumesApplyToNewPlaysAndMuteRestoresTheVolumeOfEachPlay) {
    const auto before = controller.playSound("x", 1);
    // The library volume reaches only plays started afterwards: x keeps 1 while the first y starts
    // at 0.5. The volume set for the name y then applies to the next play of y, giving 0.25.
    controller.setSoundChanellVolume(0.5);
    EXPECT_EQ(before->volume(), 1);
    const auto after = controller.playSound("y", 1);
    EXPECT_EQ(after->volume(), 0.5);
    controller.setSoundVolume(0.25, "y");
    EXPECT_EQ(controller.playSound("y", 2)->volume(), 0.25);

    controller.setSoundOnMute(true);
    EXPECT_EQ(before->volume(), 0);
    EXPECT_EQ(after->volume(), 0);
    // Unmuting gives each channel the volume it had before: the first y returns to 0.5 and not to
    // the 0.25 set for its name in the meantime.
    controller.setSoundOnMute(false);
    EXPECT_EQ(before->volume(), 1);
    EXPECT_EQ(after->volume(), 0.5);
}

// Two plays of one name and count must each stay within reach: the end of one must not drop
// the other from the list, where mute and stop would no longer find it.
TEST_F(SoundsControllerTest, OverlappingPlaysOfOneSoundAreEachTrackedByTheirChannel) {
    const auto first = controller.playSound("x", 1);
    scheduler.advance(50);
    const auto second = controller.playSound("x", 1);
    scheduler.advance(50);
    // At 100 ms the first play ends, while the second, started at 50, has 50 ms left. Name and
    // count are equal for both, so the right entry is removed only if the channel is compared as
    // well.
    EXPECT_EQ(playing("x"), 1u);
    EXPECT_EQ(controller.getSoundsModel().getPlayingSound("x", 1)->getSoundChannel(), second);
    controller.setSoundOnMute(true);
    EXPECT_EQ(second->volume(), 0);
    controller.setSoundOnMute(false);

    const auto third = controller.playSound("x", 1);
    int ended = 0;
    platform::events::Subscriptions subscriptions;
    for (const auto& channel : {second, third}) {
        subscriptions.add(*channel, platform::sound::SoundChannel::SOUND_COMPLETE,
                          [&](const auto&) { ++ended; });
    }
    // One stop call ends both plays with this name and count. Neither channel may report
    // completion, even when the clock runs far past their natural end.
    controller.stopPlayingSound("x", 1);
    scheduler.advance(1000);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(playing("x"), 0u);
}

TEST_F(SoundsControllerTest, TheRandomChainGoesOnUntilStoppedOrMuted) {
    controller.playRandom({"y"});
    scheduler.advance(50 * 3);
    // One call starts the chain and each finished sound of 50 ms makes another: 1 + 3 = 4 after
    // 150 ms. After the stop, half a second adds none.
    EXPECT_EQ(capture.count("FINE play random invoked"), 4u);
    controller.stopPlayingRandom();
    scheduler.advance(500);
    EXPECT_EQ(capture.count("FINE play random invoked"), 4u);

    controller.playRandom({"y"});
    controller.setSoundOnMute(true);
    scheduler.advance(500);
    // The new start is the fifth call. One more is logged after muting, and the chain ends there
    // instead of going on through the remaining time.
    EXPECT_EQ(capture.count("FINE play random invoked"), 6u);
    // Random plays are not listed.
    EXPECT_EQ(playing("y"), 0u);
}

TEST_F(SoundsControllerTest, TheDescriptionFileAddsNamedSoundsAfterTheSuppliedOnes) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "sounds";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "z.wav", std::ios::binary) << platform::sound::test::wavOf(40);
    // The file holds a new name, a name that is also supplied by the library function, one entry
    // with an empty name and one without a url. Only the first two can become sounds.
    std::ofstream(folder / "sounds.xml")
        << "<Sounds><Sound name=\"z\"><url>" << (folder / "z.wav").string()
        << "</url></Sound><Sound name=\"x\"><url>" << (folder / "z.wav").string()
        << "</url></Sound><Sound name=\"\"><url>ignored.wav</url></Sound>"
        << "<Sound name=\"noUrl\"/></Sounds>";
    SoundsController loaded((folder / "sounds.xml").string(), supplying({record("x", 100)}));
    // The counter reads 0 right after construction as well as at the end, so 0 alone does not mean
    // that loading is finished. The scheduler gets one turn before the loop starts to rely on it,
    // and the limit of 20 turns keeps a stuck load from hanging the test.
    EXPECT_EQ(loaded.getSoundsToLoadLeft(), 0);
    scheduler.advance(0);
    for (int i = 0; i < 20 && loaded.getSoundsToLoadLeft() != 0; ++i) {
        scheduler.advance(1);
    }
    const auto& sounds = loaded.getSoundsModel().getAllSounds();
    ASSERT_TRUE(sounds);
    // The three are the supplied x, then z and x from the file. The supplied x comes first and
    // wins the lookup, so its length is 100 and not the 40 of the file's x.
    ASSERT_EQ(sounds->size(), 3u);
    EXPECT_EQ(loaded.getSoundsToLoadLeft(), 0);
    EXPECT_EQ(loaded.getSoundsModel().getSound("x")->getSound()->length(), 100);
    EXPECT_EQ(loaded.getSoundsModel().getSound("z")->getSound()->length(), 40);
}

// The second record is a text and not a sound model, so loading breaks off there. The first one
// was added before that and stays available, and the failure is logged instead of thrown.
TEST_F(SoundsControllerTest, ASupplierThatFailsKeepsWhatItAddedBefore) {
    SoundsController partial(std::nullopt,
                             supplying({record("a", 10), std::make_shared<platform::Text>("b")}));
    ASSERT_TRUE(partial.getSoundsModel().getAllSounds());
    EXPECT_EQ(partial.getSoundsModel().getAllSounds()->size(), 1u);
    ASSERT_EQ(capture.atLevel("SEVERE").size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this compares the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(capture.atLevel("SEVERE")[0].rfind("SEVERE Cannot load sounds from given library. error: ", 0),
              0u);
}
