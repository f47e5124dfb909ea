/*
 * Checks the shipped art and sounds against what the game's view code looks up in them, and how
 * the game behaves when they are missing. The art tests create clips from the library by class
 * name and compare children, sizes and frame counts; the sound and game tests go through
 * GameSounds and Game instead. The art and sound folders are static settings, so these tests set
 * the folder before they create or read anything, and the ones that point it elsewhere set the
 * shipped one again at their end.
 */
#include "games/quintel/ArtTestSupport.h"
#include "slotgame/common/view/ArtChildrenSupport.h"

#include "games/quintel/FreeSpin.h"
#include "games/quintel/Game.h"
#include "games/quintel/GameGraphics.h"
#include "games/quintel/GameSounds.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "games/quintel/StaticBackgroundElements.h"
#include "games/quintel/Winplan.h"
#include "games/quintel/WinplanSymbol.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintel {
namespace {

using common::view::testing::expectChildren;
using common::view::testing::Expected;
using common::view::testing::Kind;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::MovieClip;
using platform::display::TextField;

const std::string ART = std::string(VELBROOK_ASSETS) + "/art/quintel";

// Lists the children as dotted paths from the game clip, each with its kind and, where frames
// matter, the least number of frames. A child that the view starts to use has to be added here
// too, or the test that walks this list will not notice when the art lacks it.
std::vector<Expected> gameChildren() {
    std::vector<Expected> expected;
    for (int reel = 0; reel < Game::REELS; ++reel) {
        for (const auto* names : {&Game::REEL, &Game::REEL_WIN, &Game::REEL_WIN_BACKGROUND}) {
            expected.push_back({(*names)[static_cast<std::size_t>(reel)], Kind::Holder});
        }
    }
    for (const char* holder :
         {Game::WINLINES, Game::WIN_LINES_PLACE_HOLDER, Game::WIN_LINES_PLACE_HOLDER_LOW}) {
        expected.push_back({holder, Kind::Holder});
    }
    // Held as a std::string so that the nested path can be joined with +.
    const std::string background = Game::BACKGROUND_ELEMENTS;
    expected.push_back({background, Kind::Clip});
    expected.push_back({background + "." + StaticBackgroundElements::WINLINES_LOW, Kind::Holder});
    const std::string elements = std::string(Game::WINPLAN) + "." + Winplan::ELEMENTS;
    expected.push_back({Game::WINPLAN, Kind::Clip});
    expected.push_back({elements, Kind::Clip});
    expected.push_back({elements + "." + Winplan::WIN_X2, Kind::Clip});
    for (const char* entry : Winplan::ENTRIES) {
        // The lit state is a frame of the entry's own clip, so the clip needs at least as many
        // frames as that frame's number.
        expected.push_back({elements + "." + entry, Kind::Clip, WinplanSymbol::FRAME_WIN});
        expected.push_back({elements + "." + entry + "." + WinplanSymbol::VALUE, Kind::Text});
    }
    const std::string freeGame = Game::FREE_GAME;
    expected.push_back({freeGame, Kind::Clip});
    expected.push_back({freeGame + "." + FreeSpin::TEXT_FREE_SPIN, Kind::Text});
    expected.push_back({freeGame + "." + FreeSpin::TEXT_NUMBER, Kind::Text});
    // Played once at their frame rates: at least a few frames each.
    expected.push_back({Game::WIN_X2, Kind::Clip, 2});
    expected.push_back({Game::BONUS_HIGHLIGHT_L, Kind::Clip, 2});
    expected.push_back({Game::BONUS_HIGHLIGHT_R, Kind::Clip, 2});
    return expected;
}

class GameArtTest : public common::view::testing::ArtLibraryTest {
protected:
    GameArtTest() : ArtLibraryTest(ART) {}
};

TEST_F(GameArtTest, TheGameClipHasEveryChildTheViewReaches) {
    const auto game = library->create(Game::ART_CLASS);
    ASSERT_NE(game, nullptr);
    expectChildren(game, gameChildren());
}

TEST_F(GameArtTest, EverySymbolHasItsStillWinClipAndMorphOfTheCellSize) {
    const auto cell = library->create(GameGraphics::BACKGROUND_NORMAL);
    ASSERT_NE(cell, nullptr);
    // The id is the index into the class name tables for stills, win clips and morphs alike, so
    // these must keep the same symbol order.
    for (int id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        SCOPED_TRACE(id);
        const std::size_t i = static_cast<std::size_t>(id);
        const auto still = library->create(GameGraphics::SYMBOL_CLASSES[i]);
        ASSERT_NE(still, nullptr) << GameGraphics::SYMBOL_CLASSES[i];
        // A still may be smaller than the cell but not larger, since it has to fit on the
        // background it is drawn over.
        EXPECT_LE(still->width(), cell->width());
        EXPECT_LE(still->height(), cell->height());
        const auto win = std::dynamic_pointer_cast<MovieClip>(library->create(GameGraphics::WIN_CLASSES[i]));
        ASSERT_NE(win, nullptr) << GameGraphics::WIN_CLASSES[i];
        EXPECT_GT(win->totalFrames(), 1);
        // This is the joker itself, which has nothing to morph into: morph() gives null for it,
        // and the rest of the loop body, which needs a morph clip, is skipped.
        if (id == quintellib::Constants::THREE_BAR) {
            EXPECT_EQ(GameGraphics::morph(id), nullptr);
            continue;
        }
        const auto morph =
            std::dynamic_pointer_cast<MovieClip>(library->create(GameGraphics::MORPH_CLASSES[i]));
        ASSERT_NE(morph, nullptr) << GameGraphics::MORPH_CLASSES[i];
        EXPECT_GT(morph->totalFrames(), 1);
    }
}

TEST_F(GameArtTest, BackgroundsAreOfOneSizeAndTheLineButtonHasItsTwoLamps) {
    const auto normal = library->create(GameGraphics::BACKGROUND_NORMAL);
    const auto bonus = library->create(GameGraphics::BACKGROUND_BONUS);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(normal->width(), bonus->width());
    EXPECT_EQ(normal->height(), bonus->height());
    const auto button = std::dynamic_pointer_cast<MovieClip>(library->create(GameGraphics::WINLINE_BUTTON));
    ASSERT_NE(button, nullptr);
    // Equality, not a minimum: the lit lamp has to be the last frame of the button.
    EXPECT_EQ(button->totalFrames(), GameGraphics::BUTTON_LIT);
}

TEST(GameSoundsTest, EverySoundIsThereWithALength) {
    testing::useShippedArt();
    for (const char* name : GameSounds::NAMES) {
        SCOPED_TRACE(name);
        const auto sound = GameSounds::get(name);
        ASSERT_NE(sound, nullptr);
        EXPECT_GT(sound->length(), 0);
    }
}

TEST(GameSoundsTest, AMissingSoundIsSilentInsteadOfFailing) {
    GameArt::setSoundFolder(std::string(VELBROOK_TEST_DATA) + "/no-such-sounds");
    const auto sound = GameSounds::get(GameSounds::STOP);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->length(), 0);
    testing::useShippedArt();
    // The same name was just read as silent, so a length here proves that the empty sound is not
    // kept once the folder changes.
    EXPECT_GT(GameSounds::get(GameSounds::STOP)->length(), 0) << "read again from the shipped folder";
}

} // namespace
} // namespace quintel

namespace quintel {
namespace {

TEST(GameTest, StartsWithTheHighlightsHiddenAndThePayTableEmptyAndUnlit) {
    testing::useShippedArt();
    const auto game = Game::create();
    // Hidden is not enough: a highlight that ran on unseen would start from some later frame when
    // it is shown, so it must also stand on frame 1.
    for (const auto& highlight : {game->bonusHighlightL(), game->bonusHighlightR()}) {
        EXPECT_FALSE(highlight->visible());
        EXPECT_FALSE(highlight->isPlaying());
        EXPECT_EQ(highlight->currentFrame(), 1);
    }
    EXPECT_FALSE(game->winplan().winX2()->isPlaying());
    for (int id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        const auto entry = game->winplan().entry(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value()->text(), "") << id;
        EXPECT_EQ(entry->clip()->currentFrame(), WinplanSymbol::FRAME_NO_WIN) << id;
        EXPECT_EQ(entry->clip()->name(), Winplan::ENTRIES[static_cast<std::size_t>(id)]);
    }
    // The ids start at 0 and the last one is 8, so 9 is the first id past the table and gives
    // null, as reel(3) does for the three reels 0 to 2.
    EXPECT_EQ(game->winplan().entry(9), nullptr);
    const auto made = std::dynamic_pointer_cast<Game>(Game::guiClass()->create());
    ASSERT_NE(made, nullptr) << "the views factory makes the same clip";
    EXPECT_EQ(made->numChildren(), game->numChildren());
    EXPECT_EQ(game->reel(3), nullptr);
    EXPECT_EQ(game->reel(1)->x(), 242);
}

// Without its art the game still builds, from stand-ins, and draws nothing where the art is missing.
TEST(GameTest, MissingArtGivesStandInsInsteadOfFailing) {
    // Has to come before create(), which builds the clip from the folder set at that moment.
    GameArt::setFolder(std::string(VELBROOK_TEST_DATA) + "/no-such-art");
    const auto game = Game::create();
    EXPECT_NE(game->reel(0), nullptr);
    EXPECT_NE(game->winplan().entry(0)->value(), nullptr);
    EXPECT_NE(game->freeGame().textNumber(), nullptr);
    const ReelSymbolGraphicSet symbols(GameGraphics::backgroundNormal());
    // The set keeps one bitmap for each of the nine symbols even without art, so looking one up by
    // id still works; only the size drops to 0.
    EXPECT_EQ(symbols.bitmapDatas().size(), 9u);
    EXPECT_EQ(symbols.width(), 0);
    testing::useShippedArt();
}

} // namespace
} // namespace quintel
