#pragma once

#include "gui/client/localization/model/Transl.h"
#include "gui/localization/LanguageFallbackStore.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::localization {

// The files of the schema-driven localization service, per language and class in the order
// stored; a missing language or class falls back to DefaultLanguage of the settings, read at
// each look-up. Nothing is ever removed or replaced.
class LanguageTranslations {
public:
    void addTranslations(const std::string& lang, const std::string& className,
                         std::shared_ptr<model::Transl> file);

    // The first unit with the id, through the stored files in order; none when no file has it
    // or the language, the class or the id is absent.
    std::shared_ptr<model::TransUnit> getTransUnit(const std::optional<std::string>& lang,
                                                   const std::optional<std::string>& className,
                                                   const std::optional<std::string>& itemId) const;
    std::shared_ptr<model::SoundUnit> getSoundUnit(const std::optional<std::string>& lang,
                                                   const std::optional<std::string>& className,
                                                   const std::optional<std::string>& itemId) const;
    std::shared_ptr<model::GraphicsUnit> getGraphicsUnit(const std::optional<std::string>& lang,
                                                         const std::optional<std::string>& className,
                                                         const std::optional<std::string>& itemId) const;

private:
    template <typename Unit>
    std::shared_ptr<Unit> find(const std::optional<std::string>& lang,
                               const std::optional<std::string>& className,
                               const std::optional<std::string>& itemId,
                               std::optional<std::vector<std::shared_ptr<Unit>>> model::Transl::*units) const;

    ::localization::LanguageFallbackStore<std::shared_ptr<model::Transl>> _store;
};

} // namespace client::localization
