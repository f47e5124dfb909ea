/*
 * Connects a chat set-up to the localization service that loads its texts. A matching action puts
 * the service into the chat's configuration and starts the load. When the service reports a loaded
 * file, the listener raises a ready action through the logic factory. The service is held weakly
 * and the listener captures this object, so both the destructor and destroy() end the
 * subscription.
 */
#include "mvc/games/common/mvc/logic/components/CommonLocalization1Logic.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"

namespace games::common::mvc::logic::components {

using actions::CommonActionsCreator;

CommonLocalization1Logic::CommonLocalization1Logic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.components.CommonChatLocalizationLogic")) {}

CommonLocalization1Logic::~CommonLocalization1Logic() {
    // The listener holds a raw pointer to this object, so it must be gone before the members are.
    stopListening();
}

void CommonLocalization1Logic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId);
    if (actionId != CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE) {
        return;
    }
    auto setUp = std::dynamic_pointer_cast<models::CommonChatLoadingConfigModel>(model);
    auto service = Service<client::interfaces::localization::ILocalizationServices>();
    // A model of another type casts to null and ends here, as does a set-up without a
    // configuration or an absent service.
    if (!setUp || !setUp->ChatConfigModelInstance || !service) {
        return;
    }
    _logger->fine("adding to chat ILocalizationServices: [object " + service->className() + "]");
    // One listener per service: a second set-up does not make every file report twice.
    if (_listenedService.lock() != service) {
        stopListening();
        // The listener goes in before loadLocalization is called, so even a load that reports at
        // once is heard.
        _listener = service->addLocalizationLoadedListener(
            [this](const platform::events::EventPtr& event) { chatLocalizationLoaded(event); });
        _listenedService = service;
    }
    // The chat finds its texts in the service; it is there before a file can report itself loaded.
    auto& config = *setUp->ChatConfigModelInstance;
    config.LocalizationService = service;
    service->loadLocalization(config.LocalizationFilePath, config.LocalizationLanguage,
                              config.LocalizationClassName);
}

void CommonLocalization1Logic::chatLocalizationLoaded(const platform::events::EventPtr&) {
    // Without a factory the report is dropped. The action carries no model.
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY, nullptr);
    }
}

void CommonLocalization1Logic::stopListening() {
    // An expired service has no listener left to remove. Resetting the pointer makes a second call
    // harmless, as when the destructor follows destroy().
    if (auto service = _listenedService.lock()) {
        service->removeLocalizationLoadedListener(_listener);
    }
    _listenedService.reset();
}

void CommonLocalization1Logic::destroy() {
    stopListening();
    LogicBaseC::destroy();
}

} // namespace games::common::mvc::logic::components
