#pragma once

#include <optional>
#include <string>

namespace games::common::mvc::content::support {

// One text file to load: its language, its folder and the text class that names it.
struct LocalizationLanguageModel {
    static constexpr const char* ENGLISH = "en";

    explicit LocalizationLanguageModel(std::string language = ENGLISH)
        : SelectedLanguage(std::move(language)) {}

    std::string SelectedLanguage;
    std::optional<std::string> LocalizationPath;
    std::optional<std::string> LocalizationClassName;
};

} // namespace games::common::mvc::content::support
