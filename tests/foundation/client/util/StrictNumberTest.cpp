/*
 * Runs texts through the number parser and checks that a text is read as a whole or not at all,
 * then checks the reading function built on the same rules. The table calls parse alone, which
 * gives a double or an empty optional. The fixture hangs a recording publisher on a logger so that
 * the warnings of read can be compared word for word.
 */
#include "foundation/client/util/StrictNumber.h"

#include "foundation/logging/LoggingSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace client::util {
namespace {

// Both bounds belong to the range: the table reads 65535 and turns down 65536.
constexpr StrictNumber::Range PORT = {0, 65535};
// The third member set to false admits fractions, so 7.5 is read with this range but refused with
// StrictNumber::ID.
constexpr StrictNumber::Range REAL = {0, 1000, false};

TEST(StrictNumber, OnlyAWholeTextThatIsANumberInRangeIsRead) {
    struct Case {
        const char* name;
        const char* text;
        StrictNumber::Range range;
        std::optional<double> value;
    };
    // 9007199254740993 has no exact double and rounds to 9007199254740992, which is already one
    // past the upper bound 9007199254740991; that is how the range check catches a text that would
    // silently turn into another id.
    const std::vector<Case> cases = {
        {"a whole number", "7", StrictNumber::ID, 7},
        {"the id that stands for none", "-1", StrictNumber::ID, -1},
        {"an exponent that makes a whole number", "7e2", StrictNumber::ID, 700},
        {"a whole number written with a point", "7.0", StrictNumber::ID, 7},
        {"a fraction where a real is allowed", "7.5", REAL, 7.5},
        {"the highest port", "65535", PORT, 65535},
        {"the highest id a real holds exactly", "9007199254740991", StrictNumber::ID, 9007199254740991.0},
        {"a number followed by letters", "7abc", StrictNumber::ID, std::nullopt},
        {"an empty text", "", StrictNumber::ID, std::nullopt},
        {"a blank before", " 7", StrictNumber::ID, std::nullopt},
        {"a blank after", "7 ", StrictNumber::ID, std::nullopt},
        {"a fraction where only whole numbers are allowed", "7.5", StrictNumber::ID, std::nullopt},
        {"a negative id other than none", "-2", StrictNumber::ID, std::nullopt},
        {"a negative port", "-1", PORT, std::nullopt},
        {"a port past the highest", "65536", PORT, std::nullopt},
        {"past 32 bits", "2147483648", StrictNumber::INT32, std::nullopt},
        {"an id that rounds into its neighbour", "9007199254740993", StrictNumber::ID, std::nullopt},
        {"a huge exponent that a real still holds", "1e308", StrictNumber::ID, std::nullopt},
        {"an exponent past any real", "1e400", REAL, std::nullopt},
        {"an exponent too small for any real", "1e-400", REAL, std::nullopt},
        {"not a number", "NaN", REAL, std::nullopt},
        {"infinity", "Infinity", REAL, std::nullopt},
        {"infinity as the C library writes it", "inf", REAL, std::nullopt},
        {"hexadecimal", "0x10", StrictNumber::ID, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrictNumber::parse(c.text, c.range), c.value) << c.name;
    }
}

class StrictNumberLog : public ::testing::Test {
protected:
    // getLogger hands out one shared logger per name, so the destructor has to take the publisher
    // off again or it would go on receiving after the test.
    StrictNumberLog() { logger->addPublisher(publisher); }
    ~StrictNumberLog() override { logger->removePublisher(publisher); }

    std::shared_ptr<logging::Logger> logger = logging::Logger::getLogger("test.StrictNumber");
    std::shared_ptr<logging::testing::RecordingPublisher> publisher =
        std::make_shared<logging::testing::RecordingPublisher>();
};

TEST_F(StrictNumberLog, AnUnreadableTextKeepsTheDefaultWithAWarningThatNamesTheValue) {
    EXPECT_EQ(StrictNumber::read(*logger, "StartTimeoutMs", "5000", PORT, 30000), 5000);
    EXPECT_TRUE(publisher->received().empty());

    // The 5000 in front of the letters is not salvaged. With a default the result is 30000 and the
    // warning says so; without one the result is empty and that clause is left out.
    EXPECT_EQ(StrictNumber::read(*logger, "StartTimeoutMs", "5000ms", PORT, 30000), 30000);
    EXPECT_EQ(StrictNumber::read(*logger, "Machine id", "egm-7", StrictNumber::ID), std::nullopt);
    EXPECT_EQ(publisher->received(),
              (std::vector<std::string>{
                  "StartTimeoutMs is no whole number from 0 to 65535, the default is kept: \"5000ms\"",
                  "Machine id is no whole number from -1 to 9007199254740991: \"egm-7\""}));
}

} // namespace
} // namespace client::util
