/*
 * Checks the text line made from a log record: first the formatter alone with fixed times and
 * zones, then the logger field through a real logger and captured standard error.
 */
#include "foundation/logging/DefaultFormatter.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace logging;

namespace {

// Pins the local time zone for one test, so the GMT offset of the line is known.
class TimeZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. tzset makes the C library take up the change.
    explicit TimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        _old = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            // A variable that was not set before has to be removed, since an empty TZ is not the
            // same as none.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

LogRecord::Clock::time_point at(std::time_t seconds, int milliseconds) {
    return LogRecord::Clock::from_time_t(seconds) + std::chrono::milliseconds(milliseconds);
}

} // namespace

TEST(DefaultFormatterTest, WritesDateMillisecondsLoggerFieldLevelAndMessage) {
    // 2026-03-07 08:05:09 UTC
    const std::time_t when = 1772870709;
    struct Case {
        const char* zone;
        int milliseconds;
        const char* line;
    };
    // POSIX zone texts count westwards, so "XYZ-5:30" lies east of Greenwich: 08:05:09 becomes
    // 13:35:09 and prints +0530. "XYZ10" goes back ten hours into Friday. Milliseconds are not
    // padded; 7 prints as ",7".
    const std::vector<Case> cases{
        {"UTC0", 7, "Sat Mar 7 08:05:09 GMT+0000 2026,7 |  Content: null ## a.b | [INFO] hello"},
        {"XYZ-5:30", 999, "Sat Mar 7 13:35:09 GMT+0530 2026,999 |  Content: null ## a.b | [INFO] hello"},
        {"XYZ10", 0, "Fri Mar 6 22:05:09 GMT-1000 2026,0 |  Content: null ## a.b | [INFO] hello"},
    };
    for (const auto& c : cases) {
        TimeZone zone(c.zone);
        LogRecord record(at(when, c.milliseconds), " Content: null ## a.b", Level::INFO, "hello");
        EXPECT_EQ(DefaultFormatter().format(record), c.line) << c.zone;
    }
}

TEST(DefaultFormatterTest, LoggerFieldCarriesContentNameOnceSet) {
    // Runs in its own process under ctest; the content name is process-wide and never cleared.
    logging::testing::StderrCapture capture;
    auto logger = Logger::getLogger("DefaultFormatterTest.content");
    logger->info("before");
    // The same logger object prints "null" before this call and "INIT" after it, so the content
    // name is looked up for each record.
    Logger::ContentName("INIT");
    logger->info("after");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" |  Content: null ## DefaultFormatterTest.content | [INFO] before"),
              std::string::npos);
    EXPECT_NE(lines[1].find(" |  Content: INIT ## DefaultFormatterTest.content | [INFO] after"),
              std::string::npos);
}
