/*
 * Checks that the localization logic starts the loading of the chat's texts and reports when a
 * file has arrived. The configuration action triggers the load and places the service in the chat
 * configuration, and the ready action follows only from the service's loaded event. The double
 * lets the test fire that event whenever it likes, before and after the logic is destroyed.
 */
#include "mvc/games/common/mvc/logic/components/CommonLocalization1Logic.h"

#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic::components {
namespace {

using actions::CommonActionsCreator;

class LocalizationDouble : public client::interfaces::localization::ILocalizationServices {
public:
    void loadLocalization(const std::string& url, const std::string& lang,
                          const std::string& className) override {
        // Joins the parts as one path, so "Components/chat/", "en" and "chat" become
        // "Components/chat/en/chat".
        loads.push_back(url + lang + "/" + className);
    }
    std::optional<std::string> getTranslation(const std::optional<std::string>&,
                                              const std::optional<std::string>&,
                                              const std::optional<std::string>&) const override {
        return std::nullopt;
    }
    void translateGUI(const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener callback) override {
        // The event name must equal the one dispatched in fileLoaded(), or the logic would never
        // be called.
        return addEventListener("Localization loaded", std::move(callback));
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId listener) override {
        removeEventListener(listener);
    }
    void fileLoaded() { dispatchEvent(std::make_shared<platform::events::Event>("Localization loaded")); }
    std::vector<std::string> loads;
};

TEST(CommonLocalization1LogicTest, LoadsTheChatsTextsAndReportsEveryLoadedFile) {
    auto localization = std::make_shared<LocalizationDouble>();
    testing::LogicFactoryDouble logics;
    CommonLocalization1Logic logic(&logics);
    logic.setService(
        std::static_pointer_cast<client::interfaces::localization::ILocalizationServices>(localization));
    // The test keeps its own pointer to the configuration, so it can see the service that the
    // logic writes into it.
    auto config = std::make_shared<client::interfaces::chatGUI::model::ChatConfigModel>();
    config->LocalizationFilePath = "Components/chat/";
    auto setUp = std::make_shared<models::CommonChatLoadingConfigModel>(config);

    logic.handleAction(CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE, setUp, nullptr);
    EXPECT_EQ(localization->loads, std::vector<std::string>{"Components/chat/en/chat"});
    EXPECT_EQ(config->LocalizationService, localization);
    // Asking for the load is not enough to report readiness.
    EXPECT_TRUE(logics.raised.empty());

    // The listener stays in place after the first event, so two loaded files give two reports.
    localization->fileLoaded();
    localization->fileLoaded();
    EXPECT_EQ(logics.ids(), (std::vector<std::string>{"CommonMVCActions.ChatLocalizationServiceReady",
                                                      "CommonMVCActions.ChatLocalizationServiceReady"}));
    // Destroying the logic must remove its listener. The third event then adds nothing and the
    // count stays at two.
    logic.destroy();
    localization->fileLoaded();
    EXPECT_EQ(logics.raised.size(), 2u);
}

} // namespace
} // namespace games::common::mvc::logic::components
