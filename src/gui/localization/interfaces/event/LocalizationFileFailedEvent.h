#pragma once

#include "platform/events/Event.h"

#include <string>

namespace localization::interfaces::event {

// A text file could not be stored: it was missing in the asked language and in the fallback
// language, or it could not be read. Callers that wait for a class hear that it will not come;
// the requests queued behind it go on.
class LocalizationFileFailedEvent : public platform::events::Event {
public:
    static constexpr const char* LOCALIZATION_FAILED = "Localization failed";

    LocalizationFileFailedEvent(std::string language, std::string className)
        : Event(LOCALIZATION_FAILED), _language(std::move(language)), _className(std::move(className)) {}

    // The language of the last attempt.
    const std::string& Language() const { return _language; }
    const std::string& ClassName() const { return _className; }

    std::string className() const override { return "LocalizationFileFailedEvent"; }

private:
    std::string _language;
    std::string _className;
};

} // namespace localization::interfaces::event
