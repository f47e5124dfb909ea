#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace client::loading {
class DetailedLoader;
}
namespace logging {
class Logger;
}

namespace localization {

// Requests the text file of one class in one language, as both localization services name them:
// the location (the service's base joined with the folder), the language, "/", the class, "_",
// the language and ".xml". A file that is not available in its language is requested once more
// in the fallback language; the fallback language itself is not tried twice.
class LocalizationFileRequest {
public:
    using Arrived = std::function<void(const std::string& text)>;
    using Unavailable = std::function<void()>;

    explicit LocalizationFileRequest(std::shared_ptr<logging::Logger> logger);
    ~LocalizationFileRequest();
    LocalizationFileRequest(const LocalizationFileRequest&) = delete;
    LocalizationFileRequest& operator=(const LocalizationFileRequest&) = delete;

    // Abandons a request still open. Either callback may start the next request.
    void request(std::string location, std::string lang, std::string className, std::string fallbackLanguage,
                 Arrived arrived, Unavailable unavailable);

    // Of the file requested now or last; after a fallback, the fallback language.
    const std::string& LoadingLang() const { return _lang; }
    const std::string& LoadingClass() const { return _className; }

    static std::string fileAddress(const std::string& location, const std::string& lang,
                                   const std::string& className);

private:
    void start();
    void onLoaded();
    void onFailed(const platform::events::EventPtr& event);

    std::shared_ptr<logging::Logger> _logger;
    std::string _location;
    std::string _lang;
    std::string _className;
    std::string _fallbackLanguage;
    Arrived _arrived;
    Unavailable _unavailable;
    // Shared, so that a loader still dispatching its completion outlives a request started in it.
    std::shared_ptr<client::loading::DetailedLoader> _loader;
    platform::events::Subscriptions _loaderListeners;
};

} // namespace localization
