/*
 * Checks how Game gives access to the parts of its art by name. With the real art the parts come
 * from the turned clip inside it; when the library lacks the class, Game hands out empty objects
 * that have the right name but no parent, so the parent tells the two cases apart. The art folder
 * is static state, set before Game::create() and put back after each test.
 */
#include "games/cindral/symbol/Game.h"
#include "slotgame/common/view/GameArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace cindral::symbol {
namespace {

class CindralGameTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so later tests do not inherit the temporary folder.
    void TearDown() override { common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art"); }
};

TEST_F(CindralGameTest, TheViewHoldsTheTurnedArtAndReachesEveryHolderThroughIt) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    const auto game = Game::create();
    ASSERT_EQ(game->numChildren(), 1);
    EXPECT_EQ(game->getChildAt(0)->rotation(), 90) << "the landscape art keeps its turn";
    EXPECT_EQ(game->rotation(), 0);
    for (const auto* names : {&Game::reel, &Game::reelWin, &Game::reelWinBorder, &Game::reelFreeWin}) {
        for (int index = 0; index < Game::REELS; ++index) {
            const auto holder = game->holder(*names, index);
            ASSERT_NE(holder, nullptr);
            EXPECT_NE(holder->parent(), nullptr)
                << (*names)[static_cast<std::size_t>(index)] << " is the art's";
        }
        EXPECT_EQ(game->holder(*names, Game::REELS), nullptr);
        EXPECT_EQ(game->holder(*names, -1), nullptr);
    }
    // Rows of a per-reel holder are placed at y = row x cell height below the reel's top cell.
    EXPECT_EQ(game->holder(Game::reel, 1)->x() - game->holder(Game::reel, 0)->x(), 171);
    // The fires' holder has to stand at the same x as its reel, or fires would burn beside their
    // scatters.
    EXPECT_EQ(game->holder(Game::reelFreeWin, 4)->x(), game->holder(Game::reel, 4)->x());
    for (const char* name : {Game::winLinesPlaceHolder, Game::winLinesBackgroundPlaceHolder,
                             Game::winX3Animation, Game::youWonPlaceHolder, Game::helpBonusGames}) {
        EXPECT_NE(game->holder(name)->parent(), nullptr) << name;
    }
    for (const char* name : {Game::winplan, Game::betLeft, Game::betRight}) {
        EXPECT_NE(game->clip(name)->parent(), nullptr) << name;
    }
    EXPECT_NE(game->text(Game::freeGamesText)->parent(), nullptr);
}

TEST_F(CindralGameTest, ArtWithoutTheClassGivesEmptyStandIns) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("cindral-game-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "cindral" / "svg");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before Game::create() looks for it.
    std::ofstream(folder / "cindral" / "library.json") << R"({"library": "cindral", "classes": {}})";
    common::view::GameArt::setFolder(folder.string());
    const auto game = Game::create();
    EXPECT_EQ(game->holder(Game::reel, 0)->name(), "reel1");
    EXPECT_EQ(game->holder(Game::reel, 0)->parent(), nullptr);
    EXPECT_EQ(game->clip(Game::winplan)->name(), "winplan");
    EXPECT_EQ(game->text(Game::freeGamesText)->name(), "freeGamesText");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace cindral::symbol
