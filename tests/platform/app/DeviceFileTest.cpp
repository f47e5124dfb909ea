/*
 * Writes scratch files and checks that DeviceFile::read gives back their exact bytes, or nullopt
 * for a missing file, a folder or an empty path.
 */
#include "platform/app/DeviceFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace platform::app {
namespace {

std::filesystem::path scratch(const std::string& name) {
    // The process id keeps test runs that share a temporary folder from touching each other's
    // files.
    return std::filesystem::path(::testing::TempDir()) /
           ("velbrook-device-" + std::to_string(::getpid()) + "-" + name);
}

TEST(DeviceFile, ReadsAWholeFileWithItsBytes) {
    const auto path = scratch("descriptor.xml");
    // The length of 30 is passed because the text holds a zero byte; without it the string would
    // end after the 13 characters of the opening tag.
    const std::string content("<application>\0\xFF</application>\n", 30);
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_EQ(DeviceFile::read(path), content);
    std::filesystem::remove(path);
}

TEST(DeviceFile, GivesNoneForWhatIsNotAFileToRead) {
    const auto folder = scratch("folder");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(DeviceFile::read(scratch("absent.xml")), std::nullopt);
    EXPECT_EQ(DeviceFile::read(folder), std::nullopt);
    EXPECT_EQ(DeviceFile::read(""), std::nullopt);
    std::filesystem::remove(folder);
}

} // namespace
} // namespace platform::app
