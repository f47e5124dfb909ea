/*
 * Runs the pay table's animation cycles on a hand-driven clock and reads the result from the clips
 * themselves. The fixture keeps the highlight and badge, which are children of the clip given to
 * Winplan, so a test sees what the cycles do to them. Other tests cover stopping, destruction
 * while a cycle runs or after its loop has gone, the frames and amounts of the rows, and the
 * bitmaps of the symbol set.
 */
#include "games/halvane/symbol/Winplan.h"
#include "games/halvane/symbol/WinplanNames.h"
#include "games/halvane/view/SymbolResource.h"
#include "games/halvane/view/WinplanElement.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <gtest/gtest.h>

namespace halvane::symbol {
namespace {

using platform::display::MovieClip;
using platform::display::MovieClipPtr;

const std::string ART = std::string(VELBROOK_ASSETS) + "/art/halvane";

class HalvaneWinplanTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        library = platform::display::ClipLibrary::load(ART, error);
        ASSERT_NE(library, nullptr) << error;
        clip = std::dynamic_pointer_cast<MovieClip>(library->create("Winplan"));
        ASSERT_NE(clip, nullptr);
        // Both are looked up once here, before a Winplan exists, and remain valid after it is
        // destroyed because the fixture shares their ownership.
        highlight =
            std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(WinplanNames::WINPLAN_ANIMATION));
        badge = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(WinplanNames::WIN_X2_ANIMATION));
        ASSERT_NE(highlight, nullptr);
        ASSERT_NE(badge, nullptr);
    }
    // Time moves in whole frames, so the duration is rounded up: 0.01 s still advances one frame
    // of 16.7 ms. The tiny slack stops rounding errors in the sum from adding a frame to a
    // duration such as 1 s.
    void advance(double seconds) {
        // In frame-sized steps, so that the tweens see the time pass.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            scheduler.advance(1000.0 / 60);
        }
    }

    // The order matters: the engine is built on the scheduler and each is then made current.
    // Destruction runs backwards, so the engine goes before the scheduler it uses.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    std::shared_ptr<platform::display::ClipLibrary> library;
    MovieClipPtr clip, highlight, badge;
};

TEST_F(HalvaneWinplanTest, TheHighlightPlaysFadesForFourAndAHalfSecondsRestsAndPlaysAgain) {
    Winplan winplan(clip);
    // A clip of n frames has n - 1 steps from first to last: 31 frames at 30 a second would take 1
    // s.
    const double play = (highlight->totalFrames() - 1) / Winplan::frameRateWinplanAnimation;
    EXPECT_FALSE(highlight->visible()) << "the cycle starts at its waiting step";
    // The wait of 0.6 s, then 0.3 s into the play.
    advance(0.6 + 0.3);
    EXPECT_TRUE(highlight->visible());
    EXPECT_GT(highlight->currentFrame(), 1) << "playing";
    // Finishes the play and goes 2.25 s into the fade of 4.5 s, where alpha should be a half. The
    // tolerance of 0.1 equals 0.45 s of fading, far more than the frame rounding adds.
    advance(play - 0.3 + 4.5 / 2);
    EXPECT_TRUE(highlight->visible());
    EXPECT_NEAR(highlight->alpha(), 0.5, 0.1) << "half way through the fade";
    advance(4.5 / 2 + 0.1);
    EXPECT_FALSE(highlight->visible()) << "hidden after the fade";
    // The clock is now about 0.7 s past the end of the fade, just into the next play, and alpha
    // must be back at full.
    advance(0.6);
    EXPECT_TRUE(highlight->visible()) << "again after 0.6 s";
    EXPECT_EQ(highlight->alpha(), 1);
}

TEST_F(HalvaneWinplanTest, StoppingBothCyclesRestsThemAtFrameOneForGood) {
    Winplan winplan(clip);
    // After 1 s the highlight is past its wait of 0.6 s, while the badge is still in its wait of 3
    // s, so one cycle is stopped in its play and the other in its rest.
    advance(1);
    winplan.doWinplanAnimation(false);
    winplan.doWinX2Animation(false);
    advance(20);
    EXPECT_EQ(highlight->currentFrame(), 1);
    EXPECT_EQ(badge->currentFrame(), 1);
    EXPECT_FALSE(winplan.winPlanAnimationRun());
    EXPECT_FALSE(winplan.winX2Run());
}

TEST_F(HalvaneWinplanTest, TheBadgePlaysThreeSecondsAfterTheEndOfItsLastPlay) {
    Winplan winplan(clip);
    const double play = (badge->totalFrames() - 1) / Winplan::frameRateWinX2Animation;
    advance(2.9);
    EXPECT_EQ(badge->currentFrame(), 1);
    // Reaches 0.1 s past the end of the first play. The badge then rests on its last frame, not on
    // frame 1.
    advance(0.2 + play);
    EXPECT_EQ(badge->currentFrame(), badge->totalFrames()) << "played once";
    advance(2.8);
    EXPECT_EQ(badge->currentFrame(), badge->totalFrames()) << "resting";
    // Now 3.3 s after the end of the play, so the next play is 0.3 s old.
    advance(0.4);
    EXPECT_LT(badge->currentFrame(), badge->totalFrames()) << "playing again";
}

TEST_F(HalvaneWinplanTest, TheWinplanGoesWhileItsCyclesRun) {
    auto winplan = std::make_unique<Winplan>(clip);
    advance(0.7);
    // Destroyed while the highlight plays. The fixture still holds the clip, and the clock runs
    // on, so a callback left behind would get its chance to fire. The test passes by getting
    // through this.
    winplan.reset();
    advance(10);
    SUCCEED();
}

// A game's views may go after the loop that ran them, as when a host tears down a finished game.
TEST(HalvaneWinplanTeardownTest, AWinplanOutlivingItsLoopsEngineGoesQuietly) {
    std::string error;
    const auto library = platform::display::ClipLibrary::load(ART, error);
    ASSERT_NE(library, nullptr) << error;
    // Declared outside the block so that it survives the scheduler and engine made inside. The
    // shared fixture can't be used here because its engine would live until after the test.
    std::unique_ptr<Winplan> winplan;
    {
        platform::loop::ManualScheduler scheduler;
        platform::loop::CurrentScheduler currentScheduler{scheduler};
        platform::tween::TweenEngine engine{scheduler};
        platform::tween::CurrentTweenEngine currentEngine{engine};
        winplan = std::make_unique<Winplan>(std::dynamic_pointer_cast<MovieClip>(library->create("Winplan")));
        scheduler.advance(700);
    }
    // Checks the premise: with an engine still installed, the reset below would prove nothing.
    ASSERT_FALSE(platform::tween::CurrentTweenEngine::installed());
    EXPECT_NO_THROW(winplan.reset());
}

TEST_F(HalvaneWinplanTest, RowsSetFramesInRangeAndOnlyTheCherrysRowHasTwoSymbols) {
    Winplan winplan(clip);
    for (int id = 0; id < halvanelib::Constants::NUM_WIN_SYMBOLS; ++id) {
        SCOPED_TRACE(id);
        const WinplanSymbol* row = winplan.row(id);
        ASSERT_NE(row, nullptr);
        view::WinplanElement element(*row);
        element.setFrame(3);
        EXPECT_EQ(row->clip()->currentFrame(), 3);
        // The frames just outside the range, 0 and one past the last, are ignored rather than
        // clamped, so the row stays at 3.
        for (const int frame : {0, row->clip()->totalFrames() + 1}) {
            element.setFrame(frame);
            EXPECT_EQ(row->clip()->currentFrame(), 3) << frame;
        }
        // Called for each row, including those without a field for two symbols, where it must do
        // no harm.
        element.value2("2");
        element.value3("30");
        EXPECT_EQ(row->value(3)->text(), "30");
        EXPECT_EQ(row->isWinplanSymbol4(), id == halvanelib::Constants::CHERRY);
        if (row->isWinplanSymbol4()) {
            EXPECT_EQ(row->value(2)->text(), "2");
        }
    }
    // Ids run from 0 to 7, so 8 is the first one without a row.
    EXPECT_EQ(winplan.row(8), nullptr);
}

TEST_F(HalvaneWinplanTest, TheSymbolSetIsOpaqueAndOfTheSevensSize) {
    const view::SymbolResource symbols([&](const std::string& name) { return library->create(name); });
    ASSERT_EQ(symbols.bitmapDatas().size(), 9u);
    EXPECT_EQ(symbols.width(), 175);
    EXPECT_EQ(symbols.height(), 151);
    for (const auto& bitmap : symbols.bitmapDatas()) {
        EXPECT_EQ(bitmap->width(), 175);
        // Pixels are ARGB, so shifting by 24 leaves the alpha byte: 0xFF102030 gives 0xFF, fully
        // opaque.
        EXPECT_EQ(bitmap->getPixel32(0, 0) >> 24, 0xFFu);
    }
    // A creator that delivers no art must still yield nine entries, so that indexing by symbol
    // stays in range.
    const view::SymbolResource without([](const std::string&) { return nullptr; });
    EXPECT_EQ(without.bitmapDatas().size(), 9u);
}

} // namespace
} // namespace halvane::symbol
