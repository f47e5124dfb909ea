/*
 * Loads the game's clip library from the asset folder and checks that the art holds what the code
 * looks up by name: stills of one size, win and joker clips with enough frames, the pay table's
 * rows and amounts, and the holders of each reel. The sounds are checked as files on disk, without
 * the library. The last test draws the pictures onto one sheet and compares it with a stored
 * image, so it catches changes of look that the structural tests can't see.
 */
#include "games/halvane/symbol/ReelSymbols.h"
#include "games/halvane/symbol/Sounds.h"
#include "games/halvane/symbol/WinplanNames.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace halvane::symbol {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::Matrix;
using platform::display::MovieClip;
using platform::display::TextField;

const std::string ART = std::string(VELBROOK_ASSETS) + "/art/halvane";
const std::string SOUNDS = std::string(VELBROOK_ASSETS) + "/sounds/halvane";

class HalvaneArtTest : public ::testing::Test {
protected:
    // load reports failure by a null result and fills in the text. A fatal failure in SetUp makes
    // the framework skip the test body, so the bodies use the library without checking it.
    void SetUp() override {
        std::string error;
        library = platform::display::ClipLibrary::load(ART, error);
        ASSERT_NE(library, nullptr) << error;
    }

    // Null has two meanings here: the library made nothing for the name, or it made an object that
    // is not a MovieClip.
    std::shared_ptr<MovieClip> clip(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(library->create(name));
    }

    std::shared_ptr<platform::display::ClipLibrary> library;
};

// Accepts a null parent, since casting null gives null. Lookups can therefore be nested, and a
// missing parent shows as a failed expectation instead of a crash.
DisplayObjectPtr child(const DisplayObjectPtr& parent, const std::string& name) {
    const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

TEST_F(HalvaneArtTest, StillsShareTheCellSizeAndEveryWinSymbolHasAClip) {
    // The first still sets the size for the rest. Its numbers are pinned too, so that the whole
    // set can't change size together unnoticed.
    const auto seven = library->create(ReelSymbols::STILLS[0]);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->width(), 175);
    EXPECT_EQ(seven->height(), 151);
    for (const char* name : ReelSymbols::STILLS) {
        SCOPED_TRACE(name);
        const auto still = library->create(name);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->width(), seven->width());
        EXPECT_EQ(still->height(), seven->height());
    }
    for (const char* name : ReelSymbols::WINS) {
        SCOPED_TRACE(name);
        const auto win = clip(name);
        ASSERT_NE(win, nullptr);
        // A single frame would be a still picture, so more than one is what makes it an animation.
        EXPECT_GT(win->totalFrames(), 1);
    }
}

TEST_F(HalvaneArtTest, TheJokerClipsMoveAndTheArrowsAndDimmerAreThere) {
    for (const char* name : JokerSymbol::ALL) {
        SCOPED_TRACE(name);
        ASSERT_NE(clip(name), nullptr);
    }
    for (const char* name : {JokerSymbol::JOKER_ANIMATION, JokerSymbol::JOKER_ANIMATION_LEFT_RIGHT,
                             JokerSymbol::JOKER_ANIMATION_UP_DOWN}) {
        EXPECT_GT(clip(name)->totalFrames(), 1) << name;
    }
    EXPECT_NE(library->create(OtherArt::REEL_DIMMER), nullptr);
    const auto markers = library->create(OtherArt::WINLINE_BET_OBJECT);
    EXPECT_NE(child(markers, OtherArt::BET_VALUE_LEFT), nullptr);
    EXPECT_NE(child(markers, OtherArt::BET_VALUE_RIGHT), nullptr);
}

TEST_F(HalvaneArtTest, ThePayTableHasEveryRowWithItsAmountsAndFramesAndItsAnimations) {
    const auto winplan = library->create(OtherArt::WINPLAN);
    ASSERT_NE(winplan, nullptr);
    // The highlight sweeps inside the table.
    const auto light = std::dynamic_pointer_cast<MovieClip>(child(winplan, WinplanNames::WINPLAN_ANIMATION));
    ASSERT_NE(light, nullptr);
    // Frames count from 1 up to and including totalFrames. Each one is measured because the
    // highlight's extent may differ from frame to frame.
    for (int frame = 1; frame <= light->totalFrames(); ++frame) {
        light->gotoAndStop(frame);
        // The bounds are taken in the table's own coordinates, so 0 is its left edge. The right
        // edge has half a pixel of slack.
        const auto bounds = light->getBounds(winplan.get());
        EXPECT_GE(bounds.x, 0) << frame;
        EXPECT_LE(bounds.x + bounds.width, winplan->width() + 0.5) << frame;
    }
    for (const char* name : WinplanNames::ROWS) {
        SCOPED_TRACE(name);
        const auto row = std::dynamic_pointer_cast<MovieClip>(child(winplan, name));
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->totalFrames(), WinplanNames::ROW_FRAMES);
        for (const char* value : WinplanNames::VALUES) {
            EXPECT_NE(std::dynamic_pointer_cast<TextField>(child(row, value)), nullptr) << value;
        }
        // The comparison works both ways: the cherry's row must have the field for two symbols,
        // and each other row must lack it.
        const bool cherry = std::string(name) == WinplanNames::ROWS[halvanelib::Constants::CHERRY];
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(child(row, WinplanNames::VALUE2)) != nullptr, cherry);
    }
    for (const char* name : {WinplanNames::WINPLAN_ANIMATION, WinplanNames::WIN_X2_ANIMATION}) {
        const auto animation = std::dynamic_pointer_cast<MovieClip>(child(winplan, name));
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->totalFrames(), 1) << name;
    }
    EXPECT_NE(child(winplan, WinplanNames::WIN_X2_ANIMATION_SLOW_WIN), nullptr);
    EXPECT_NE(child(winplan, WinplanNames::WINPLAN_ANIMATION_BACKGROUND), nullptr);
}

TEST_F(HalvaneArtTest, TheGameClipIsTurnedAndHoldsEveryReelsHolders) {
    const auto game = library->create("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->rotation(), 90);
    // Holder names count reels from 1, as in "winBorder3" for the third reel, while the win and
    // joker data in the mediator's tests count from 0.
    for (int reel = 1; reel <= halvanelib::Constants::NUM_REELS; ++reel) {
        for (const char* group : {"reel", "reelDimmer", "win", "winBorder", "jokerReel"}) {
            const std::string name = group + std::to_string(reel);
            EXPECT_NE(std::dynamic_pointer_cast<DisplayObjectContainer>(child(game, name)), nullptr) << name;
        }
    }
    for (const char* name : {"winLinesBackgroundPlaceHolder", "winLinesPlaceHolder", "youWon"}) {
        EXPECT_NE(std::dynamic_pointer_cast<DisplayObjectContainer>(child(game, name)), nullptr) << name;
    }
    EXPECT_NE(std::dynamic_pointer_cast<MovieClip>(child(game, "winplan")), nullptr);
    EXPECT_NE(child(child(game, "wheelBetValue"), OtherArt::BET_VALUE_LEFT), nullptr);
    const auto winX2 = std::dynamic_pointer_cast<MovieClip>(child(game, "winX2"));
    ASSERT_NE(winX2, nullptr);
    EXPECT_GE(winX2->totalFrames(), 2);
}

// The player reads the pay table whole: it ends above the turned panel (whose top is at 528 in
// the landscape frame) and heads each column of amounts with its count of symbols.
TEST_F(HalvaneArtTest, ThePayTableLiesAboveThePanelWithAHeadingOverEveryColumn) {
    constexpr double PANEL_TOP = 528;
    constexpr double LANDSCAPE_HEIGHT = 640;
    const auto game = std::dynamic_pointer_cast<DisplayObjectContainer>(library->create("Game"));
    ASSERT_NE(game, nullptr);
    const auto winplan = std::dynamic_pointer_cast<DisplayObjectContainer>(child(game, "winplan"));
    ASSERT_NE(winplan, nullptr);
    // The turned clip's content is moved up by the landscape height.
    const auto bounds = winplan->getBounds(game.get());
    EXPECT_GE(bounds.y + LANDSCAPE_HEIGHT, 0);
    EXPECT_LE(bounds.y + bounds.height + LANDSCAPE_HEIGHT, PANEL_TOP);
    // The top of the first row is the limit: a text field that ends at or above it counts as a
    // heading.
    const auto firstRow = child(winplan, WinplanNames::ROWS[0])->getBounds(winplan.get());
    std::vector<std::string> headings;
    // Headings are gathered in child order, not by their x, so the art must also list them from
    // two symbols up to five.
    for (int k = 0; k < winplan->numChildren(); ++k) {
        const auto field = std::dynamic_pointer_cast<TextField>(winplan->getChildAt(k));
        if (field && field->y() + field->height() <= firstRow.y) {
            headings.push_back(field->text());
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"2×", "3×", "4×", "5×"}));
}

TEST(HalvaneSoundsTest, EveryNamedAndEveryWinSoundIsThere) {
    for (const auto* names : {&Sounds::ALL}) {
        for (const char* name : *names) {
            // A plain PCM WAV header takes 44 bytes, so a larger file has something after it. For
            // a missing file file_size throws, which fails the test at that name.
            EXPECT_GT(std::filesystem::file_size(SOUNDS + "/" + name + ".wav"), 44u) << name;
        }
    }
    for (const char* name : SoundsWinSymbol::ALL) {
        EXPECT_GT(std::filesystem::file_size(SOUNDS + "/" + name + ".wav"), 44u) << name;
    }
}

// Every picture of the library as a player sees it: the nine stills, each win clip at its
// brightest, the joker's clips half way, the arrows on a cell, the pay table at rest.
TEST_F(HalvaneArtTest, ThePicturesLookAsDrawn) {
    // An opaque black sheet, so that transparent parts of the art blend to the same pixels on each
    // run.
    platform::display::BitmapData sheet(1200, 1280, false, 0xFF000000);
    // The ASSERT returns from this lambda only. A missing object fails the test and leaves a gap,
    // and the remaining pictures are still drawn.
    const auto place = [&](const DisplayObjectPtr& object, double x, double y, double scale = 1) {
        ASSERT_NE(object, nullptr);
        sheet.draw(*object, Matrix{scale, 0, 0, scale, x, y});
    };
    for (std::size_t i = 0; i < ReelSymbols::STILLS.size(); ++i) {
        // Six stills to a row, using integer division: the eighth, i = 7, is in column 1 of row 1,
        // at x 195 and y 170. The steps leave a gap around cells of 175 by 151.
        place(library->create(ReelSymbols::STILLS[i]), 10 + 185.0 * (i % 6), 10 + 160.0 * (i / 6));
    }
    for (std::size_t i = 0; i < ReelSymbols::WINS.size(); ++i) {
        const auto win = clip(ReelSymbols::WINS[i]);
        win->gotoAndStop(win->totalFrames() / 2);
        place(win, 10 + 140.0 * i, 340, 0.75);
    }
    for (int k = 0; k < 4; ++k) {
        // The still goes down first and the arrow is drawn over it at the same place, as on a
        // reel.
        place(library->create(ReelSymbols::STILLS[3]), 40 + 200.0 * k, 480);
        place(clip(JokerSymbol::ALL[static_cast<std::size_t>(3 + k)]), 40 + 200.0 * k, 480);
    }
    const auto leftRight = clip(JokerSymbol::JOKER_ANIMATION_LEFT_RIGHT);
    // A fixed frame rather than half the length, so the stored picture depends on this number.
    leftRight->gotoAndStop(8);
    place(leftRight, 850, 480);
    const auto upDown = clip(JokerSymbol::JOKER_ANIMATION_UP_DOWN);
    upDown->gotoAndStop(8);
    place(upDown, 20, 660);
    place(library->create(OtherArt::WINPLAN), 220, 660, 1.15);
    place(library->create(OtherArt::WINLINE_BET_OBJECT), 220, 1210, 1);
    // The result covers the whole sheet: moving or scaling one picture above changes it and calls
    // for a new stored image.
    EXPECT_TRUE(platform::display::testing::matchesGolden(sheet, "halvane_art"));
}

} // namespace
} // namespace halvane::symbol
