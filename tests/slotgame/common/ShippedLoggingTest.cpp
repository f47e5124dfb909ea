// The shipped logging configuration against the loggers the program's sources create.

#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The adjacent string literals from `at` on, joined as the compiler joins them; empty when the
// text there is no literal.
std::string literalsAt(const std::string& text, std::size_t at) {
    std::string joined;
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || text[at] != '"') {
            return joined;
        }
        const auto end = text.find('"', at + 1);
        if (end == std::string::npos) {
            return joined;
        }
        joined += text.substr(at + 1, end - at - 1);
        at = end + 1;
    }
}

// Every logger name written as a literal in the sources: the argument of getLogger, or the
// constant a class keeps its logger's name in.
std::set<std::string> loggerNamesOfTheSources() {
    const std::vector<std::string> markers = {"getLogger(", "LOGGER = ", "LOGGER_NAME = "};
    std::set<std::string> names;
    const auto sources = std::filesystem::path(VELBROOK_ASSETS).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string text = contents(entry.path());
        for (const auto& marker : markers) {
            for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
                if (auto name = literalsAt(text, at + marker.size()); !name.empty()) {
                    names.insert(std::move(name));
                }
            }
        }
    }
    return names;
}

std::vector<std::string> configuredLoggers() {
    const std::string text = contents(std::string(VELBROOK_ASSETS) + "/Init/logging.xml");
    std::vector<std::string> names;
    for (const auto& logger : platform::xml::XmlParser::parse(text).elements("logger")) {
        names.push_back(logger.attribute("name").value_or(""));
    }
    return names;
}

// A logger takes its level from the nearest configured logger whose name is a dotted prefix of
// its own; "global" reaches every logger and so tells nothing about a spelling.
bool reached(const std::string& name, const std::vector<std::string>& configured) {
    for (const auto& entry : configured) {
        if (entry != "global" && (name == entry || name.rfind(entry + ".", 0) == 0)) {
            return true;
        }
    }
    return false;
}

TEST(ShippedLoggingTest, AnEntryOfTheFileReachesEveryLoggerWhicheverItsSpelling) {
    const auto configured = configuredLoggers();
    ASSERT_FALSE(configured.empty());
    const auto names = loggerNamesOfTheSources();
    ASSERT_GT(names.size(), 100u) << "the sources were not found";
    for (const std::string spelling : {"net.Lumora.online.games.slot.common.SlotCommonContent",
                                       "net.lumora.online.client.actions.ActionsFactory"}) {
        EXPECT_EQ(names.count(spelling), 1u) << spelling;
    }
    for (const auto& name : names) {
        EXPECT_TRUE(reached(name, configured)) << name;
    }
}

} // namespace
