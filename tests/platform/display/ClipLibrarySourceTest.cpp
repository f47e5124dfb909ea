/*
 * Checks a source that creates clips by class name from a folder and reports trouble through two
 * callbacks, one for an unreadable folder and one for a missing class. Repeated requests must not
 * repeat a report until the folder is set again.
 */
#include "platform/display/ClipLibrarySource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::display::ClipLibrarySource;

namespace {

const std::string SAMPLE = std::string(VELBROOK_ASSETS) + "/art/sample";

} // namespace

TEST(ClipLibrarySourceTest, ReadsOnFirstUseAndReportsWhatItCannotGiveOnce) {
    std::vector<std::string> unreadable;
    std::vector<std::string> missing;
    ClipLibrarySource source(
        SAMPLE + "/no-such-folder", [&](const std::string& error) { unreadable.push_back(error); },
        [&](const std::string& className) { missing.push_back(className); });

    EXPECT_EQ(source.create("Lamp"), nullptr);
    EXPECT_EQ(source.create("Lamp"), nullptr);
    EXPECT_EQ(unreadable.size(), 1u);
    // While the folder cannot be read, the class is not reported as missing, since nothing is
    // known about it.
    EXPECT_TRUE(missing.empty());

    source.setFolder(SAMPLE);
    EXPECT_EQ(source.folder(), SAMPLE);
    EXPECT_NE(source.create("Lamp"), nullptr);
    // Two calls give two separate objects.
    EXPECT_NE(source.create("Lamp"), source.create("Lamp"));
    EXPECT_EQ(source.create("Nothing"), nullptr);
    EXPECT_EQ(source.create("Nothing"), nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{"Nothing"});
    EXPECT_EQ(unreadable.size(), 1u);

    // A new folder is read afresh, and its missing classes are told again.
    source.setFolder(SAMPLE);
    EXPECT_EQ(source.create("Nothing"), nullptr);
    EXPECT_EQ(missing.size(), 2u);
}
