#pragma once

#include "platform/events/Event.h"

#include <string>

namespace localization::interfaces::event {

// A text file has been stored: the language and class it was stored under (after a fallback,
// the fallback language).
class LocalizationFileLoadedEvent : public platform::events::Event {
public:
    static constexpr const char* LOCALIZATION_LOADED = "Localization loaded";

    LocalizationFileLoadedEvent(std::string language, std::string className)
        : Event(LOCALIZATION_LOADED), _language(std::move(language)), _className(std::move(className)) {}

    const std::string& Language() const { return _language; }
    const std::string& ClassName() const { return _className; }

    std::string className() const override { return "LocalizationFileLoadedEvent"; }

private:
    std::string _language;
    std::string _className;
};

} // namespace localization::interfaces::event
