#pragma once

#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/service/BaseService.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/localization/ILocalizationServices2.h"
#include "mvc/games/common/mvc/content/MvcContent.h"
#include "mvc/online/mvc/client/FrameworkFactories.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class MovieClip;
}

namespace games::common::mvc::testing {

// Who heard what, in order: "<action id>" or "<action id> <model>".
using ActionLog = std::vector<std::string>;

// A GUI service that notes the configuration progress it is told.
class ProgressGuiServices : public ::client::testing::GuiServicesDouble {
public:
    void configurationStarted(int items) override { progress.push_back("started " + std::to_string(items)); }
    void configuringComponentStarted(const std::string& name) override { progress.push_back(name); }
    std::string Language() const override { return "en"; }

    std::vector<std::string> progress;
};

// The schema-driven localization service: the test says when the schema and each file are loaded.
class LocalizationDouble : public ::client::service::BaseService,
                           public ::client::interfaces::localization::ILocalizationServices2 {
public:
    using BaseService::BaseService;

    void schemaLoaded();
    void schemaFailed();
    // A file missing in every language: the service says so on itself.
    void fileFailed(const std::string& className);
    // Raises "Localization loaded" through the factory's event services, as the service does.
    void fileLoaded(const std::string& language, const std::string& className);

    void loadLocalizationShema(const std::string&) override {}
    void loadLocalization(const std::string& url, const std::string& lang,
                          const std::string& className) override {
        requests.push_back(url + lang + "/" + className);
    }
    std::shared_ptr<localization2::interfaces::model::TranslModel>
    getTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                   const std::optional<std::string>& itemId, const Parameters& parameters) const override;
    void translateGUI(const std::shared_ptr<::client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId) override {}
    platform::events::ListenerId
    addLocalizationShemaLoadedListener(platform::events::Listener callback) override;
    void removeLocalizationShemaLoadedListener(platform::events::ListenerId listener) override;
    std::shared_ptr<localization2::interfaces::model::GraphicsTranslModel>
    getGraphicsTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                           const std::optional<std::string>&) const override {
        return nullptr;
    }
    std::shared_ptr<localization2::interfaces::model::SoundTranslModel>
    getSoundTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                        const std::optional<std::string>&) const override {
        return nullptr;
    }

    std::vector<std::string> requests;
    // Text id to text; every other id is "Item not found".
    std::map<std::string, std::string> texts;
    std::map<platform::events::ListenerId, platform::events::Listener> schemaListeners;
    platform::events::ListenerId nextListener = 1;
};

// The general service: fun play or not, and the configuration requests it is asked for.
class GeneralDouble : public ::client::service::BaseService,
                      public ::client::interfaces::general::IGeneralServices {
public:
    using BaseService::BaseService;

    void sendInitAsync(const std::optional<std::string>&, const std::optional<std::string>&, double, double,
                       double, double, double, const std::optional<std::string>&,
                       const std::optional<std::string>&, bool) override {}
    void sendKeyExchangeStartAsync(const std::string&) override {}
    void getGameConfiguration(
        const ::client::interfaces::general::model::GenericParamsModelPtr& parameters) override;
    bool isPlayForFun() const override { return playForFun; }
    std::string getServiceId() const override { return "GeneralServices"; }
    // Raises "SetGameConfiguration" with the configuration, as the service does for an answer.
    void answerConfiguration(
        const std::shared_ptr<::client::interfaces::general::model::SetGameConfigurationModel>& config,
        std::int32_t restoreCounter = 0);

    bool playForFun = false;
    // The bare parameters of each request, as text.
    std::vector<std::string> configurationRequests;
};

// The money service: counts the credits requests and answers them when told.
class MoneyDouble : public ::client::service::BaseService,
                    public ::client::interfaces::money::IMoneyServices {
public:
    using BaseService::BaseService;

    void getCurrentCreditsAsync(const platform::ObjectPtr&) override { ++creditsRequests; }
    void
    addDepositAsync(const platform::ObjectPtr&,
                    const std::shared_ptr<::client::interfaces::money::model::AddDepositModel>&) override {}
    void cashInAsync(const platform::ObjectPtr&,
                     const std::shared_ptr<::client::interfaces::money::model::CashInOutModel>&) override {}
    void cashOutAsync(const platform::ObjectPtr&,
                      const std::shared_ptr<::client::interfaces::money::model::CashInOutModel>&) override {}
    void getExternalCreditsAsync(const platform::ObjectPtr&) override {}
    std::string getServiceId() const override { return "MoneyServices"; }
    // Raises "getCurrentCreditsCompleted" with the credits; named values are texts.
    void answerCredits(double amount, const std::string& currency,
                       const std::vector<std::pair<std::string, std::string>>& named = {});

    int creditsRequests = 0;
};

// A service factory holding the doubles above.
class ContentServiceFactory : public ::client::testing::ServiceFactoryDouble {
public:
    void makeServices();
    std::shared_ptr<::client::interfaces::localization::ILocalizationServices2>
    getLocalizationService2() override {
        return localization;
    }
    std::shared_ptr<::client::interfaces::money::IMoneyServices> getMoneyService() override { return money; }

    std::shared_ptr<LocalizationDouble> localization;
    std::shared_ptr<MoneyDouble> money;
    std::shared_ptr<GeneralDouble> generalDouble;
    std::shared_ptr<ProgressGuiServices> progressGui;
};

// Notes the actions routed to it, with a model in text form where it has one.
class NotingLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override;

    static ActionLog log;
};

// A game state logic that only publishes its state and a configuration model to fill.
class StateHolderLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    platform::ObjectPtr readProperty(const std::string& name) const override;

    static std::string state;
    static platform::ObjectPtr configModel;
};

// A content whose level brings a configuration logic (and, when asked, a game state logic) and
// optionally lists a second text file.
class TestContent : public content::MvcContent {
public:
    using MvcContent::MvcContent;
    bool secondTextFile = false;
    bool withGameState = false;
    bool injectConfigModel = false;
    // A higher level's catalogue and configuration logic, where a test names them.
    std::function<std::unique_ptr<actions::CommonActionsCreator>(const ActionsFactoryPtr&)> actionsCreator;
    online::mvc::client::interfaces::logic::LogicClassPtr configurationLogic;

protected:
    std::unique_ptr<actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    void addLocalizationFiles() override;
};

// One game start of a TestContent on the doubles, up to startMVC; the test drives the rest.
struct GameStart {
    bool playForFun = false;
    bool secondTextFile = false;
    // A game state logic (StateHolderLogic) takes part.
    bool withGameState = false;
    // A level names the game state logic's "SlotConfigModel" as the configuration model to fill.
    bool configModelInjected = false;
    // In place of the common catalogue and configuration logic.
    std::function<std::unique_ptr<actions::CommonActionsCreator>(
        const content::MvcContent::ActionsFactoryPtr&)>
        actionsCreator = nullptr;
    online::mvc::client::interfaces::logic::LogicClassPtr configurationLogic = nullptr;
};

class ContentFixture {
public:
    explicit ContentFixture(GameStart start = {});
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    // Notes these actions, behind every route the creators made.
    void note(const std::vector<std::string>& actionIds);
    // Texts and components loaded: the start-up chain has asked for the configuration.
    void startUp();

    std::shared_ptr<ContentServiceFactory> services = std::make_shared<ContentServiceFactory>();
    std::shared_ptr<platform::display::MovieClip> root;
    std::shared_ptr<TestContent> content;
    online::mvc::client::FrameworkFactories factories;
    // What the host read of the content after the start.
    std::pair<std::int32_t, std::int32_t> contentSize;
    // The "contentIsConfigured" statuses and the "moneyInfoChanged" events heard by the host.
    std::vector<std::string> configured;
    std::vector<std::string> moneyInfo;

private:
    platform::events::Subscriptions _hostListeners;
};

} // namespace games::common::mvc::testing
