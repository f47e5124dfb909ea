/*
 * Runs the shared art check over Velkara's look and pins the lengths of the sounds on which the
 * mediator's timing tests rely.
 */
#include "games/velkara/symbol/DravoskArtSupport.h"

#include "games/dravosklib/symbol/InfoText.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameMediator.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

namespace velkara::symbol {
namespace {

using view::GameLook;

TEST(VelkaraGameArtTest, EveryPictureClipHolderAndSoundTheViewNamesIsThere) {
    // The helper takes these clip names from its caller and adds the win plan fields of the look
    // to them.
    testing::expectArtOf(view::GameMediator::velkaraLook(), {"winplan", "winX2Long", "logo", "freeGame"});
}

// The waits of the game view depend on these lengths.
TEST(VelkaraGameArtTest, TheSpinSoundsAndTheShakingSoundHaveTheirLengths) {
    // Set here as well, so that this test does not depend on the other one having run first.
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    for (const char* name : {"reel0", "reel1", "reel2", "reel0_bg", "reel1_bg", "reel2_bg"}) {
        EXPECT_NEAR(common::view::GameSounds::get("velkara", name)->length(), 1600, 1) << name;
    }
    // A shaking spin confirms after 100 ms of preparation plus these 3000 ms, which the mediator's
    // test measures as 3100.
    EXPECT_NEAR(common::view::GameSounds::get("velkara", "bonus_start")->length(), 3000, 1);
}

} // namespace
} // namespace velkara::symbol
