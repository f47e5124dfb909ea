#pragma once

#include "gui/client/interfaces/localization/ILocalizationServices2.h"
#include "mvc/games/common/mvc/content/support/LocalizationLanguageModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace games::common::mvc::content::support {

// The text files a content loads, and the game-wide text look-up in the game's language.
class MvcLocalization {
public:
    using Parameters = ::client::interfaces::localization::ILocalizationServices2::Parameters;

    MvcLocalization();

    // Program-wide; "en" until set.
    static const std::string& LocalizationLanguage();
    static void setLocalizationLanguage(const std::string& language);
    // Program-wide; held weakly, as the game's service factory owns the service.
    static std::shared_ptr<::client::interfaces::localization::ILocalizationServices2> LocalizationService2();
    static void setLocalizationService2(
        const std::shared_ptr<::client::interfaces::localization::ILocalizationServices2>& service);
    // The text of the id in the class, in the current language; "Item not found" for a text the
    // service lacks, and also while there is no service.
    static std::string getTranslation(const std::string& id, const std::string& className,
                                      const Parameters& parameters = std::nullopt);

    // The files still to be requested.
    std::vector<LocalizationLanguageModel>& LocalizationModels() { return _models; }
    // Expects one answer per listed file and requests the complete entries; an incomplete entry
    // counts as loaded at once.
    void startLoadingLocalizations();
    // Unsigned, so an answer after the count reached 0 wraps it instead of counting again.
    void decreaseLocalizationCounter() { --_counter; }
    bool isLocalizationLoaded() const { return _counter == 0; }

private:
    std::shared_ptr<logging::Logger> _logger;
    std::uint32_t _counter = 0;
    std::vector<LocalizationLanguageModel> _models;
};

} // namespace games::common::mvc::content::support
