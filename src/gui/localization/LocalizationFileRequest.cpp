/*
 * Fetches one text file over a loader, with a single retry in the fallback language. request keeps
 * the address parts and both callbacks, and start opens a new loader for them. onLoaded passes the
 * text on; onFailed either switches the language and calls start again or gives up. Just one of
 * the two callbacks ends a request that is not abandoned.
 */
#include "gui/localization/LocalizationFileRequest.h"

#include "foundation/client/loading/DetailedLoader.h"
#include "foundation/logging/Logger.h"
#include "platform/net/ErrorEvent.h"

namespace localization {

LocalizationFileRequest::LocalizationFileRequest(std::shared_ptr<logging::Logger> logger)
    : _logger(std::move(logger)) {}

LocalizationFileRequest::~LocalizationFileRequest() {
    if (_loader) {
        _loader->close();
    }
}

// Nothing is put between location and language, so the location must end with its own separator:
// "texts/", "de" and "Lobby" give "texts/de/Lobby_de.xml".
std::string LocalizationFileRequest::fileAddress(const std::string& location, const std::string& lang,
                                                 const std::string& className) {
    return location + lang + "/" + className + "_" + lang + ".xml";
}

void LocalizationFileRequest::request(std::string location, std::string lang, std::string className,
                                      std::string fallbackLanguage, Arrived arrived,
                                      Unavailable unavailable) {
    _location = std::move(location);
    _lang = std::move(lang);
    _className = std::move(className);
    _fallbackLanguage = std::move(fallbackLanguage);
    _arrived = std::move(arrived);
    _unavailable = std::move(unavailable);
    start();
}

void LocalizationFileRequest::start() {
    // The old listeners go before the old loader is closed, so nothing it still dispatches can be
    // taken for an answer to the new request.
    _loaderListeners.clear();
    if (_loader) {
        _loader->close();
    }
    _loader = std::make_shared<client::loading::DetailedLoader>();
    _loaderListeners.add(*_loader, platform::load::TextLoader::COMPLETE,
                         [this](const platform::events::EventPtr&) { onLoaded(); });
    _loaderListeners.add(*_loader, platform::net::ErrorEvent::IO_ERROR,
                         [this](const platform::events::EventPtr& event) { onFailed(event); });
    _loaderListeners.add(*_loader, platform::net::ErrorEvent::SECURITY_ERROR,
                         [this](const platform::events::EventPtr& event) { onFailed(event); });
    const std::string address = fileAddress(_location, _lang, _className);
    _logger->fine("Requesting " + address);
    _loader->load(platform::net::UrlRequest(address));
}

void LocalizationFileRequest::onLoaded() {
    _loaderListeners.clear();
    // Copied, because a request started in the callback replaces the loader that holds the data.
    const std::string text = _loader->data();
    // Taken out first: the callback may start the next request, which replaces it.
    const Arrived arrived = std::move(_arrived);
    arrived(text);
}

void LocalizationFileRequest::onFailed(const platform::events::EventPtr& event) {
    _loaderListeners.clear();
    const auto error = std::dynamic_pointer_cast<platform::net::ErrorEvent>(event);
    const std::string address = fileAddress(_location, _lang, _className);
    const std::string reason = error ? error->text() : event->type();
    // With "de" asked and "en" as fallback, the first failure sets the language to "en" and starts
    // again; a second failure finds both equal and gives up. The callbacks stay in place, so the
    // retry answers the same caller.
    if (_lang != _fallbackLanguage) {
        _logger->info("Loading " + address + " failed (" + reason + "); loading the language " +
                      _fallbackLanguage + " instead");
        _lang = _fallbackLanguage;
        start();
        return;
    }
    _logger->warning("File was not loaded... " + address + ": " + reason);
    // Moved to a local first, since the callback may start a request that assigns this member
    // while it is still running.
    const Unavailable unavailable = std::move(_unavailable);
    unavailable();
}

} // namespace localization
