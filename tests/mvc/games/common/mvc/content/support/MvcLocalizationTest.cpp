/*
 * Checks the loading count and the text look-up of MvcLocalization against the localization
 * double. The service is set through a static method and shared by all look-ups, whereas the list
 * of files and the count of those outstanding belong to an instance.
 */
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"

#include <gtest/gtest.h>

namespace games::common::mvc::content::support {
namespace {

TEST(MvcLocalizationTest, AnIncompleteEntryCountsAsLoadedAtOnce) {
    auto services = std::make_shared<testing::ContentServiceFactory>();
    services->makeServices();
    MvcLocalization::setLocalizationService2(services->localization);
    MvcLocalization localization;
    LocalizationLanguageModel complete;
    complete.LocalizationPath = "texts/";
    complete.LocalizationClassName = "mvcContent";
    // Has a path but no class name, so there is no file that could be asked for.
    LocalizationLanguageModel withoutClass;
    withoutClass.LocalizationPath = "texts/";
    localization.LocalizationModels() = {complete, withoutClass};
    ::client::testing::LogCapture capture(
        "net.lumora.online.games.common.mvc.content.support.MvcLocalization");
    localization.startLoadingLocalizations();
    EXPECT_TRUE(capture.contains("FINE LocalizationLanguageModel data is missing."));
    EXPECT_EQ(services->localization->requests, (std::vector<std::string>{"texts/en/mvcContent"}));
    EXPECT_TRUE(localization.LocalizationModels().empty());
    // The incomplete entry is already settled, but the complete one has been requested and not yet
    // answered.
    EXPECT_FALSE(localization.isLocalizationLoaded());
    // Takes the place of the answer for "texts/en/mvcContent", the last one outstanding.
    localization.decreaseLocalizationCounter();
    EXPECT_TRUE(localization.isLocalizationLoaded());
}

TEST(MvcLocalizationTest, TheLookUpAsksTheServiceAndSaysWhenATextIsMissing) {
    auto services = std::make_shared<testing::ContentServiceFactory>();
    services->makeServices();
    services->localization->texts = {{"playForFunDialogTitle", "Play for fun"}};
    MvcLocalization::setLocalizationService2(services->localization);
    EXPECT_EQ(MvcLocalization::getTranslation("playForFunDialogTitle", "mvcContent"), "Play for fun");
    // The id is unknown to the double, and the service's own wording for that is passed on
    // unchanged.
    EXPECT_EQ(MvcLocalization::getTranslation("nothing", "mvcContent"), "Item not found");
    services.reset();
    // The service belongs to its factory; once that is gone, nothing is found.
    EXPECT_EQ(MvcLocalization::getTranslation("playForFunDialogTitle", "mvcContent"), "Item not found");
}

} // namespace
} // namespace games::common::mvc::content::support
