/*
 * Checks the win dialog and the free spin summary made from the shipped art: their texts, their
 * length and how they end. A shown dialog is added to the holder and plays on manual time; at its
 * end it leaves the holder and calls back once. The tween engine and the scheduler are installed
 * as the current ones, so scheduler.advance is what moves the playback.
 */
#include "slotgame/components/youwon/YouWon.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/ui/KinoletPlayer.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

namespace components::youwon {
namespace {

std::string textOf(const platform::display::DisplayObjectPtr& parent, const char* name) {
    const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent);
    const auto field =
        container ? std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName(name))
                  : nullptr;
    return field ? field->text() : "<none>";
}

struct YouWonTest : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
    platform::tween::TweenEngine tweenEngine{scheduler};
    platform::tween::CurrentTweenEngine currentTweens{tweenEngine};
    // The heading of a shown dialog comes from this table, since show() is given only the amount.
    std::shared_ptr<common::testing::GamesTextsDouble> texts =
        common::testing::GamesTextsDouble::install({{"youWonHeading", "YOU WON"}});
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();

    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
};

TEST_F(YouWonTest, ClipsComeFromTheArtWithTheirTextsFilled) {
    const auto dialog = YouWonDialog::create("YOU WON", "1250");
    ASSERT_TRUE(dialog);
    // At 75 frames the dialog lasts 2500 ms in the test below, which makes 30 frames a second.
    EXPECT_EQ(dialog->totalFrames(), 75);
    EXPECT_EQ(textOf(dialog, "heading"), "YOU WON");
    EXPECT_EQ(textOf(dialog, "totalWin"), "1250");

    const auto summary = FreeSpinSummary::create("FREE SPINS", "Games", "10", "Total win", "420");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->totalFrames() / FreeSpinSummary::FRAME_RATE, 3) << "played once in 3 s";
    EXPECT_EQ(textOf(summary, "heading"), "FREE SPINS");
    EXPECT_EQ(textOf(summary->getChildByName("info0"), "value"), "10");
    EXPECT_EQ(textOf(summary->getChildByName("info1"), "label"), "Total win");
}

TEST_F(YouWonTest, ShownDialogPlaysThroughAndGoes) {
    struct Case {
        const char* what;
        // In seconds, unlike the milliseconds of the next field; empty means that the clip runs at
        // its own rate.
        std::optional<double> duration;
        double endsAfterMs;
    };
    const std::vector<Case> cases = {{"at its frame rate", std::nullopt, 2500},
                                     {"for a time of its own", 1.2, 1200}};
    for (const auto& c : cases) {
        int done = 0;
        const auto dialog = YouWonDialog::show(
            holder, "1250", [&] { ++done; }, c.duration);
        ASSERT_TRUE(dialog) << c.what;
        EXPECT_EQ(textOf(dialog, "heading"), "YOU WON") << c.what;
        EXPECT_EQ(dialog->currentFrame(), 1) << c.what;
        // The end is bracketed by 20 ms on each side: a dialog of 2500 ms must still be there at
        // 2480 and be gone at 2520. The slack leaves room for the steps in which frames advance.
        scheduler.advance(c.endsAfterMs - 20);
        EXPECT_EQ(holder->numChildren(), 1) << c.what;
        EXPECT_EQ(done, 0) << c.what;
        scheduler.advance(40);
        // The holder is empty again here, so the next case counts only its own dialog.
        EXPECT_EQ(holder->numChildren(), 0) << c.what;
        EXPECT_EQ(done, 1) << c.what;
    }
    int done = 0;
    const auto dialog = YouWonDialog::show(holder, "5", [&] { ++done; });
    ui::KinoletPlayer::stop(dialog);
    // Twice the natural length of 2500 ms, so a playback still running would have ended and called
    // back by now.
    scheduler.advance(5000);
    EXPECT_EQ(done, 0) << "stopping its playback ends it without a call";
}

TEST_F(YouWonTest, TheSoundIsTheShippedFanfare) {
    ASSERT_TRUE(YouWon::sound());
    // The length is in milliseconds, with one to spare for rounding.
    EXPECT_NEAR(YouWon::sound()->length(), 2000, 1);
}

} // namespace
} // namespace components::youwon
