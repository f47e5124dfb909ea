/*
 * Checks the drawn art and the sounds against the names, sizes and frame counts that the game's
 * code relies on, so that a changed asset is noticed here and not as a missing child in the
 * running game. The fixture's tests create clips by class name from the library in ART, and
 * gameChildren() spells out the tree the Game clip has to contain, with a dot between parent and
 * child. The sound and win plan tests stand outside the fixture and set up their own folder or
 * library.
 */
#include "slotgame/common/view/ArtChildrenSupport.h"

#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/symbol/Sounds.h"
#include "games/cindral/symbol/Winplan.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cindral::symbol {
namespace {

using common::view::testing::expectChildren;
using common::view::testing::Expected;
using common::view::testing::find;
using common::view::testing::Kind;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::MovieClip;
using platform::display::TextField;

const std::string ART = std::string(VELBROOK_ASSETS) + "/art/cindral";

std::vector<Expected> gameChildren() {
    std::vector<Expected> expected;
    // Reel names count from 1, while Game's holder indexes count from 0. Five reels with four
    // layers each give 20 holders.
    for (int reel = 1; reel <= 5; ++reel) {
        for (const char* prefix : {"reel", "reelWin", "reelWinBorder", "reelFreeWin"}) {
            expected.push_back({prefix + std::to_string(reel), Kind::Holder});
        }
    }
    for (const char* holder : {"winLinesPlaceHolder", "winLinesBackgroundPlaceHolder", "winX3Animation",
                               "youWonPlaceHolder", "helpBonusGames"}) {
        expected.push_back({holder, Kind::Holder});
    }
    expected.push_back({"freeGamesText", Kind::Text});
    expected.push_back({"winplan", Kind::Clip});
    expected.push_back({std::string("winplan.") + Winplan::txtHotgames, Kind::Text});
    expected.push_back({std::string("winplan.") + Winplan::txtSubstitution, Kind::Text});
    for (const char* element : Winplan::ELEMENTS) {
        const std::string path = std::string("winplan.") + element;
        // Elements are listed together with a frame, FRAME_VALUE2, which the other entries leave
        // at its default.
        expected.push_back({path, Kind::Clip, Winplan::FRAME_VALUE2});
        for (const char* value : Winplan::VALUES) {
            // A value2 field is expected just in the elements named in ELEMENTS_WITH_TWO. The
            // names are C strings, so they are compared as string_view; == on the pointers would
            // compare addresses and not text.
            const bool two = std::find(Winplan::ELEMENTS_WITH_TWO.begin(), Winplan::ELEMENTS_WITH_TWO.end(),
                                       std::string_view(element)) != Winplan::ELEMENTS_WITH_TWO.end();
            if (std::string_view(value) != "value2" || two) {
                expected.push_back({path + "." + value, Kind::Text});
            }
        }
    }
    for (const char* marker : {"betLeft", "betRight"}) {
        expected.push_back({marker, Kind::Clip});
        expected.push_back({std::string(marker) + "." + WinplanBet::betRange, Kind::Clip});
    }
    return expected;
}

class CindralArtTest : public common::view::testing::ArtLibraryTest {
protected:
    CindralArtTest() : ArtLibraryTest(ART) {}
};

TEST_F(CindralArtTest, TheGameClipHasEveryChildTheViewReachesAndIsTurned) {
    const auto game = library->create("Game");
    ASSERT_NE(game, nullptr);
    expectChildren(game, gameChildren());
    // The turn belongs to the art clip; the Game object that holds it keeps its own rotation at 0.
    EXPECT_EQ(game->rotation(), 90);
}

TEST_F(CindralArtTest, EveryReelClipIsOfTheCellSizeAndRestsWhereTheSymbolSetReadsIt) {
    // The background cell is the yardstick: its own size is checked exactly, and the symbols are
    // then measured against it with half a unit of tolerance.
    const auto cell = library->create(ReelSymbols::backgroundNormal);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->width(), 163);
    EXPECT_EQ(cell->height(), 150);
    for (std::int32_t id = 0; id < model::Constants::NUM_SYMBOLS; ++id) {
        // A symbol's id is its index in SYMBOLS, so reordering that table would apply the
        // scatter's rest frame to another clip.
        const char* name = ReelSymbols::SYMBOLS[static_cast<std::size_t>(id)];
        SCOPED_TRACE(name);
        const auto symbol = clip(name);
        ASSERT_NE(symbol, nullptr);
        // The scatter rests on its first frame, every other symbol on its last: there the
        // clip has the cell's size.
        symbol->gotoAndStop(id == model::Constants::CND ? 1 : symbol->totalFrames());
        EXPECT_NEAR(symbol->width(), cell->width(), 0.5);
        EXPECT_NEAR(symbol->height(), cell->height(), 0.5);
        if (id != model::Constants::CND) {
            EXPECT_GT(symbol->totalFrames(), 1) << "the symbols are also the win clips";
        }
    }
}

TEST_F(CindralArtTest, TheFeatureClipsHaveTheirFramesAndNamedParts) {
    // Frame counts matter because playing times follow from them: at 15 frames a second, the 15
    // frames of the animated devil last one second.
    const std::pair<const char*, int> played[] = {{ReelSymbols::reelWinSymbolCND, 20},
                                                  {ReelSymbols::ReelWinSymbol_Devil, 25},
                                                  {ReelSymbols::reelSymbolAnimatedDevil, 15},
                                                  {AnimatedFire::ART_CLASS, 25},
                                                  {ReelSymbols::WinX3Animation, 1}};
    for (const auto& [name, frames] : played) {
        const auto c = clip(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->totalFrames(), frames) << name;
    }
    const auto fire = library->create(AnimatedFire::ART_CLASS);
    expectChildren(fire, {{AnimatedFire::value, Kind::Text}});
    EXPECT_NE(find(fire, AnimatedFire::button), nullptr);
    const auto blend = find(fire, AnimatedFire::blend);
    ASSERT_NE(blend, nullptr);
    EXPECT_FALSE(blend->visible()) << "shown only on the fires not chosen";
    expectChildren(library->create("HelpBonusGames"),
                   {{"title", Kind::Text}, {"message", Kind::Text}, {"hitarea", Kind::Holder}});
    // The badge is pulsed about its origin, which is its centre.
    const auto badge = library->create(ReelSymbols::WinX3Animation);
    // Measured in the badge's own coordinates, so its place in a parent has no influence. A box
    // from x = -40 with width 80 has its centre at -40 + 40 = 0; a deviation of one unit is
    // allowed.
    const auto bounds = badge->getBounds(badge.get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 1);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 1);
}

TEST(CindralSoundsTest, EverySoundOfTheGameIsThere) {
    // The sound folder is static state and has to be set before the first get().
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    for (const char* name : Sounds::NAMES) {
        EXPECT_GT(Sounds::get(name)->length(), 0) << name;
    }
}

TEST(CindralWinplanTest, StoppingTheElementsSendsEachToItsReadyFrame) {
    std::string error;
    const auto library = platform::display::ClipLibrary::load(ART, error);
    ASSERT_NE(library, nullptr) << error;
    std::vector<platform::display::MovieClipPtr> elements;
    for (const char* name : Winplan::ELEMENTS) {
        // A new win plan is created for each name and let go at once; the shared pointer keeps the
        // element alive without its parent.
        auto element = std::dynamic_pointer_cast<MovieClip>(find(library->create(Winplan::ART_CLASS), name));
        ASSERT_NE(element, nullptr) << name;
        // The element is set playing first, so that the stopped state checked below is the work of
        // stopElement().
        element->gotoAndPlay(Winplan::FRAME_VALUE3);
        elements.push_back(element);
    }
    // A null stands for an element that was not found: stopElement() has to pass over it, as the
    // checking loop does.
    elements.push_back(nullptr);
    Winplan::stopElement(elements);
    for (const auto& element : elements) {
        if (element) {
            EXPECT_EQ(element->currentFrame(), Winplan::FRAME_READY);
            EXPECT_FALSE(element->isPlaying());
        }
    }
}

} // namespace
} // namespace cindral::symbol
