#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

namespace astrevo::view {
namespace {

using platform::display::MovieClip;

// The free-spins burst grows and turns about the middle of its holder on every frame, with its
// caption in the middle of it.
TEST(AstrevoBonusWonArtTest, TheBurstStaysCentredOnItsOriginWhileItGrowsAndTurns) {
    std::string error;
    const auto library =
        platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/astrevo", error);
    ASSERT_NE(library, nullptr) << error;
    const auto clip = std::dynamic_pointer_cast<MovieClip>(library->create("BonusWon"));
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->totalFrames(), 1);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        clip->gotoAndStop(frame);
        const auto burst = clip->getChildAt(0)->getBounds(clip.get());
        EXPECT_NEAR(burst.x + burst.width / 2, 0, 1.5);
        EXPECT_NEAR(burst.y + burst.height / 2, 0, 1.5);
        const auto caption = clip->getChildByName("caption")->getBounds(clip.get());
        EXPECT_NEAR(caption.x + caption.width / 2, 0, 1);
    }
}

} // namespace
} // namespace astrevo::view
