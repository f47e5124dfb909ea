/*
 * Loads the game's art and sounds from the assets folder and checks them against the names and
 * sizes the code relies on. The constants of Game, ReelSymbol, WheelSymbol and BonusClips are
 * turned into lists of expected children and compared with the clips that the library creates. A
 * renamed child, a missing frame or a picture of another size thus fails here and not in the
 * middle of a presentation.
 */
#include "slotgame/common/view/ArtChildrenSupport.h"

#include "games/pyrelle/symbol/Game.h"
#include "games/pyrelle/symbol/GameSound.h"
#include "games/pyrelle/symbol/ReelSymbol.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pyrelle::symbol {
namespace {

using common::view::testing::expectChildren;
using common::view::testing::Expected;
using common::view::testing::find;
using common::view::testing::Kind;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::MovieClip;
using platform::display::TextField;

const std::string ART = std::string(VELBROOK_ASSETS) + "/art/pyrelle";

class PyrelleArtTest : public common::view::testing::ArtLibraryTest {
protected:
    // The base fixture gets the folder from here and offers the library and clip() that the tests
    // below use.
    PyrelleArtTest() : ArtLibraryTest(ART) {}
};

TEST_F(PyrelleArtTest, TheGameClipHasEveryChildTheViewReachesAndIsTurned) {
    std::vector<Expected> expected;
    // The reel holders and the holders for their win clips are parallel tables, so one index
    // serves both.
    for (std::size_t reel = 0; reel < Game::reelSpin.size(); ++reel) {
        expected.push_back({Game::reelSpin[reel], Kind::Holder});
        expected.push_back({Game::reelSpinWin[reel], Kind::Holder});
    }
    for (const char* marker : Game::winlineButtons) {
        expected.push_back({marker, Kind::Clip, 2});
    }
    for (const char* holder :
         {Game::lineWinPlaceholder, Game::wheels[0], Game::wheels[1], Game::fuse, Game::youWonDialog}) {
        expected.push_back({holder, Kind::Holder});
    }
    expected.push_back({Game::logo, Kind::Clip, 2});
    expected.push_back({Game::bonusText, Kind::Text});
    expected.push_back({Game::winplan, Kind::Clip});
    // A dotted path leads to a child inside a child: the bonus animation and the plan's entries
    // sit within the plan's clip, not on the game itself.
    expected.push_back({std::string(Game::winplan) + "." + Game::bonusAnimation, Kind::Clip, 2});
    for (const char* entry : Game::winplanEntries) {
        const std::string path = std::string(Game::winplan) + "." + entry;
        expected.push_back({path, Kind::Clip, 3});
        expected.push_back({path + "." + Game::value_normal, Kind::Text});
        expected.push_back({path + "." + Game::value_bonus, Kind::Text});
    }
    // The clip is created by its class name, and a null result ends the test before the children
    // are searched.
    const auto game = library->create(Game::ART_CLASS);
    ASSERT_NE(game, nullptr);
    expectChildren(game, expected);
    // The art is stored turned by a quarter, so the view tests can put the game on an upright
    // stage without rotating it themselves.
    EXPECT_EQ(game->rotation(), 90);
}

TEST_F(PyrelleArtTest, ReelAndWheelPicturesShareTheirSetsSizeAndEveryClipHasItsFrames) {
    for (const char* name : ReelSymbol::reelSymbols) {
        const auto picture = library->create(name);
        ASSERT_NE(picture, nullptr) << name;
        // The height of 134 is also the distance between two rows: the middle segments below are
        // measured with it, and so are the cells in the mediator's tests.
        EXPECT_EQ(library->description(name)->width, 220) << name;
        EXPECT_EQ(library->description(name)->height, 134) << name;
    }
    // The mirrored set must match the first plain wheel picture in width, so that either set fits
    // the same wheel.
    for (const auto& names : {WheelSymbol::reelSymbols, WheelSymbol::reelSymbolsMirrored}) {
        for (const char* name : names) {
            ASSERT_NE(library->create(name), nullptr) << name;
            EXPECT_EQ(library->description(name)->width,
                      library->description(WheelSymbol::reelSymbols[0])->width);
        }
    }
    // Win clips and joker morphs share an index as well. A clip of one frame would be a still
    // picture, hence the demand for more than one.
    for (std::size_t index = 0; index < ReelSymbol::winClips.size(); ++index) {
        ASSERT_NE(clip(ReelSymbol::winClips[index]), nullptr);
        EXPECT_GT(clip(ReelSymbol::winClips[index])->totalFrames(), 1);
        ASSERT_NE(clip(ReelSymbol::jokerMorphs[index]), nullptr);
        EXPECT_GT(clip(ReelSymbol::jokerMorphs[index])->totalFrames(), 1);
    }
    for (const char* piece : {WinlineSegments::startLine, WinlineSegments::endLine}) {
        ASSERT_NE(library->createBitmapData(piece), nullptr) << piece;
    }
    for (std::size_t kind = 0; kind < WinlineSegments::midLines.size(); ++kind) {
        const auto piece = library->createBitmapData(WinlineSegments::midLines[kind]);
        ASSERT_NE(piece, nullptr);
        // Height depends on how far a kind lies from the middle one, kind 2: kind 0 gives 20 + 134
        // x 2 = 288, kind 1 gives 154 and kind 2 just the band of 20. The index is cast to int
        // because an unsigned kind - 2 would wrap round for the first two.
        EXPECT_EQ(piece->width(), 282);
        // Each row between the ends adds a row's height to the 20 of the band.
        EXPECT_EQ(piece->height(), 20 + 134 * std::abs(static_cast<int>(kind) - 2)) << kind;
    }
    const auto shaking = clip(BonusClips::BonusSymbol);
    ASSERT_NE(shaking, nullptr);
    expectChildren(shaking, {{BonusClips::symbol, Kind::Holder}});
}

TEST_F(PyrelleArtTest, TheFuseOutlastsBothBurnFramesAndHasEveryRowsParts) {
    const auto fuse = clip(BonusClips::AllFuse);
    ASSERT_NE(fuse, nullptr);
    // The timeline has to reach the frame of the full burn, or playing up to it would never
    // arrive.
    EXPECT_GE(fuse->totalFrames(), BonusClips::FULL_BURN_FRAME);
    std::vector<Expected> expected;
    for (const char* spark : {"sparkUP", "sparkEqual", "sparkDown"}) {
        expected.push_back({spark, Kind::Clip, 2});
    }
    // Rows have a full and a half variant, and each name comes with a second clip that ends in
    // "_new".
    for (const char* row : {"up", "equal", "down", "upHalf", "equalHalf", "downHalf"}) {
        expected.push_back({row, Kind::Holder});
        expected.push_back({std::string(row) + "_new", Kind::Clip, 2});
        const auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(find(fuse, row));
        ASSERT_NE(holder, nullptr) << row;
        // Exactly one child is required, since the code removes a piece from this holder; a second
        // one would be left standing.
        EXPECT_EQ(holder->numChildren(), 1) << "the piece that the code may take out";
    }
    expectChildren(fuse, expected);
}

TEST(PyrelleSoundsTest, EverySoundIsThereAndTheShakingLastsItsIntro) {
    // The folder is static state of GameSounds and has to be set before the first sound is
    // fetched.
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    for (const char* name : GameSound::names()) {
        EXPECT_GT(GameSound::get(name)->length(), 0) << name;
    }
    // The length is in milliseconds. The mediator's tests advance their clock by this very length
    // to reach the end of the shaking.
    EXPECT_EQ(GameSound::get(GameSound::bonus_intro)->length(), 1500);
}

} // namespace
} // namespace pyrelle::symbol
