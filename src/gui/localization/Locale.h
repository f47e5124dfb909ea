#pragma once

#include "gui/localization/LanguageTranslations.h"
#include "gui/localization/LocalizationFileRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::xml {
class Node;
}

namespace localization {

// Loads the trans-unit files of the first localization service, one at a time, into its store.
class Locale {
public:
    using Callback = std::function<void()>;

    Locale();

    // Loads the class in the language from the location (base and folder); the callback runs once
    // the file is stored, the failure callback when it is missing in the language and in "en" or
    // is not well-formed XML. The loading flag is clear when either runs.
    void loadLocalization(const std::string& url, const std::string& lang, const std::string& className,
                          Callback callback, Callback failure);
    std::optional<std::string> getTranslation(const std::optional<std::string>& lang,
                                              const std::optional<std::string>& className,
                                              const std::optional<std::string>& itemId) const;
    bool isLocalizationLoadingInProgress() const { return _loading; }
    const std::string& LoadingLang() const { return _request.LoadingLang(); }
    const std::string& LoadingClass() const { return _request.LoadingClass(); }

    // The entries of a trans-unit document: each "trans-unit" child of the root, by its "id",
    // with the trimmed content of its first "source"; a later entry replaces an earlier one.
    static LanguageTranslations::Table readEntries(const platform::xml::Node& root);

private:
    void onArrived(const std::string& text);
    void onUnavailable();

    LanguageTranslations _translations;
    LocalizationFileRequest _request;
    Callback _callback;
    Callback _failure;
    bool _loading = false;
};

} // namespace localization
