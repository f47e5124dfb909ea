#pragma once

#include "gui/client/interfaces/localization/ITranslatableDisplay.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::localization {

// The first localization service: the texts of the user interface by language and text class,
// from trans-unit files under the content base location. A plain event dispatcher: its events
// go straight to its listeners.
class ILocalizationServices : public virtual platform::events::EventDispatcher {
public:
    // Queues the file of the class in the language from the folder url (relative to the
    // service's base); "Localization loaded" tells when it is stored, and "Localization failed"
    // (LocalizationFileFailedEvent) when it is in neither that language nor "en" or is unreadable.
    virtual void loadLocalization(const std::string& url, const std::string& lang,
                                  const std::string& className) = 0;
    // The text of the item; a missing language or class is looked up in "en", and a text found
    // nowhere answers the item id itself (none for no id).
    virtual std::optional<std::string> getTranslation(const std::optional<std::string>& lang,
                                                      const std::optional<std::string>& className,
                                                      const std::optional<std::string>& itemId) const = 0;
    // Sets each text field the display offers to the text named by the field's name.
    virtual void translateGUI(const std::shared_ptr<ITranslatableDisplay>& gui,
                              const std::optional<std::string>& language,
                              const std::optional<std::string>& className) = 0;
    // The listener receives the LocalizationFileLoadedEvent of every stored file.
    virtual platform::events::ListenerId
    addLocalizationLoadedListener(platform::events::Listener callback) = 0;
    virtual void removeLocalizationLoadedListener(platform::events::ListenerId listener) = 0;
};

} // namespace client::interfaces::localization
