/*
 * Checks the plain key-value store: values survive reopening, names stay inside the data
 * directory, and a damaged file is kept. Each test uses its own temporary data home.
 */
#include "platform/store/LocalStore.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform::store;

TEST(LocalStoreTest, ValuesSurviveReopeningAndClearRemovesThem) {
    testsupport::TemporaryDataHome home;
    {
        LocalStore store("prefs");
        EXPECT_EQ(store.get("missing"), std::nullopt);
        store.set("sound", "on");
        // Tabs and line breaks must come back unchanged, and the backslash followed by t in the
        // value must not turn into a tab.
        store.set("odd\tkey\n", "line\nbreak\\tab\t");
    }
    LocalStore reopened("prefs");
    EXPECT_EQ(reopened.get("sound"), "on");
    EXPECT_EQ(reopened.get("odd\tkey\n"), "line\nbreak\\tab\t");
    reopened.clear();
    EXPECT_EQ(LocalStore("prefs").get("sound"), std::nullopt);
}

TEST(LocalStoreTest, StoreNamesCannotLeaveTheDataDirectory) {
    testsupport::TemporaryDataHome home;
    LocalStore("../../escape").set("k", "v");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
        if (entry.is_regular_file()) {
            // Slashes in a store name may create neither a path upward nor a subdirectory.
            EXPECT_EQ(entry.path().parent_path(), home.storeDirectory()) << entry.path();
        }
    }
    EXPECT_EQ(LocalStore("../../escape").get("k"), "v");
}

TEST(LocalStoreTest, UnreadableFileIsSetAsideNotOverwritten) {
    testsupport::TemporaryDataHome home;
    LocalStore("prefs").set("k", "v");
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(home.storeDirectory())) {
        // Only one store was written, so the last entry is its file.
        file = entry.path();
    }
    std::ofstream(file, std::ios::trunc) << "garbage";

    LocalStore damaged("prefs");
    ASSERT_TRUE(damaged.loadProblem());
    EXPECT_EQ(damaged.get("k"), std::nullopt);
    // Writing after the failed load must start a new file and leave the damaged one under its new
    // name.
    damaged.set("k", "new");
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.storeDirectory())) {
        kept += entry.path().string().find(".unreadable-") != std::string::npos;
    }
    EXPECT_EQ(kept, 1);
}
