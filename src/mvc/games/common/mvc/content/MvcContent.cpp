/*
 * Takes a game from receiving its services to reporting to the host that it is configured or has
 * failed. After startContent has stored the services, startMVC fills the action, logic and view
 * registries and routes selected actions back to this object. From there events drive the
 * start-up: the localization schema arrives, then the text files, then the components, and then
 * STARTUP_ACTION is raised. The outcome goes to the main movie as a ContentConfiguredEvent, and
 * _configurationReported keeps errors from being reported after that. Once running, the content
 * also passes meter values, toolbar and keyboard input and disconnects between host and game.
 */
#include "mvc/games/common/mvc/content/MvcContent.h"

#include "comm/client/interfaces/serialization/ParseShemaEvent.h"
#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/event/KeyboardInputEvent.h"
#include "gui/client/interfaces/gui/event/ToolbarEvent.h"
#include "gui/client/interfaces/localization/ILocalizationServices2.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/lobby/model/ContentInfoModel.h"

#include <cstdint>

namespace games::common::mvc::content {

using actions::CommonActionsCreator;
using ::client::interfaces::general::event::ContentConfiguredEvent;
using ::client::interfaces::general::event::MoneyInfoChangedEvent;
using models::CommonMeterModel;

namespace {
// Must equal the number of configuringComponentStarted calls made during start-up: localization,
// components and game contents. Adding a stage means raising it.
constexpr int CONFIGURATION_STEPS = 3;

// The launch information's chat server, if it names one.
std::optional<::client::interfaces::chatGUI::model::ChatExternalServerInfo>
chatServerOf(const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& info) {
    // Without launch information there is no server to name, and the requester gets an empty
    // optional.
    if (!info) {
        return std::nullopt;
    }
    return ::client::interfaces::chatGUI::model::ChatExternalServerInfo::fromText(
        info->chatServer, info->contentId, info->configuredContentId);
}
} // namespace

MvcContent::MvcContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& mainMovie)
    : _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.content.MvcContent")),
      _mainMovie(mainMovie) {}

// Withdraws what startMVC registered with a pointer to this object. Each step checks first,
// because the content may be destroyed before startMVC has run.
MvcContent::~MvcContent() {
    // The registry holds this content without owning it; it must not call it once it is gone.
    if (_logicFactory) {
        _logicFactory->destroyLogic(MVC_CONTENT_LISTENER);
    }
    // The handler's lambda captures this, so an action error raised after destruction would
    // otherwise call into a dead object.
    if (_actionsFactory && _errorHandler) {
        _actionsFactory->errorGuard().removeHandler(*_errorHandler);
    }
    // The service may already be gone, hence the lock. A zero id means that the listener was never
    // added or has already removed itself.
    if (auto service = _localizationService.lock(); service && _schemaListener != 0) {
        service->removeLocalizationShemaLoadedListener(_schemaListener);
    }
}

// Must come before startMVC, which takes the localization and GUI services from this factory.
void MvcContent::startContent(const ServiceFactoryPtr& serviceFactory) {
    _serviceFactory = serviceFactory;
}

// Drops only the services. The action and logic registrations stay until the destructor, while
// guiServices returns null from here on and progress messages are skipped.
void MvcContent::stopContent() {
    _serviceFactory = nullptr;
}

// Builds a new default model on each call, so callers do not share one instance.
std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
MvcContent::getFrameworkConfiguration() const {
    return std::make_shared<::client::interfaces::framework::FrameworkConfigurationModel>();
}

std::optional<std::string> MvcContent::getContentName() const {
    _logger->warning("getContentName invoked. override this!");
    return std::nullopt;
}

online::mvc::client::interfaces::logic::ServiceClass MvcContent::getServiceClass() const {
    return online::mvc::client::interfaces::logic::ServiceClass::IService;
}

// Null before startContent and after stopContent, so callers have to test the result.
std::shared_ptr<::client::interfaces::gui::IGuiServices> MvcContent::guiServices() const {
    return _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
}

// The order matters: the listener's name has to exist before routeToSelf uses it, and actions are
// defined before the logics and views that work with them. The three creators live only until this
// method returns, so nothing they register may point back to them.
void MvcContent::startMVC(const LogicFactoryPtr& logicFactory, const ViewsFactoryPtr& viewsFactory,
                          const ActionsFactoryPtr& actionsFactory) {
    listenToLocalizationService();
    auto gui = guiServices();
    if (gui) {
        gui->configurationStarted(CONFIGURATION_STEPS);
    }
    _logicFactory = logicFactory;
    _viewsFactory = viewsFactory;
    _actionsFactory = actionsFactory;
    // An impossible state met while the game is being configured ends the start-up; once the
    // game runs, the round's own logics recover from it.
    _errorHandler = actionsFactory->errorGuard().addHandler(
        [this](const std::string&, const online::mvc::client::interfaces::actions::ActionError& error) {
            // The reporting method logs before it looks at this flag. Testing the flag here as
            // well keeps errors of a running game from being logged as configuration failures.
            if (!_configurationReported) {
                dispatchConfigurationErrorEvent(error.what());
            }
        });
    auto actionsCreator = makeActionsCreator(actionsFactory);
    auto logicCreator = makeLogicCreator(logicFactory);
    auto viewsCreator = makeViewsCreator(viewsFactory);
    // Registered without ownership: the content owns the registry, not the other way round.
    logicFactory->defineExternalLogic(MVC_CONTENT_LISTENER,
                                      std::shared_ptr<online::mvc::client::interfaces::logic::ILogic>(
                                          std::shared_ptr<void>(), static_cast<ILogicC*>(this)));
    // Stays ahead of configureActions, the last point at which a changed id or injection setting
    // can still reach the definitions.
    viewsCreator->reconfigureInjectionRelatedViews();
    actionsCreator->configureActions();
    logicCreator->defineLogics();
    viewsCreator->configureViews();
    if (gui) {
        // addLocalizationFiles reads this language when the schema arrives, so it has to be set by
        // then.
        support::MvcLocalization::setLocalizationLanguage(gui->Language());
        _subscriptions.add(*gui, ::client::interfaces::gui::event::ToolbarEvent::OPTION_CHANGED,
                           [this](const platform::events::EventPtr& event) {
                               _actionsFactory->invokeAction(
                                   CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION, event);
                           });
        _subscriptions.add(
            *gui, ::client::interfaces::gui::event::KeyboardInputEvent::KEYBOARD_INPUT_EVENT,
            platform::events::typedListener<::client::interfaces::gui::event::KeyboardInputEvent>(
                [this](const std::shared_ptr<::client::interfaces::gui::event::KeyboardInputEvent>& event) {
                    _actionsFactory->invokeAction(CommonActionsCreator::KEYBOARD_INPUT_ACTION,
                                                  event->originalEvent());
                }));
    }
    // Runs after defineLogics so that the content is placed behind the logics registered for the
    // same actions and sees an answer after they do.
    routeToSelf();
}

// An action reaches the content only with an entry here, and does something only with a branch in
// handleAction. Both read the same writable strings, so an id changed after this call would no
// longer match its branch.
void MvcContent::routeToSelf() {
    for (const auto* actionId :
         {&CommonActionsCreator::LOCALIZATION_LOADED_ACTION,
          &CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION, &CommonActionsCreator::SET_METER_ACTION,
          &CommonActionsCreator::ANIMATE_METER_ACTION, &CommonActionsCreator::CONFIGURE_CONTENT_INFO,
          &CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED,
          &CommonActionsCreator::CONFIGURATION_ERROR_ACTION,
          // Behind the configuration logic: an answer without a configuration ends the start-up.
          &CommonActionsCreator::GET_GAME_CONFIGURATION_RESPONSE_ACTION}) {
        _logicFactory->defineExternalLogicAction(*actionId, MVC_CONTENT_LISTENER);
    }
}

// Ties start-up to the localization service: the loaded schema moves it on, while a parsing error
// or a missing text file ends it.
void MvcContent::listenToLocalizationService() {
    auto service = _serviceFactory ? _serviceFactory->getLocalizationService2() : nullptr;
    if (!service) {
        dispatchConfigurationErrorEvent("no localization service");
        // Leaves only this method; startMVC still fills the registries after the error has been
        // reported.
        return;
    }
    _localizationService = service;
    support::MvcLocalization::setLocalizationService2(service);
    // The id is kept because the listener is removed by hand, either on its first call or in the
    // destructor.
    _schemaListener = service->addLocalizationShemaLoadedListener(
        [this](const platform::events::EventPtr&) { onLocalizationSchemaLoaded(); });
    _subscriptions.add(*service, ::client::interfaces::serialization::ParseShemaEvent::PARSING_ERROR,
                       [this](const platform::events::EventPtr&) {
                           dispatchConfigurationErrorEvent("the localization schema cannot be loaded");
                       });
    _subscriptions.add(
        *service, ::localization::interfaces::event::LocalizationFileFailedEvent::LOCALIZATION_FAILED,
        platform::events::typedListener<::localization::interfaces::event::LocalizationFileFailedEvent>(
            [this](const std::shared_ptr<::localization::interfaces::event::LocalizationFileFailedEvent>&
                       event) {
                // Only the texts the start-up waits for stop it.
                if (!_mvcLocalization.isLocalizationLoaded()) {
                    dispatchConfigurationErrorEvent("the text file " + event->ClassName() +
                                                    " cannot be loaded");
                }
            }));
}

// Runs for the first schema only. The listener is removed at once, since a second call would add
// the text files again and restart loading.
void MvcContent::onLocalizationSchemaLoaded() {
    if (auto service = _localizationService.lock()) {
        service->removeLocalizationShemaLoadedListener(_schemaListener);
    }
    // Tells the destructor that there is no listener left to remove.
    _schemaListener = 0;
    // The entries have to be in the list before startLoadingLocalizations goes through it.
    addLocalizationFiles();
    if (auto gui = guiServices()) {
        gui->configuringComponentStarted("Loading localization...");
    }
    _mvcLocalization.startLoadingLocalizations();
    // Every entry may have been incomplete: then nothing will answer.
    if (_mvcLocalization.isLocalizationLoaded()) {
        onTextFileLoaded();
    }
}

// Appends one entry for the current language and leaves entries already in the list in place.
void MvcContent::addLocalizationFiles() {
    support::LocalizationLanguageModel entry(support::MvcLocalization::LocalizationLanguage());
    entry.LocalizationPath = MVC_CONTENT_LOCALIZATION_PATH;
    entry.LocalizationClassName = MVC_CONTENT_LOCALIZATION_CLASS_NAME;
    _mvcLocalization.LocalizationModels().push_back(std::move(entry));
}

// Reached once no text file is outstanding, not once per file. The startLoadingGame hook goes
// first, so its work can already use the texts, and the component list is filled before it is
// sent.
void MvcContent::onTextFileLoaded() {
    startLoadingGame(_logicFactory, _viewsFactory, _actionsFactory);
    addComponentsToLoad();
    loadComponents();
}

void MvcContent::startLoadingGame(const LogicFactoryPtr&, const ViewsFactoryPtr&, const ActionsFactoryPtr&) {}

// Starts with an empty list, which sends loadComponents straight on to
// ALL_COMPONENTS_LOADED_ACTION.
void MvcContent::addComponentsToLoad() {
    _componentsToLoad = std::make_shared<platform::List>();
}

void MvcContent::loadComponents() {
    if (auto gui = guiServices()) {
        gui->configuringComponentStarted("Loading components...");
    }
    _actionsFactory->invokeAction(CommonActionsCreator::LOAD_COMPONENT_ACTION, _componentsToLoad);
    // With no components nobody would answer, and start-up would stop here. A null list is treated
    // like an empty one.
    if (!_componentsToLoad || _componentsToLoad->items().empty()) {
        _actionsFactory->invokeAction(CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION, nullptr);
    }
}

void MvcContent::allComponentsLoaded() {
    _logger->warning("override this!");
}

// Last of the three progress stages. It only raises STARTUP_ACTION; the outcome comes back later
// through the completed or error action.
void MvcContent::initialized() {
    if (auto gui = guiServices()) {
        gui->configuringComponentStarted("Configuring game contents...");
    }
    _actionsFactory->invokeAction(CommonActionsCreator::STARTUP_ACTION, nullptr);
}

// Receives the actions listed in routeToSelf. With two text files outstanding, the first
// LOCALIZATION_LOADED_ACTION leaves one and nothing else happens; the second leaves none and
// loading goes on.
void MvcContent::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::LOCALIZATION_LOADED_ACTION) {
        _mvcLocalization.decreaseLocalizationCounter();
        if (_mvcLocalization.isLocalizationLoaded()) {
            onTextFileLoaded();
        }
    } else if (actionId == CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION) {
        // The hook has to finish before initialized raises STARTUP_ACTION, so that the game's own
        // preparation is in place when the logics start.
        allComponentsLoaded();
        initialized();
    } else if (actionId == CommonActionsCreator::SET_METER_ACTION ||
               actionId == CommonActionsCreator::ANIMATE_METER_ACTION ||
               actionId == CommonActionsCreator::INCREMENT_METER_ACTION) {
        mirrorMeter(model);
    } else if (actionId == CommonActionsCreator::CONFIGURE_CONTENT_INFO) {
        handleContentInfoRequest(model);
    } else if (actionId == CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED) {
        dispatchConfigurationCompleteEvent();
    } else if (actionId == CommonActionsCreator::GET_GAME_CONFIGURATION_RESPONSE_ACTION) {
        checkGameConfiguration(model);
    } else if (actionId == CommonActionsCreator::CONFIGURATION_ERROR_ACTION) {
        // The cast gives null for a missing model or one that is not text, and a general reason is
        // used instead.
        auto reason = std::dynamic_pointer_cast<platform::Text>(model);
        dispatchConfigurationErrorEvent(reason ? reason->value() : "the game configuration cannot be used");
    }
}

// Turns a meter change into a MoneyInfoChangedEvent with just the matching field filled. A win
// meter at 250 yields win 250 plus the currency, while currentCredits and betSum keep their
// initial state. For an animated meter the value is sent right away, not when the animation ends.
void MvcContent::mirrorMeter(const platform::ObjectPtr& model) {
    auto meter = std::dynamic_pointer_cast<CommonMeterModel>(model);
    if (!meter || !meter->Type) {
        return;
    }
    auto event = std::make_shared<MoneyInfoChangedEvent>();
    event->currency = meter->Currency;
    const auto& type = *meter->Type;
    if (type == CommonMeterModel::CREDIT_METER) {
        event->currentCredits = meter->Value;
    } else if (type == CommonMeterModel::WIN_METER) {
        event->win = meter->Value;
    } else if (type == CommonMeterModel::STAKE_METER) {
        event->betSum = meter->Value;
    } else if (type == CommonMeterModel::BONUS_BAR_METER) {
        event->BonusBarPercentage = meter->Value;
    } else if (type == CommonMeterModel::FREE_CREDIT_METER) {
        event->FreeCredits = meter->Value;
    } else {
        // An unknown meter type sends nothing; otherwise the host would get an event with a
        // currency but no amount.
        return;
    }
    // Dispatched by the content itself, unlike the configuration result, which goes through the
    // main movie.
    dispatchEvent(event);
}

void MvcContent::handleContentInfoRequest(const platform::ObjectPtr& model) {
    auto request = std::dynamic_pointer_cast<models::CommonChatLoadingConfigModel>(model);
    if (!request) {
        return;
    }
    // Written before the action below is raised, because its handlers read the server from this
    // object. The action follows even when no server is known, so the requester is not left
    // waiting.
    request->ChatExternalServer = chatServerOf(_contentInfo);
    _actionsFactory->invokeAction(CommonActionsCreator::CHAT_SERVER_INFO_READY, nullptr);
}

// Acts only on a bad answer. A usable one needs nothing here, as success is reported by
// SET_GAME_CONFIGURATION_COMPLETED.
void MvcContent::checkGameConfiguration(const platform::ObjectPtr& model) {
    auto answer =
        std::dynamic_pointer_cast<::client::interfaces::general::event::SetGameConfigurationReceivedEvent>(
            model);
    if (!answer || !answer->SetGameConfig()) {
        dispatchConfigurationErrorEvent("the game configuration cannot be read");
    }
}

void MvcContent::notifyContentAboutDisconnect() {
    // A disconnect before startMVC has no registry to go to and is dropped.
    if (_actionsFactory) {
        _actionsFactory->invokeAction(CommonActionsCreator::DISCONNECT_ACTION, nullptr);
    }
}

void MvcContent::dispatchConfigurationCompleteEvent() {
    if (auto root = mainMovie()) {
        // Set before dispatching, so that an error raised by a listener during the dispatch does
        // not produce a second report. Without a main movie it stays unset, and a later report can
        // still go out.
        _configurationReported = true;
        root->dispatchEvent(std::make_shared<ContentConfiguredEvent>());
    }
}

// Logs each reason but reports only the first. If two text files fail during start-up, the log
// gets two entries and the host one event.
void MvcContent::dispatchConfigurationErrorEvent(const std::string& reason) {
    _logger->severe("The game cannot be configured: " + reason);
    if (_configurationReported) {
        return;
    }
    if (auto root = mainMovie()) {
        _configurationReported = true;
        auto event = std::make_shared<ContentConfiguredEvent>();
        // Success and failure share one event class, so the status is what tells the host that
        // configuration failed.
        event->ConfigurationStatus(ContentConfiguredEvent::CONFIGURATION_ERROR);
        root->dispatchEvent(event);
    }
}

// startMVC calls the virtual configureActions through this base pointer, so a derived creator
// returned here runs its own groups.
std::unique_ptr<actions::CommonActionsCreator>
MvcContent::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<actions::CommonActionsCreator>(actionsFactory);
}

std::unique_ptr<logic::CommonLogicCreator>
MvcContent::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<logic::CommonLogicCreator>(logicFactory);
}

// startMVC uses this one creator twice, for the injection changes before the actions are defined
// and for the views after the logics.
std::unique_ptr<view::CommonViewsCreator>
MvcContent::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::CommonViewsCreator>(viewsFactory);
}

} // namespace games::common::mvc::content
