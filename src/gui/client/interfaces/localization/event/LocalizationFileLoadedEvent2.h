#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <string>

namespace client::interfaces::localization::event {

// A schema-driven text file has been stored, with its sounds and pictures. It travels through the
// event services, so the framework hears it as the action "Localization loaded_Response".
class LocalizationFileLoadedEvent2 : public client::event::BaseEvent {
public:
    static constexpr const char* LOCALIZATION_LOADED = "Localization loaded";

    LocalizationFileLoadedEvent2(std::string language, std::string className)
        : BaseEvent(LOCALIZATION_LOADED), _language(std::move(language)), _className(std::move(className)) {}

    const std::string& Language() const { return _language; }
    const std::string& ClassName() const { return _className; }

    std::string className() const override { return "LocalizationFileLoadedEvent2"; }

private:
    std::string _language;
    std::string _className;
};

} // namespace client::interfaces::localization::event
