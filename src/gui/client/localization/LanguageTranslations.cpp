/*
 * Keeps the loaded text files and answers look-ups of text, sound and picture units by language,
 * class and id. The public getters differ in the member of Transl they pass to one shared search,
 * which asks the store for a file list and walks it in order. Units are handed out as shared
 * pointers to the stored records, so callers see the same object that the loader filled.
 */
#include "gui/client/localization/LanguageTranslations.h"

#include "foundation/client/settings/VariableHolder.h"

namespace client::localization {

void LanguageTranslations::addTranslations(const std::string& lang, const std::string& className,
                                           std::shared_ptr<model::Transl> file) {
    _store.add(lang, className, std::move(file));
}

// The member pointer picks the unit list to search, and Unit is deduced from it, so one body
// serves the three kinds.
template <typename Unit>
std::shared_ptr<Unit>
LanguageTranslations::find(const std::optional<std::string>& lang,
                           const std::optional<std::string>& className,
                           const std::optional<std::string>& itemId,
                           std::optional<std::vector<std::shared_ptr<Unit>>> model::Transl::*units) const {
    if (!lang || !className || !itemId) {
        return nullptr;
    }
    // The fallback is settled here for the whole list. An id absent from the list found gives
    // null, with no second search in the default language.
    const auto* files =
        _store.entriesFor(*lang, *className, settings::VariableHolder::getInstance().DefaultLanguage());
    if (!files) {
        return nullptr;
    }
    for (const auto& file : *files) {
        const auto& list = (*file).*units;
        if (!list) {
            continue;
        }
        for (const auto& unit : *list) {
            // itemId is known to be set here, so a unit without an id cannot match.
            if (unit && unit->_Id == itemId) {
                return unit;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<model::TransUnit>
LanguageTranslations::getTransUnit(const std::optional<std::string>& lang,
                                   const std::optional<std::string>& className,
                                   const std::optional<std::string>& itemId) const {
    return find(lang, className, itemId, &model::Transl::_TransUnit);
}

std::shared_ptr<model::SoundUnit>
LanguageTranslations::getSoundUnit(const std::optional<std::string>& lang,
                                   const std::optional<std::string>& className,
                                   const std::optional<std::string>& itemId) const {
    return find(lang, className, itemId, &model::Transl::_SoundUnit);
}

std::shared_ptr<model::GraphicsUnit>
LanguageTranslations::getGraphicsUnit(const std::optional<std::string>& lang,
                                      const std::optional<std::string>& className,
                                      const std::optional<std::string>& itemId) const {
    return find(lang, className, itemId, &model::Transl::_GraphicsUnit);
}

} // namespace client::localization
