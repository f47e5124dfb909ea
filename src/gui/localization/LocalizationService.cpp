/*
 * Runs file requests through a queue into the one Locale and announces each outcome as an event.
 * loadLocalization only queues; the queue calls start when the loader is idle, and Locale reports
 * back to localizationLoaded or localizationFailed. Both of these start the next file and then
 * dispatch, which keeps the queue moving after a failure too. Look-ups go straight to the Locale
 * and see whatever has been stored so far.
 */
#include "gui/localization/LocalizationService.h"

#include "foundation/client/service/ServiceCreators.h"
#include "foundation/logging/Logger.h"
#include "gui/localization/TranslatableFields.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "platform/display/TextField.h"

namespace localization {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.localization.LocalizationService");
    return *instance;
}

} // namespace

LocalizationService::LocalizationService(std::string base)
    : _base(std::move(base)), _queue([this](const LocalizationQueue::Request& request) { start(request); }) {}

void LocalizationService::loadLocalization(const std::string& url, const std::string& lang,
                                           const std::string& className) {
    // The busy flag decides whether the request starts now. When it is set, the end of the running
    // file starts the next one, so both end handlers must call startNext.
    _queue.add({url, lang, className}, _locale.isLocalizationLoadingInProgress());
}

void LocalizationService::start(const LocalizationQueue::Request& request) {
    _locale.loadLocalization(
        _base + request.url, request.lang, request.className, [this] { localizationLoaded(); },
        [this] { localizationFailed(); });
}

// The next file is requested before the listeners run, so a request a listener makes queues
// behind it, or starts at once when nothing is left.
void LocalizationService::localizationLoaded() {
    // Built before startNext, which makes LoadingLang and LoadingClass describe the next file;
    // built later, the event would name the wrong one.
    auto event = std::make_shared<interfaces::event::LocalizationFileLoadedEvent>(_locale.LoadingLang(),
                                                                                  _locale.LoadingClass());
    _queue.startNext();
    dispatchEvent(event);
}

void LocalizationService::localizationFailed() {
    // As on success, the names are copied before the next file overwrites them.
    auto event = std::make_shared<interfaces::event::LocalizationFileFailedEvent>(_locale.LoadingLang(),
                                                                                  _locale.LoadingClass());
    _queue.startNext();
    dispatchEvent(event);
}

std::optional<std::string>
LocalizationService::getTranslation(const std::optional<std::string>& lang,
                                    const std::optional<std::string>& className,
                                    const std::optional<std::string>& itemId) const {
    return _locale.getTranslation(lang, className, itemId);
}

void LocalizationService::translateGUI(
    const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>& gui,
    const std::optional<std::string>& language, const std::optional<std::string>& className) {
    TranslatableFields::translate(
        logger(), gui, language, className, [&](platform::display::TextField& field) {
            // The field's name serves as the item id. An id without a text comes back unchanged,
            // so such a field shows its own name.
            field.setText(getTranslation(language, className, field.name()).value_or(""));
        });
}

platform::events::ListenerId
LocalizationService::addLocalizationLoadedListener(platform::events::Listener callback) {
    return addEventListener(interfaces::event::LocalizationFileLoadedEvent::LOCALIZATION_LOADED,
                            std::move(callback));
}

void LocalizationService::removeLocalizationLoadedListener(platform::events::ListenerId listener) {
    removeEventListener(listener);
}

void LocalizationService::provideToServiceFactories() {
    // Replaces the creator set before. Each call of the new one makes a separate service with its
    // own store and queue.
    client::service::ServiceCreators::instance().localization = [](const std::string& basePath) {
        return std::make_shared<LocalizationService>(basePath);
    };
}

} // namespace localization
