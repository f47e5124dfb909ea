/*
 * Answers text look-ups from the store. A null language, class or id, a class found in neither
 * language, or an id in no table all give the id back, so the result is null only for a null id.
 */
#include "gui/localization/LanguageTranslations.h"

namespace localization {

void LanguageTranslations::addTranslations(const std::string& lang, const std::string& className,
                                           Table table) {
    _store.add(lang, className, std::move(table));
}

std::optional<std::string>
LanguageTranslations::getTranslation(const std::optional<std::string>& lang,
                                     const std::optional<std::string>& className,
                                     const std::optional<std::string>& itemId) const {
    if (!lang || !className || !itemId) {
        return itemId;
    }
    const auto* tables = _store.entriesFor(*lang, *className, FALLBACK_LANGUAGE);
    if (!tables) {
        return itemId;
    }
    // Earlier tables win: when two stored files hold the same id, the later file's text is not
    // reached.
    for (const Table& table : *tables) {
        if (auto entry = table.find(*itemId); entry != table.end()) {
            return entry->second;
        }
    }
    return itemId;
}

} // namespace localization
