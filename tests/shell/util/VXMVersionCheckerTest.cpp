/*
 * Checks a version checker that compares a number from a server with one kept in a local file and,
 * when needed, replaces a movie and that version file. Each checker gets a fake fetch function
 * that records the address and answers at once, so the status is final as soon as startCheck()
 * returns. An update only has an effect after a check that found a newer version. The files live
 * in a scratch directory that is emptied before each test.
 */
#include "shell/util/VXMVersionChecker.h"

#include "platform/display/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

using util::VXMVersionChecker;

namespace {

// Binary mode returns the bytes as written, so a stray line end in a stored version would show up
// in the comparison.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class VXMVersionCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory = platform::display::testing::scratchPath("vxm_checker");
        // Removing comes first, so files left by an earlier run cannot be taken for a kept version
        // or movie.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    std::shared_ptr<VXMVersionChecker> checker(std::optional<std::string> serverText,
                                               const std::string& url = "https://files.example/game.txt") {
        // The server text is copied into the function, while the requests and the COMPLETE count
        // go to the fixture and add up over all checkers of a test. An absent text stands for a
        // server that did not answer.
        auto made = std::make_shared<VXMVersionChecker>(
            url, directory, [this, serverText](const std::string& asked, auto done) {
                requested.push_back(asked);
                done(serverText);
            });
        made->addEventListener(VXMVersionChecker::COMPLETE,
                               [this](const platform::events::EventPtr&) { ++completes; });
        return made;
    }
    void keepLocal(const std::string& text) {
        std::ofstream(directory / VXMVersionChecker::VERSION_FILE, std::ios::binary) << text;
    }

    std::filesystem::path directory;
    std::vector<std::string> requested;
    int completes = 0;
};

TEST_F(VXMVersionCheckerTest, StatusValuesAreThoseOfTheScheme) {
    EXPECT_EQ(VXMVersionChecker::IDLE, -1);
    EXPECT_EQ(VXMVersionChecker::WORKING, 0);
    EXPECT_EQ(VXMVersionChecker::ERROR, 1);
    // The numbers are not consecutive: there is no status 2 between ERROR and OK in this list.
    EXPECT_EQ(VXMVersionChecker::OK, 3);
    EXPECT_EQ(checker("1")->getStatus(), VXMVersionChecker::IDLE);
}

TEST_F(VXMVersionCheckerTest, ComparesTheServerVersionWithTheKeptOne) {
    struct Case {
        std::optional<std::string> local;
        std::string server;
        bool updateRequired;
    };
    // No kept file means an update is required. Blanks and line ends around the server's number do
    // not matter: "7\n" equals a kept "7", and " 7 " is newer than 6. A kept "six" against 0 and a
    // kept "7.9" against 7 ask for no update.
    const std::vector<Case> cases = {{std::nullopt, "7", true},
                                     {"7", "7\n", false},
                                     {"six", "0", false},
                                     {"6", " 7 ", true},
                                     {"7.9", "7", false}};
    for (const auto& c : cases) {
        // Each case starts without a kept version, or the text of the case before would still be
        // there for a case that has none.
        std::filesystem::remove(directory / VXMVersionChecker::VERSION_FILE);
        if (c.local) {
            keepLocal(*c.local);
        }
        auto check = checker(c.server);
        check->startCheck();
        EXPECT_EQ(check->getStatus(), VXMVersionChecker::OK) << c.server;
        EXPECT_EQ(check->updateVersionRequired(), c.updateRequired)
            << c.local.value_or("none") << " " << c.server;
    }
    // One COMPLETE for each check, whether or not an update is required.
    EXPECT_EQ(completes, static_cast<int>(cases.size()));
}

TEST_F(VXMVersionCheckerTest, AnUnreachableOrPlainAddressEndsInErrorAndUpdateWritesNothing) {
    for (const auto& [text, url] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "https://files.example/game.txt"}, {"7", "http://files.example/game.txt"}}) {
        auto check = checker(text, url);
        check->startCheck();
        EXPECT_EQ(check->getStatus(), VXMVersionChecker::ERROR) << url;
        // The update call after a failed check must leave the disk alone, even though it is given
        // content.
        check->update("movie");
        EXPECT_FALSE(std::filesystem::exists(directory / VXMVersionChecker::MOVIE_FILE));
    }
    // Two checks but one request: the http address is refused before the fetch function is called.
    // Both checks still announce COMPLETE, so that event means finished and not successful.
    EXPECT_EQ(requested.size(), 1u) << "a plain address is never asked";
    EXPECT_EQ(completes, 2);
}

TEST_F(VXMVersionCheckerTest, UpdateReplacesTheMovieAndTheVersionOnlyWhenRequired) {
    keepLocal("7");
    auto current = checker("7");
    current->startCheck();
    current->update("new movie");
    // The check ended in OK here, but 7 against 7 requires nothing, so the content passed in is
    // dropped.
    EXPECT_FALSE(std::filesystem::exists(directory / VXMVersionChecker::MOVIE_FILE));

    auto outdated = checker("8\r\n");
    outdated->startCheck();
    outdated->update("new movie");
    EXPECT_EQ(readAll(directory / VXMVersionChecker::MOVIE_FILE), "new movie");
    // The version is stored as "8", without the line end the server sent.
    EXPECT_EQ(readAll(directory / VXMVersionChecker::VERSION_FILE), "8");
    // No file with the .part suffix may be left beside the finished movie.
    EXPECT_FALSE(std::filesystem::exists(directory / (VXMVersionChecker::MOVIE_FILE + ".part")));
}

} // namespace
