/*
 * Checks which addresses BrowserOpener turns into an xdg-open command and what open reports. The
 * launcher is passed in as a function, so no browser starts during the tests.
 */
#include "platform/app/BrowserOpener.h"

#include <gtest/gtest.h>

namespace platform::app {
namespace {

using Arguments = std::vector<std::string>;

TEST(BrowserOpener, OpensHttpAndHttpsAddressesAsOneArgumentOfXdgOpen) {
    // Characters such as & ; and $ have a meaning in a shell, so the address must remain one
    // unchanged argument. The scheme matches in capitals too.
    for (const std::string url : {"https://cashier.example.com/deposit?user=7&amount=10",
                                  "http://example.com", "HTTPS://example.com/a;b$(c)`d`|e"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(BrowserOpener::commandFor(url), (Arguments{"xdg-open", url}));
    }
}

TEST(BrowserOpener, RefusesEveryOtherAddress) {
    const struct {
        const char* what;
        std::string url;
    } cases[] = {
        {"script", "javascript:window.location.reload();"},
        {"script in capitals", "JavaScript:alert(1)"},
        {"local file", "file:///etc/passwd"},
        {"data", "data:text/html,<script>alert(1)</script>"},
        {"an option for the opener", "--help"},
        {"relative", "./ErrorPage.aspx"},
        {"no host", "https://"},
        {"user part", "https://user@example.com/"},
        {"white space", "https://example.com/ --help"},
        {"line break", "https://example.com/\nx"},
        {"empty", ""},
    };
    // Refusal is an empty optional and not an empty command, so callers must test it before use.
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        EXPECT_EQ(BrowserOpener::commandFor(refused.url), std::nullopt);
    }
}

TEST(BrowserOpener, StartsOnlyWhatItAccepts) {
    std::vector<Arguments> started;
    BrowserOpener opener([&](const Arguments& arguments) {
        started.push_back(arguments);
        return true;
    });
    // A refused address never reaches the launcher, so started holds one entry. The window name
    // does not appear in the command.
    EXPECT_FALSE(opener.open("javascript:window.location.reload();", "_self"));
    EXPECT_TRUE(opener.open("https://example.com/help", "_blank"));
    EXPECT_EQ(started, (std::vector<Arguments>{{"xdg-open", "https://example.com/help"}}));
}

TEST(BrowserOpener, ReportsABrowserThatCouldNotBeStarted) {
    // The address is acceptable here, so the false result comes from the launcher alone.
    BrowserOpener opener([](const Arguments&) { return false; });
    EXPECT_FALSE(opener.open("https://example.com/"));
}

} // namespace
} // namespace platform::app
