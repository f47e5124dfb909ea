/*
 * Checks the shipped text files themselves rather than the service's logic. The first test parses
 * the files directly and compares the ids of the languages with those of English; the second loads
 * three classes per language through a LocalizationService and looks up texts the app needs. Both
 * build on the same base path, folder and language list, so a language added to the list is
 * covered by both, but the expected file count in the second must then be raised.
 */
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/LocalizationService.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "platform/load/LocalFileReader.h"
#include "platform/loop/TestScheduler.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The texts that ship with the app, read from the content location as the services read them.
const std::string BASE = std::string(VELBROOK_ASSETS) + "/";
constexpr const char* FOLDER = "Init/resources/net/lumora/online/base/localization/";
const std::vector<std::string> LANGUAGES = {"en", "de", "cz", "sk"};

// Element and attribute names are parameters because the files do not agree on them. A set is
// returned, so order and repeated ids play no part in a comparison, and an element without the
// attribute shows up as an empty id.
std::set<std::string> idsOf(const std::string& lang, const std::string& className, const char* unit,
                            const char* id) {
    const auto file =
        platform::load::LocalFileReader::read(BASE + FOLDER + lang + "/" + className + "_" + lang + ".xml");
    std::set<std::string> ids;
    for (const auto& entry : platform::xml::XmlParser::parse(file.data).elements(unit)) {
        ids.insert(entry.attribute(id).value_or(""));
    }
    return ids;
}

TEST(ShippedTextFilesTest, EveryLanguageHasEveryTextOfEnglish) {
    for (const char* className : {"baseContent", "currencies", "winform"}) {
        const auto english = idsOf("en", className, "trans-unit", "id");
        // Two empty sets would compare as equal, so this keeps the comparison below from passing
        // when nothing was parsed.
        EXPECT_FALSE(english.empty()) << className;
        for (const auto& lang : LANGUAGES) {
            // Equality works both ways: an id missing from a translation fails, and so does one
            // that English lacks.
            EXPECT_EQ(idsOf(lang, className, "trans-unit", "id"), english) << className << " " << lang;
        }
    }
    // These two classes use capitalised names, TransUnit and Id. XML names are case-sensitive, so
    // the lookup used above would find none of their entries.
    for (const char* className : {"mvcContent", "games"}) {
        const auto english = idsOf("en", className, "TransUnit", "Id");
        for (const auto& lang : LANGUAGES) {
            EXPECT_EQ(idsOf(lang, className, "TransUnit", "Id"), english) << className << " " << lang;
        }
    }
}

TEST(ShippedTextFilesTest, TheHostsClassesLoadInEachLanguageWithTheButtonLabelsAndRestoreTexts) {
    client::testing::testScheduler();
    auto service = std::make_shared<localization::LocalizationService>(BASE);
    std::vector<std::string> loaded;
    service->addLocalizationLoadedListener([&](const platform::events::EventPtr& event) {
        const auto& file =
            dynamic_cast<const localization::interfaces::event::LocalizationFileLoadedEvent&>(*event);
        loaded.push_back(file.Language() + " " + file.ClassName());
    });
    for (const auto& lang : LANGUAGES) {
        for (const char* className : {"baseContent", "currencies", "winform"}) {
            service->loadLocalization(FOLDER, lang, className);
        }
    }
    for (int turn = 0; turn < 20; ++turn) {
        client::testing::testScheduler().advance(1);
    }
    // Four languages times three classes make 12 files, and the 20 turns above leave room to
    // spare. "sk winform" was queued last, so it must also be loaded last.
    ASSERT_EQ(loaded.size(), 12u);
    EXPECT_EQ(loaded.back(), "sk winform");

    for (const auto& lang : LANGUAGES) {
        for (const auto& button : client::interfaces::enums::WinFormButtonIds::all()) {
            // A lookup without a text returns the id, so a result different from the id proves
            // that a text was found.
            EXPECT_NE(service->getTranslation(lang, "winform", button), button) << lang;
        }
        for (const char* id :
             {"restoreStartedTitle", "restoreStartedBody", "processingRestoreTitle", "processingRestore",
              "restoreComplitedTitle", "restoreCompletedBody", "disconnected", "disconnectedFromGame"}) {
            EXPECT_NE(service->getTranslation(lang, content::main::ContentHooks::LOCALIZATION_CLASSNAME, id), id)
                << lang;
        }
        EXPECT_EQ(service->getTranslation(lang, "currencies", "EUR"), "\xE2\x82\xAC");
    }
    EXPECT_EQ(service->getTranslation("de", "currencies", "currDecimal"), ",");
    EXPECT_EQ(service->getTranslation("cz", "currencies", "currComma"), "\xC2\xA0");
    // The literal is split after \xA1 because a hex escape takes in all hex digits that follow; an
    // "e" directly behind it would become part of the escape.
    EXPECT_EQ(service->getTranslation("cz", "baseContent", "login"), "P\xC5\x99ihl\xC3\xA1\xC5\xA1"
                                                                     "en\xC3\xAD");
}

} // namespace
