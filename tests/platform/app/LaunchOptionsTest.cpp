/*
 * Feeds argument lists to LaunchOptions::parse, which returns a variant: the options when the
 * whole line is understood, or a string that says what is wrong with it. The first two tests read
 * the options alternative, flags first and then the content location and the parameters. The last
 * one goes through bad lines and compares the full error text, so a change of wording in the
 * parser has to be made here too.
 */
#include "platform/app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace platform::app {
namespace {

using Arguments = std::vector<std::string>;

TEST(LaunchOptions, ReadsTheRunsFlags) {
    const auto parsed =
        LaunchOptions::parse({"--headless", "--screenshot", "out.png", "--after", "100", "--frames", "5"});
    // The assertion ends the test on an error string, since std::get on the wrong alternative
    // would throw.
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_FALSE(options.version);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.afterMs, 100);
    EXPECT_EQ(options.frames, 5);

    // An empty command line is valid. Values that were not given stay nullopt, which keeps them
    // apart from a given value such as 0.
    const auto plain = std::get<LaunchOptions>(LaunchOptions::parse({}));
    EXPECT_FALSE(plain.headless);
    EXPECT_EQ(plain.screenshot, std::nullopt);
    EXPECT_EQ(plain.frames, std::nullopt);
    EXPECT_TRUE(std::get<LaunchOptions>(LaunchOptions::parse({"--version"})).version);
    EXPECT_TRUE(std::get<LaunchOptions>(LaunchOptions::parse({"--help"})).help);
}

TEST(LaunchOptions, ReadsTheContentLocationAndTheStartParametersInOrder) {
    const auto parsed =
        LaunchOptions::parse({"--content", "http://127.0.0.1:8080/", "--param", "dataServer=127.0.0.1:9001",
                              "--param", "Note=a=b", "--param", "Empty="});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.content, "http://127.0.0.1:8080/");
    using Pair = std::pair<std::string, std::string>;
    // Each parameter splits at its first '=', so "Note=a=b" becomes "Note" with "a=b". An empty
    // value is accepted, while an empty name is an error. The pairs stay in a vector, which keeps
    // the order of the command line.
    EXPECT_EQ(options.params,
              (std::vector<Pair>{{"dataServer", "127.0.0.1:9001"}, {"Note", "a=b"}, {"Empty", ""}}));
}

TEST(LaunchOptions, SaysWhatIsWrongWithACommandLine) {
    const struct {
        // The cases with a bad --after value also pass --screenshot, because --after without it is
        // an error of its own. "nan" is listed since common number parsers accept it, and the
        // twenty nines since they overflow a 64-bit integer. A missing value and an empty one give
        // different messages.
        Arguments arguments;
        std::string error;
    } cases[] = {
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "a.png", "--after"}, "--after needs a value"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after needs a number of milliseconds, not \"-1\""},
        {{"--screenshot", "a.png", "--after", "soon"},
         "--after needs a number of milliseconds, not \"soon\""},
        {{"--screenshot", "a.png", "--after", "nan"}, "--after needs a number of milliseconds, not \"nan\""},
        {{"--after", "100"}, "--after only goes with --screenshot"},
        {{"--frames", "0"}, "--frames needs a whole number of frames above 0, not \"0\""},
        {{"--frames", "2.5"}, "--frames needs a whole number of frames above 0, not \"2.5\""},
        {{"--frames", "99999999999999999999"},
         "--frames needs a whole number of frames above 0, not \"99999999999999999999\""},
        {{"--content"}, "--content needs a value"},
        {{"--content", ""}, "--content needs a folder or an address"},
        {{"--param", "dataServer"}, "--param needs NAME=VALUE, not \"dataServer\""},
        {{"--param", "=value"}, "--param needs NAME=VALUE, not \"=value\""},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"out.png"}, "unknown option \"out.png\""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.error);
        const auto parsed = LaunchOptions::parse(entry.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), entry.error);
    }
}

} // namespace
} // namespace platform::app
