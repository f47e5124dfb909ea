/*
 * Checks that each reel symbol is drawn over the cell background, so the open parts of its picture
 * show that background. One test uses the shipped art and compares pixels with the background
 * rendered alone; the other writes a tiny art library in which the symbol is larger than the
 * background. Both set the global GameArt folder before they build the set, because the pictures
 * are found through it.
 */
#include "games/cindral/view/ReelSymbolGraphicSet.h"
#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "reels/slot/spin/SymbolRenderer.h"
#include "slotgame/common/view/GameArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace cindral::view {
namespace {

using common::view::GameArt;
using symbol::ReelSymbols;

class CindralReelSymbolGraphicSetTest : public ::testing::Test {
protected:
    // The art folder is static state that outlives a test, and one test deletes the folder it
    // pointed to, so the shipped art is set again after each test.
    void TearDown() override { GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art"); }
};

TEST_F(CindralReelSymbolGraphicSetTest, EverySymbolShowsTheCellBackgroundWhereItsOwnPictureIsOpen) {
    GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    const ReelSymbolGraphicSet set(ReelSymbols::graphic(ReelSymbols::backgroundNormal));
    EXPECT_EQ(set.width(), 163);
    EXPECT_EQ(set.height(), 150);
    const auto background = ReelSymbols::graphic(ReelSymbols::backgroundNormal)();
    const auto cell = slot::spin::SymbolRenderer::render(*background);
    ASSERT_EQ(set.bitmapDatas().size(), static_cast<std::size_t>(model::Constants::NUM_SYMBOLS));
    for (std::size_t id = 0; id < set.bitmapDatas().size(); ++id) {
        SCOPED_TRACE(ReelSymbols::SYMBOLS[id]);
        const auto& bitmap = set.bitmapDatas()[id];
        ASSERT_EQ(bitmap->width(), 163);
        ASSERT_EQ(bitmap->height(), 150);
        // The corners lie outside every symbol's picture.
        for (const auto& [x, y] : {std::pair{2, 2}, {160, 2}, {2, 147}, {160, 147}}) {
            EXPECT_EQ(bitmap->getPixel32(x, y), cell->getPixel32(x, y)) << x << "," << y;
        }
        // Every fifth pixel is sampled: 33 columns by 30 rows give 990 points, of which more than
        // 200 must differ from the bare background.
        int own = 0;
        for (int y = 0; y < 150; y += 5) {
            for (int x = 0; x < 163; x += 5) {
                own += bitmap->getPixel32(x, y) != cell->getPixel32(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(own, 200) << "the symbol covers a good part of its cell";
        // The shift leaves the alpha byte of the ARGB value.
        EXPECT_EQ(bitmap->getPixel32(2, 2) >> 24, 0xFFU) << "opaque";
    }
}

TEST_F(CindralReelSymbolGraphicSetTest, ASymbolLargerThanTheBackgroundGivesABitmapOfItsOwnSize) {
    // The process id in the name keeps test runs in parallel from writing to the same folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("cindral-art-" + std::to_string(::getpid()));
    const auto art = folder / "cindral";
    std::filesystem::create_directories(art / "svg");
    std::ofstream(art / "svg" / "cell.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
           R"(<rect width="10" height="10" fill="#00FF00"/></svg>)";
    std::ofstream(art / "svg" / "big.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30" viewBox="0 0 20 30">)"
           R"(<rect x="12" y="0" width="8" height="30" fill="#FF0000"/></svg>)";
    std::ofstream(art / "library.json")
        << R"({"library": "cindral", "classes": {)"
           R"("backgroundNormal": {"size": [10, 10], "layers": [{"svg": "cell.svg"}]},)"
           R"("reelSymbolTeufel": {"size": [20, 30], "frames": 2, "layers": [{"svg": "big.svg"}]}}})";
    GameArt::setFolder(folder.string());

    const ReelSymbolGraphicSet set(ReelSymbols::graphic(ReelSymbols::backgroundNormal));
    EXPECT_EQ(set.width(), 10);
    const auto& devil = set.bitmapDatas().front();
    EXPECT_EQ(devil->width(), 20);
    EXPECT_EQ(devil->height(), 30);
    // The red bar covers only x 12 to 19. Point (5, 5) therefore shows the 10 by 10 green cell,
    // (5, 20) lies below that cell, and (15, 20) falls on the bar.
    EXPECT_EQ(devil->getPixel32(5, 5), 0xFF00FF00U) << "the background beneath";
    EXPECT_EQ(devil->getPixel32(5, 20), 0xFF000000U) << "black beyond the background";
    EXPECT_EQ(devil->getPixel32(15, 20), 0xFFFF0000U);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace cindral::view
