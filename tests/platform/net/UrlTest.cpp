/*
 * Checks Url::parse with two tables: addresses that must be split into the parts an HTTP request
 * needs, and texts that must yield no result at all.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::net::Url;

TEST(UrlTest, SplitsHttpAddresses) {
    struct Case {
        std::string text, host, port, target, hostHeader;
        bool secure;
    };
    // A missing port becomes 80 or 443 by scheme, an empty path becomes "/" and the fragment is
    // dropped. IPv6 brackets leave the host but stay in the host header, which names a port such
    // as 8443 but not a default one.
    const std::vector<Case> cases = {
        {"http://example.org", "example.org", "80", "/", "example.org", false},
        {"HTTPS://example.org/a/b?x=1#frag", "example.org", "443", "/a/b?x=1", "example.org", true},
        {"http://127.0.0.1:8080/QxRgs/GameApi/Service?action=request", "127.0.0.1", "8080",
         "/QxRgs/GameApi/Service?action=request", "127.0.0.1:8080", false},
        {"https://[::1]:8443?q", "::1", "8443", "/?q", "[::1]:8443", true},
        {"http://[::1]/", "::1", "80", "/", "[::1]", false},
    };
    for (const auto& c : cases) {
        auto url = Url::parse(c.text);
        // Stops the test here, since the checks below dereference the result.
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->port(), c.port) << c.text;
        EXPECT_EQ(url->target(), c.target) << c.text;
        EXPECT_EQ(url->hostHeader(), c.hostHeader) << c.text;
        EXPECT_EQ(url->secure(), c.secure) << c.text;
    }
}

TEST(UrlTest, RefusesWhatCouldChangeTheRequest) {
    // Ports 0 and 65536 lie just outside the valid range. A space or a line break inside the
    // target could alter the request line or add a header.
    for (const char* text :
         {"ftp://example.org/", "file:///etc/passwd", "example.org/path", "http://", "http://:80/",
          "http://host:0/", "http://host:65536/", "http://host:8x/", "http://host:/", "http://user:pw@host/",
          "http://[::1/", "http://host/a b", "http://host/a\r\nX-Injected: 1", "http://host/\x7f"}) {
        EXPECT_FALSE(Url::parse(text)) << text;
    }
}
