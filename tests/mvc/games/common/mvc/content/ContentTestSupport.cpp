/*
 * Hosts the common game content on service doubles and turns what it does into short strings that
 * tests can compare. ContentFixture creates the services and the TestContent, attaches its
 * listeners and starts the content through ContentStart; startUp then plays the localization
 * answers. The doubles send their answers when a test calls methods such as schemaLoaded,
 * answerConfiguration or answerCredits, so the test decides the order of events. Some state is
 * static and shared between fixtures: the constructor resets the noted actions and the held game
 * state, the destructor the class slots.
 */
#include "mvc/games/common/mvc/content/ContentTestSupport.h"

#include "comm/client/interfaces/serialization/ParseShemaEvent.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "gui/client/interfaces/localization/event/LocalizationFileLoadedEvent2.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "gui/localization2/interfaces/model/TranslModel.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonConfigurationLogic.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"

#include <sstream>

namespace games::common::mvc::testing {

using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;

namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros: 5.0 becomes
// "5", 2.50 becomes "2.5" and 1234567 becomes "1.23457e+06".
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Builds the part of a log entry that follows the action id: nothing for a null model, otherwise a
// space and the value. The casts are tried in turn and the first match wins; a model of another
// type is shown by its class name. A meter with Type "win", Value 12.5 and no Currency gives " win
// 12.5 null".
std::string describe(const platform::ObjectPtr& model) {
    if (!model) {
        return "";
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(model)) {
        return " " + text->value();
    }
    if (auto value = std::dynamic_pointer_cast<platform::Number>(model)) {
        return " " + number(value->value());
    }
    if (auto meter = std::dynamic_pointer_cast<models::CommonMeterModel>(model)) {
        return " " + meter->Type.value_or("null") + " " + number(meter->Value) + " " +
               meter->Currency.value_or("null");
    }
    if (auto popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(model)) {
        return " " + popup->Title.value_or("null") + " / " + popup->Body.value_or("null");
    }
    if (auto view = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ViewModel>(model)) {
        return " " + view->ViewId;
    }
    return " " + model->className();
}

// The level above the common one in these tests.
class TestLogicCreator : public logic::CommonLogicCreator {
public:
    TestLogicCreator(const std::shared_ptr<online::mvc::client::interfaces::logic::ILogicFactory>& factory,
                     bool withGameState,
                     online::mvc::client::interfaces::logic::LogicClassPtr configurationLogic)
        : CommonLogicCreator(factory), _withGameState(withGameState),
          _configurationLogic(std::move(configurationLogic)) {}
    // Uses the configuration logic a test supplied, or CommonConfigurationLogic when it is null.
    // Without _withGameState, GAME_STATE_LOGIC keeps the value it had and StateHolderLogic is not
    // installed.
    void defineGameSpecificLogic() override {
        GAME_CONFIGURATION_LOGIC =
            _configurationLogic ? _configurationLogic
                                : LogicClass::of<logic::CommonConfigurationLogic>("CommonConfigurationLogic");
        if (_withGameState) {
            GAME_STATE_LOGIC = LogicClass::of<StateHolderLogic>("StateHolderLogic");
        }
    }

private:
    bool _withGameState;
    online::mvc::client::interfaces::logic::LogicClassPtr _configurationLogic;
};

} // namespace

void LocalizationDouble::schemaLoaded() {
    // Iterates over a copy because a listener may remove itself while it is called, and erasing
    // its entry from the container being walked would break the loop. A listener removed by an
    // earlier one is still called in this round.
    auto listeners = schemaListeners;
    for (const auto& [id, listener] : listeners) {
        listener(std::make_shared<::client::interfaces::serialization::ParseShemaEvent>(
            ::client::interfaces::serialization::ParseShemaEvent::PARSING_COMPLETED));
    }
}

// Goes out through dispatchEvent and not through schemaListeners, so callbacks added with
// addLocalizationShemaLoadedListener hear of success only.
void LocalizationDouble::schemaFailed() {
    dispatchEvent(std::make_shared<::client::interfaces::serialization::ParseShemaEvent>(
        ::client::interfaces::serialization::ParseShemaEvent::PARSING_ERROR));
}

// The language is fixed to "en"; a test chooses only which text class fails.
void LocalizationDouble::fileFailed(const std::string& className) {
    dispatchEvent(
        std::make_shared<::localization::interfaces::event::LocalizationFileFailedEvent>("en", className));
}

void LocalizationDouble::fileLoaded(const std::string& language, const std::string& className) {
    dispatchEvent(std::make_shared<::client::interfaces::localization::event::LocalizationFileLoadedEvent2>(
        language, className));
}

// Only the item id takes part in the lookup, so an id has the same text whatever the other
// arguments are. The result is never null.
std::shared_ptr<localization2::interfaces::model::TranslModel>
LocalizationDouble::getTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                                   const std::optional<std::string>& itemId, const Parameters&) const {
    auto translation = std::make_shared<localization2::interfaces::model::TranslModel>();
    // The end iterator stands for both a missing id and an unknown one, so the single comparison
    // below covers the two cases.
    auto text = itemId ? texts.find(*itemId) : texts.end();
    translation->Text(text == texts.end() ? "Item not found" : text->second);
    return translation;
}

platform::events::ListenerId
LocalizationDouble::addLocalizationShemaLoadedListener(platform::events::Listener callback) {
    // The id returned is the one the callback was stored under: with nextListener at 3, the
    // callback goes under 3, 3 is returned and the counter moves to 4. Removal does not lower the
    // counter, so an old id cannot hit a newer listener.
    schemaListeners[nextListener] = std::move(callback);
    return nextListener++;
}

void LocalizationDouble::removeLocalizationShemaLoadedListener(platform::events::ListenerId listener) {
    schemaListeners.erase(listener);
}

// Notes the request as its parameter values joined by commas and sends no answer; that is left to
// answerConfiguration. Parameters "a" and 5 are noted as "a,5", and null parameters as an empty
// entry, so the request still counts.
void GeneralDouble::getGameConfiguration(
    const ::client::interfaces::general::model::GenericParamsModelPtr& parameters) {
    std::string bare;
    // Reading stops at the first index that yields no parameter, so values behind a gap are not
    // noted.
    for (int index = 0; parameters && parameters->GetParameter(index); ++index) {
        // The loop condition rules out null, and for other models describe starts with a space, so
        // substr(1) removes just that space and cannot run past the end.
        bare += (bare.empty() ? "" : ",") + describe(parameters->GetParameter(index)).substr(1);
    }
    configurationRequests.push_back(bare);
}

void GeneralDouble::answerConfiguration(
    const std::shared_ptr<::client::interfaces::general::model::SetGameConfigurationModel>& config,
    std::int32_t restoreCounter) {
    auto event =
        std::make_shared<::client::interfaces::general::event::SetGameConfigurationReceivedEvent>(config);
    // Has to be set before the dispatch, because listeners may read the counter while the event is
    // being delivered.
    event->setRestoreMsgCounter(restoreCounter);
    dispatchEvent(event);
}

void MoneyDouble::answerCredits(double amount, const std::string& currency,
                                const std::vector<std::pair<std::string, std::string>>& named) {
    auto credits = std::make_shared<::client::interfaces::money::model::CreditsDataModel>();
    credits->amount = amount;
    credits->currency = currency;
    // Named values are passed on as Text even when they look numeric, so the receiver has to parse
    // them.
    for (const auto& [name, value] : named) {
        credits->AddNamedParameter(name, std::make_shared<platform::Text>(value));
    }
    dispatchEvent(
        std::make_shared<::client::interfaces::money::event::GetCurrentCreditsCompletedEvent>(credits));
}

void ContentServiceFactory::makeServices() {
    // shared_from_this needs a shared_ptr that already owns the factory and throws
    // std::bad_weak_ptr otherwise, so makeServices cannot be called from a constructor.
    auto self = std::static_pointer_cast<ServiceFactoryDouble>(shared_from_this());
    localization = std::make_shared<LocalizationDouble>(self);
    money = std::make_shared<MoneyDouble>(self);
    generalDouble = std::make_shared<GeneralDouble>(self);
    // Both pointers refer to one object: general is the service pointer, while generalDouble gives
    // tests the extra members such as playForFun. The same holds for gui and progressGui.
    general = generalDouble;
    progressGui = std::make_shared<ProgressGuiServices>();
    gui = progressGui;
}

ActionLog NotingLogic::log;

// No separator is added here because describe brings its own space; an action without a model is
// logged as its bare id. Injected data is ignored.
void NotingLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                               const online::mvc::client::interfaces::actions::InjectedData*) {
    log.push_back(actionId + describe(model));
}

// Static, so a test can change the state without reaching the logic instance that publishes it.
std::string StateHolderLogic::state = models::CommonGameStateModel::GAME_IDLE;
platform::ObjectPtr StateHolderLogic::configModel;

// The state is wrapped in a new Text on each read, so a change made by a test shows at the next
// read while objects handed out earlier keep the old value. The configuration model is null until
// a test sets it.
platform::ObjectPtr StateHolderLogic::readProperty(const std::string& name) const {
    if (name == "GameState") {
        return std::make_shared<platform::Text>(state);
    }
    return name == "SlotConfigModel" ? configModel : nullptr;
}

std::unique_ptr<actions::CommonActionsCreator>
TestContent::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    // As the slot layer does before the catalogue is configured.
    if (injectConfigModel) {
        actions::CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE =
            logic::CommonLogicCreator::GAME_STATE_LOGIC_ID;
        // Must match the name StateHolderLogic::readProperty answers to, or the injected model
        // would be null.
        actions::CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY = "SlotConfigModel";
    }
    // A creator function supplied by the test replaces the default one; an empty function falls
    // back to MvcContent.
    return actionsCreator ? actionsCreator(actionsFactory) : MvcContent::makeActionsCreator(actionsFactory);
}

std::unique_ptr<logic::CommonLogicCreator>
TestContent::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<TestLogicCreator>(logicFactory, withGameState, configurationLogic);
}

void TestContent::addLocalizationFiles() {
    // The base call comes first, so the extra text file is appended behind the entries it adds.
    MvcContent::addLocalizationFiles();
    if (secondTextFile) {
        // The second file shares the language and path used by the content and differs in its
        // class name. startUp reports it loaded under that same name, "games", so the two have to
        // stay in step.
        content::support::LocalizationLanguageModel games(
            content::support::MvcLocalization::LocalizationLanguage());
        games.LocalizationPath = MVC_CONTENT_LOCALIZATION_PATH;
        games.LocalizationClassName = "games";
        _mvcLocalization.LocalizationModels().push_back(std::move(games));
    }
}

// The order matters: everything the content may use while starting, from the flags and creator
// hooks to both listeners, is in place before ContentStart::run. A listener added after it would
// miss events sent during the start.
ContentFixture::ContentFixture(GameStart start) {
    NotingLogic::log.clear();
    StateHolderLogic::state = models::CommonGameStateModel::GAME_IDLE;
    StateHolderLogic::configModel = nullptr;
    services->makeServices();
    // Only possible after makeServices, which creates generalDouble.
    services->generalDouble->playForFun = start.playForFun;
    root = std::make_shared<platform::display::MovieClip>();
    content = std::make_shared<TestContent>(root);
    content->secondTextFile = start.secondTextFile;
    // The injected configuration model is read from the game state logic, so asking for the model
    // switches that logic on even when withGameState is false.
    content->withGameState = start.withGameState || start.configModelInjected;
    _hostListeners.add(
        *root, ::client::interfaces::general::event::ContentConfiguredEvent::CONTENT_CONFIGURED,
        [this](const platform::events::EventPtr& event) {
            auto configuredEvent =
                std::dynamic_pointer_cast<::client::interfaces::general::event::ContentConfiguredEvent>(
                    event);
            // An event of another class is noted as "?" instead of being skipped, so it still
            // shows up in a comparison.
            configured.push_back(configuredEvent ? configuredEvent->ConfigurationStatus() : "?");
        });
    _hostListeners.add(
        *content, ::client::interfaces::general::event::MoneyInfoChangedEvent::MONEY_INFO_CHANGED,
        [this](const platform::events::EventPtr& event) {
            auto money =
                std::dynamic_pointer_cast<::client::interfaces::general::event::MoneyInfoChangedEvent>(event);
            // The order is credits, bet, win, free credits, bonus bar percentage, currency.
            // Credits of 100, a bet of 5, zeros for the rest and no currency give "100 5 0 0 0
            // null".
            moneyInfo.push_back(number(money->currentCredits) + " " + number(money->betSum) + " " +
                                number(money->win) + " " + number(money->FreeCredits) + " " +
                                number(money->BonusBarPercentage) + " " + money->currency.value_or("null"));
        });
    content->injectConfigModel = start.configModelInjected;
    content->actionsCreator = start.actionsCreator;
    content->configurationLogic = start.configurationLogic;
    auto hosted =
        online::mvc::client::ContentStart::run(content, services, services->progressGui, nullptr, root);
    factories = hosted.factories;
    contentSize = {hosted.contentWidth, hosted.contentHeight};
}

// The factories are torn down before the class slots are reset, and the reset keeps classes chosen
// for this test from reaching the next one.
ContentFixture::~ContentFixture() {
    factories.logicFactory->destroy();
    factories.viewsFactory->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

// One logic receives all the listed actions, so the log shows them in a single sequence. It can
// only be attached once the constructor has run, so actions raised during the start are not noted.
void ContentFixture::note(const std::vector<std::string>& actionIds) {
    factories.logicFactory->defineLogic("Noting", LogicClass::of<NotingLogic>("NotingLogic"),
                                        LogicStates::STATELESS);
    for (const auto& actionId : actionIds) {
        factories.logicFactory->defineLogicAction(actionId, "Noting");
    }
}

// Plays a successful localization load: the schema, then the main text file, then the second one
// only if TestContent registered it. Tests of failures call the localization double directly
// instead.
void ContentFixture::startUp() {
    services->localization->schemaLoaded();
    services->localization->fileLoaded("en", content::MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME);
    if (content->secondTextFile) {
        services->localization->fileLoaded("en", "games");
    }
}

} // namespace games::common::mvc::testing
