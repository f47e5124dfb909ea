#pragma once

#include "gui/client/interfaces/localization/ITranslatableDisplay.h"
#include "gui/localization2/interfaces/model/GraphicsTranslModel.h"
#include "gui/localization2/interfaces/model/LocalizationParameterModel.h"
#include "gui/localization2/interfaces/model/SoundTranslModel.h"
#include "gui/localization2/interfaces/model/TranslModel.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::localization {

// The schema-driven localization service: the texts, sounds and pictures of the game contents,
// from text files typed by the localization schema. Its loaded events go through the factory's
// event services; its schema events straight to its listeners.
class ILocalizationServices2 : public virtual platform::events::EventDispatcher {
public:
    using Parameters =
        std::optional<std::vector<localization2::interfaces::model::LocalizationParameterModel>>;

    // Loads and compiles the schema at that full address; the service does it when it is made.
    virtual void loadLocalizationShema(const std::string& shemaUrl) = 0;
    // Queues the file of the class in the language from the folder url (relative to the
    // service's base); "Localization loaded" tells when it is stored with its sounds and pictures,
    // and "Localization failed" (LocalizationFileFailedEvent, straight to the listeners) when it is
    // in neither that language nor the default one, does not match the schema, or no schema compiled.
    virtual void loadLocalization(const std::string& url, const std::string& lang,
                                  const std::string& className) = 0;
    // Never none: for a text found nowhere its Text is "Item not found". Given parameters fill
    // the placeholders of a text that declares parameters.
    virtual std::shared_ptr<localization2::interfaces::model::TranslModel>
    getTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                   const std::optional<std::string>& itemId, const Parameters& parameters) const = 0;
    // Sets each text field the display offers to the text named by the field's name; a field
    // that the class has no text for keeps its own.
    virtual void translateGUI(const std::shared_ptr<ITranslatableDisplay>& gui,
                              const std::optional<std::string>& language,
                              const std::optional<std::string>& className) = 0;
    // The listener receives the LocalizationFileLoadedEvent2 of every stored file.
    virtual platform::events::ListenerId
    addLocalizationLoadedListener(platform::events::Listener callback) = 0;
    virtual void removeLocalizationLoadedListener(platform::events::ListenerId listener) = 0;
    // The listener hears "Parsing completed" once the schema has compiled.
    virtual platform::events::ListenerId
    addLocalizationShemaLoadedListener(platform::events::Listener callback) = 0;
    virtual void removeLocalizationShemaLoadedListener(platform::events::ListenerId listener) = 0;
    // None when no stored file has the item.
    virtual std::shared_ptr<localization2::interfaces::model::GraphicsTranslModel>
    getGraphicsTranslation(const std::optional<std::string>& lang,
                           const std::optional<std::string>& className,
                           const std::optional<std::string>& itemId) const = 0;
    virtual std::shared_ptr<localization2::interfaces::model::SoundTranslModel>
    getSoundTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                        const std::optional<std::string>& itemId) const = 0;
};

} // namespace client::interfaces::localization
