/*
 * Runs a table of optional paths, each with an asset kind, through LocalizedAssetAddress::resolve
 * against one base address and compares the outcome with the expected address or none. An accepted
 * path is appended to the base unchanged, and a refused one yields no value, not an empty string.
 * The call needs no object, so another rule is covered by adding a row.
 */
#include "gui/client/localization/LocalizedAssetAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using client::localization::LocalizedAssetAddress;
using Kind = LocalizedAssetAddress::Kind;

namespace {

TEST(LocalizedAssetAddressTest, TakesOnlyDataFilesInsideTheContent) {
    struct Case {
        std::optional<std::string> path;
        Kind kind;
        std::optional<std::string> address;
    };
    // Letter case, a leading "./" and a name that merely begins with two dots are kept:
    // "art/..logo.png" becomes "base/art/..logo.png", while ".." as a whole segment is refused.
    const std::vector<Case> cases = {
        {"sounds/en/win.ogg", Kind::Sound, "base/sounds/en/win.ogg"},
        {"sounds/en/WIN.WAV", Kind::Sound, "base/sounds/en/WIN.WAV"},
        {"art/de/logo.png", Kind::Graphics, "base/art/de/logo.png"},
        {"./art/logo.svg", Kind::Graphics, "base/./art/logo.svg"},
        {"art/..logo.png", Kind::Graphics, "base/art/..logo.png"},
        {"art/logo.png", Kind::Sound, std::nullopt},
        {"sounds/win.ogg", Kind::Graphics, std::nullopt},
        {"game.swf", Kind::Graphics, std::nullopt},
        {"../outside.png", Kind::Graphics, std::nullopt},
        {"art/../../outside.png", Kind::Graphics, std::nullopt},
        {"art/..", Kind::Graphics, std::nullopt},
        {"/etc/logo.png", Kind::Graphics, std::nullopt},
        {"http://example.com/logo.png", Kind::Graphics, std::nullopt},
        {"file:logo.png", Kind::Graphics, std::nullopt},
        {"C:/logo.png", Kind::Graphics, std::nullopt},
        {"art\\..\\logo.png", Kind::Graphics, std::nullopt},
        {"art/%2e%2e/logo.png", Kind::Graphics, std::nullopt},
        {"art/logo\n.png", Kind::Graphics, std::nullopt},
        {"", Kind::Graphics, std::nullopt},
        {std::nullopt, Kind::Sound, std::nullopt},
    };
    for (const auto& c : cases) {
        // A failing row prints its path, and an absent path prints as "(none)".
        EXPECT_EQ(LocalizedAssetAddress::resolve("base/", c.path, c.kind), c.address)
            << c.path.value_or("(none)");
    }
}

} // namespace
