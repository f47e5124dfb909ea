/*
 * Checks what clone() keeps of a content event: its class, its type and its fields.
 */
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"

#include <gtest/gtest.h>

namespace client::interfaces::content::events {
namespace {

TEST(AmbienceSoundEvent, ACopyKeepsTheClassTheTypeAndMute) {
    AmbienceSoundEvent event(AmbienceSoundEvent::ON_AMBIENCE_SOUND_UPDATE);
    event.Mute = true;
    auto copy = std::dynamic_pointer_cast<AmbienceSoundEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "AmbienceSoundUpdate");
    EXPECT_TRUE(copy->Mute);
}

// The type given to the constructor is lost in the copy, which reports SoundRequest instead of
// somethingElse, while Mute is carried over.
TEST(SoundItemEvent, ACopyIsASoundRequestWhateverTypeTheOriginalHad) {
    SoundItemEvent event("somethingElse");
    event.Mute = true;
    auto copy = std::dynamic_pointer_cast<SoundItemEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "SoundRequest");
    EXPECT_TRUE(copy->Mute);
}

TEST(ContentEvent, EventsWithoutFieldsCopyToThePlainEventOfTheirType) {
    VersionsEvent versions;
    versions.ClientVersion = "1.0";
    auto copy = versions.clone();
    EXPECT_EQ(copy->type(), "VersionsRequest");
    // The copy keeps the type but not the class, so ClientVersion cannot be read from it.
    // HelpAboutEvent, by contrast, does come back as its own class.
    EXPECT_EQ(std::dynamic_pointer_cast<VersionsEvent>(copy), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<HelpAboutEvent>(HelpAboutEvent().clone()), nullptr);
}

} // namespace
} // namespace client::interfaces::content::events
