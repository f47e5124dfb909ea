/*
 * Checks how a language code is cut from a locale name, and that detected facts hold the default
 * screen size until a usable one is set.
 */
#include "platform/app/DeviceFacts.h"

#include <gtest/gtest.h>

namespace platform::app {
namespace {

TEST(DeviceFacts, TakesTheLanguageFromTheLocale) {
    const struct {
        // The code ends at the first '_', '.', '@' or '-' and comes back in lower case. Names that
        // give no code of two or three letters, such as "x" or "12_34", fall back to "en", and so
        // do "C" and "POSIX".
        std::string locale;
        std::string language;
    } cases[] = {
        {"de_DE.UTF-8", "de"},   {"en_GB", "en"},      {"fr", "fr"},
        {"pt_BR@euro", "pt"},    {"es-ES", "es"},      {"DA_dk", "da"},
        {"ast_ES.UTF-8", "ast"}, {"C", "en"},          {"C.UTF-8", "en"},
        {"POSIX", "en"},         {"", "en"},           {"x", "en"},
        {"12_34", "en"},         {"toolong_XX", "en"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.locale);
        EXPECT_EQ(DeviceFacts::languageOf(entry.locale), entry.language);
    }
}

TEST(DeviceFacts, DetectsTheOsAndKeepsTheDesignScreenUntilTold) {
    DeviceFacts facts = DeviceFacts::detect();
    EXPECT_FALSE(facts.osText().empty());
    EXPECT_GE(facts.language().size(), 2U);
    EXPECT_EQ(facts.fullScreenWidth(), DeviceFacts::DEFAULT_SCREEN_WIDTH);
    // A zero width refuses the whole size, so the valid height of 800 is not taken either.
    facts.setFullScreenSize(0, 800);
    EXPECT_EQ(facts.fullScreenHeight(), DeviceFacts::DEFAULT_SCREEN_HEIGHT);
    facts.setFullScreenSize(1920, 1080);
    EXPECT_EQ(facts.fullScreenWidth(), 1920);
    EXPECT_EQ(facts.fullScreenHeight(), 1080);
}

} // namespace
} // namespace platform::app
