#pragma once

#include "gui/localization/LanguageFallbackStore.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace localization {

// The texts of the first localization service: per language and class, one table of item id to
// text for each stored file, in the order stored. Nothing is ever removed or replaced.
class LanguageTranslations {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The language a missing language or class falls back to.
    static constexpr const char* FALLBACK_LANGUAGE = "en";

    void addTranslations(const std::string& lang, const std::string& className, Table table);
    // The first stored table of the class that holds the id gives the text; a miss answers the id.
    std::optional<std::string> getTranslation(const std::optional<std::string>& lang,
                                              const std::optional<std::string>& className,
                                              const std::optional<std::string>& itemId) const;

private:
    LanguageFallbackStore<Table> _store;
};

} // namespace localization
