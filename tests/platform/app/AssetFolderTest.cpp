/*
 * Checks where AssetFolder looks for assets relative to a program's path, using real folders below
 * a temporary root. The fixture creates that root with a bin folder and deletes it afterwards, and
 * the binary itself is never created because only its path is needed.
 */
#include "platform/app/AssetFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <vector>

namespace platform::app {
namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
protected:
    AssetFolderTest() { fs::create_directories(root / "bin"); }
    ~AssetFolderTest() override { fs::remove_all(root); }

    // Resolved up front because lookups return link targets, and a link inside the temporary path
    // would break the comparisons. The process id keeps parallel runs apart.
    const fs::path root = fs::weakly_canonical(fs::path(::testing::TempDir())) /
                          ("velbrook-assets-" + std::to_string(::getpid()));
    const fs::path binary = root / "bin" / "velbrook";
};

TEST_F(AssetFolderTest, FindsTheBuildTreesFolderBeforeTheInstalledOne) {
    struct Case {
        const char* what;
        std::vector<fs::path> folders;
        std::optional<fs::path> found;
    };
    const fs::path buildTree = root / "bin" / "assets";
    const fs::path installed = root / "share" / "velbrook";
    for (const auto& c : std::vector<Case>{{"neither", {}, std::nullopt},
                                           {"installed", {installed}, installed},
                                           {"build tree", {buildTree}, buildTree},
                                           {"both", {buildTree, installed}, buildTree}}) {
        SCOPED_TRACE(c.what);
        // The rows share one root, so folders from the row before must go; otherwise "build tree"
        // would also find the installed folder and repeat "both".
        fs::remove_all(buildTree);
        fs::remove_all(root / "share");
        for (const auto& folder : c.folders) {
            fs::create_directories(folder);
        }
        EXPECT_EQ(AssetFolder::beside(binary), c.found);
    }
}

TEST_F(AssetFolderTest, FollowsALinkedFolderAndIgnoresAFileOfThatName) {
    fs::create_directories(root / "checkout" / "assets");
    fs::create_directory_symlink(root / "checkout" / "assets", root / "bin" / "assets");
    EXPECT_EQ(AssetFolder::beside(binary), root / "checkout" / "assets");

    // Removes the link and not its target, leaving a plain file as the sole candidate.
    fs::remove(root / "bin" / "assets");
    fs::create_directories(root / "share");
    std::ofstream(root / "share" / "velbrook") << "not a folder";
    EXPECT_EQ(AssetFolder::beside(binary), std::nullopt);
}

TEST(AssetFolder, TheRunningProgramKnowsItsOwnPath) {
    const auto own = AssetFolder::ownExecutable();
    ASSERT_TRUE(own);
    EXPECT_TRUE(fs::is_regular_file(*own));
    EXPECT_TRUE(own->is_absolute());
}

} // namespace
} // namespace platform::app
