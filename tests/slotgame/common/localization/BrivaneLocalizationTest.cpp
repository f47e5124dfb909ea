/*
 * Checks the lookup of the game's texts in two ways: against a service double, for missing keys
 * and the number format, and against the shipped XML tables, for completeness. The fixture
 * registers the double with MvcLocalization for the length of a test. The last test works without
 * the fixture and reads the files itself, measuring them by BrivaneLocalization::keys().
 */
#include "slotgame/common/localization/BrivaneLocalization.h"

#include "foundation/client/ServiceFactoryDouble.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "platform/load/LocalFileReader.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace common::localization {
namespace {

using games::common::mvc::content::support::MvcLocalization;

// The "games" table of one language as it ships: key to text.
std::map<std::string, std::string> shippedTable(const std::string& lang) {
    // The language goes in twice, so for "de" the path ends in de/games_de.xml.
    const auto file = platform::load::LocalFileReader::read(std::string(VELBROOK_ASSETS) + "/" +
                                                            BrivaneLocalization::LOCALIZATION_PATH + lang +
                                                            "/games_" + lang + ".xml");
    std::map<std::string, std::string> table;
    for (const auto& unit : platform::xml::XmlParser::parse(file.data).elements("TransUnit")) {
        const auto source = unit.elements("Source");
        // A unit without a Source gets an empty text, which the check for empty texts later
        // reports. A repeated Id overwrites the earlier entry, so the size of the table counts
        // distinct ids.
        table[unit.attribute("Id").value_or("")] = source.empty() ? "" : source.front().text();
    }
    return table;
}

class BrivaneLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { MvcLocalization::setLocalizationService2(texts); }
    // The service is registered for the whole program, so it is taken out again before the next
    // test.
    void TearDown() override { MvcLocalization::setLocalizationService2(nullptr); }

    std::shared_ptr<games::common::mvc::testing::LocalizationDouble> texts =
        std::make_shared<games::common::mvc::testing::LocalizationDouble>(
            std::make_shared<client::testing::ServiceFactoryDouble>());
};

TEST_F(BrivaneLocalizationTest, AKeyMissingFromTheTableGivesTheCallersDefault) {
    EXPECT_EQ(BrivaneLocalization::translate("buttonTakeWin", "Take Win"), "Take Win");
    // Without a default from the caller, the key's own one applies. A key that has none, such as
    // betLabel, gives an empty string.
    EXPECT_EQ(BrivaneLocalization::translate("buttonTakeWin"), "Take Win");
    EXPECT_EQ(BrivaneLocalization::translate("betLabel"), "");
    texts->texts["buttonTakeWin"] = "Gewinn nehmen";
    // An empty text in the table counts as missing, so the caller's default "BET" still wins
    // below.
    texts->texts["betLabel"] = "";
    EXPECT_EQ(BrivaneLocalization::translate("buttonTakeWin", "Take Win"), "Gewinn nehmen");
    EXPECT_EQ(BrivaneLocalization::translate("betLabel", "BET"), "BET");
}

TEST_F(BrivaneLocalizationTest, TheCurrencyFormatterFollowsTheLocaleOfTheTable) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de-DE", "1.234,50"},
        {"en-US", "1,234.50"},
    };
    for (const auto& [locale, shown] : cases) {
        // The locale is itself an entry of the table. It has to be set before the formatter is
        // created, and each pass creates a new one.
        texts->texts["numberFormat"] = locale;
        EXPECT_EQ(BrivaneLocalization::createCurrencyValueFormatter()->format(1234.5), shown) << locale;
    }
}

TEST(BrivaneLocalization, EveryLanguageShipsTheKeysOfTheTableWithTheirTexts) {
    for (const char* lang : {"en", "de", "cz", "sk"}) {
        const auto table = shippedTable(lang);
        // An extra id in the file shows up only here, as the loop below looks just for the keys it
        // knows.
        EXPECT_EQ(table.size(), BrivaneLocalization::keys().size()) << lang;
        for (const auto& key : BrivaneLocalization::keys()) {
            auto entry = table.find(key.text);
            // ASSERT leaves the test at a missing key, which keeps the next line from reading
            // through the end iterator.
            ASSERT_NE(entry, table.end()) << lang << " " << key.text;
            EXPECT_FALSE(entry->second.empty()) << lang << " " << key.text;
        }
    }
    // The English texts of the keys that have a default are those defaults.
    const auto english = shippedTable("en");
    for (const auto& key : BrivaneLocalization::keys()) {
        // Keys with an empty default have nothing to compare; that their text is not empty was
        // checked above.
        if (*key.defaultTxt != '\0') {
            EXPECT_EQ(english.at(key.text), key.defaultTxt) << key.text;
        }
    }
}

} // namespace
} // namespace common::localization
