/*
 * Checks that the win dialog and the free spin summary put their texts into the right fields of
 * the art, and that the win sound has the expected length. The fixture points the art and sound
 * loaders at the asset folder before each test, and textOf reads the fields back through the
 * display tree.
 */
#include "components/youwon/YouWon.h"

#include <gtest/gtest.h>

#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "platform/display/TextField.h"

namespace components::youwon {
namespace {

// A null parent, a parent that is no container or a child that is no text field gives the same
// placeholder, so a wrong clip structure shows up as a text mismatch and not as a null
// dereference.
std::string textOf(const platform::display::DisplayObjectPtr& parent, const char* name) {
    const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent);
    const auto field =
        container ? std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName(name))
                  : nullptr;
    return field ? field->text() : "<none>";
}

struct YouWonTest : ::testing::Test {
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
};

TEST_F(YouWonTest, ClipsComeFromTheArtWithTheirTextsFilled) {
    const auto dialog = YouWonDialog::create("YOU WON", "1250");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->totalFrames(), 75);
    EXPECT_EQ(textOf(dialog, "heading"), "YOU WON");
    EXPECT_EQ(textOf(dialog, "totalWin"), "1250");

    // The last four arguments are two pairs of label and value, the first for info0 and the second
    // for info1.
    const auto summary = FreeSpinSummary::create("FREE SPINS", "Games", "10", "Total win", "420");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->totalFrames() / FreeSpinSummary::FRAME_RATE, 3) << "played once in 3 s";
    EXPECT_EQ(textOf(summary, "heading"), "FREE SPINS");
    EXPECT_EQ(textOf(summary->getChildByName("info0"), "value"), "10");
    EXPECT_EQ(textOf(summary->getChildByName("info1"), "label"), "Total win");
}

TEST_F(YouWonTest, TheSoundIsTheShippedFanfare) {
    ASSERT_TRUE(YouWon::sound());
    EXPECT_NEAR(YouWon::sound()->length(), 2000, 1);
}

} // namespace
} // namespace components::youwon
