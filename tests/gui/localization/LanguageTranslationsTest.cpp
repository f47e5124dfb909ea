/*
 * Pins down how a text is looked up by language, class and id, and what comes back when one of
 * them is missing. Each test fills a store through addTranslations and compares the answers of
 * getTranslation. The fallback to English works on whole languages and classes, not on single ids,
 * and a failed lookup answers with the id itself.
 */
#include "gui/localization/LanguageTranslations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using localization::LanguageTranslations;

namespace {

// en and de both hold "common"; only en holds "enOnly"; de's "common" lacks "onlyInEn".
LanguageTranslations store() {
    LanguageTranslations translations;
    translations.addTranslations("en", "common", {{"ok", "OK"}, {"onlyInEn", "English only"}});
    translations.addTranslations("en", "enOnly", {{"title", "Title"}});
    translations.addTranslations("de", "common", {{"ok", "In Ordnung"}});
    return translations;
}

// The fields are optional so that a case can pass an absent argument and expect an absent answer;
// shows is printed when the case fails.
struct LookUp {
    const char* shows;
    std::optional<std::string> lang;
    std::optional<std::string> className;
    std::optional<std::string> itemId;
    std::optional<std::string> answer;
};

TEST(LanguageTranslationsTest, FallsBackToEnglishForAMissingLanguageOrClassOnly) {
    const std::vector<LookUp> cases = {
        {"the text of the language", "de", "common", "ok", "In Ordnung"},
        {"a language never loaded reads en", "fr", "common", "ok", "OK"},
        {"a class the language lacks reads en", "de", "enOnly", "title", "Title"},
        {"an id missing from a class the language has is not looked up in en", "de", "common", "onlyInEn",
         "onlyInEn"},
        {"a class found nowhere answers the id", "de", "nowhere", "ok", "ok"},
        {"an absent language answers the id", std::nullopt, "common", "ok", "ok"},
        {"an absent class answers the id", "en", std::nullopt, "ok", "ok"},
        {"an absent id answers absent", "en", "common", std::nullopt, std::nullopt},
    };
    const auto translations = store();
    for (const auto& c : cases) {
        EXPECT_EQ(translations.getTranslation(c.lang, c.className, c.itemId), c.answer) << c.shows;
    }
}

// With no English table to fall back on, both an unknown language and an unknown class of a loaded
// language end at the id.
TEST(LanguageTranslationsTest, WithoutEnglishALanguageNeverLoadedAnswersTheId) {
    LanguageTranslations translations;
    translations.addTranslations("de", "common", {{"ok", "In Ordnung"}});
    EXPECT_EQ(translations.getTranslation("fr", "common", "ok"), "ok");
    EXPECT_EQ(translations.getTranslation("de", "other", "ok"), "ok");
}

// Precedence is decided per id: "ok" keeps its first text, while "later", which the first table
// lacks, is still found from the second call.
TEST(LanguageTranslationsTest, TheFirstStoredTableOfAClassWins) {
    LanguageTranslations translations;
    translations.addTranslations("en", "common", {{"ok", "first"}});
    translations.addTranslations("en", "common", {{"ok", "second"}, {"later", "only in the second"}});
    EXPECT_EQ(translations.getTranslation("en", "common", "ok"), "first");
    EXPECT_EQ(translations.getTranslation("en", "common", "later"), "only in the second");
}

} // namespace
