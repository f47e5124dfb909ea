/*
 * Keeps the game's language and text service in program-wide variables and looks texts up through
 * them. Each instance also has its own list of text files, which startLoadingLocalizations empties
 * while setting the count of answers still expected. Loading and look-up use the same service, so
 * it must be set before either can succeed.
 */
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"

#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "gui/localization2/interfaces/model/TranslModel.h"

namespace games::common::mvc::content::support {

namespace {

std::string& language() {
    static std::string current = LocalizationLanguageModel::ENGLISH;
    return current;
}

// Only a weak reference is stored, so each use has to lock it and cope with null once the owner
// has released the service.
std::weak_ptr<::client::interfaces::localization::ILocalizationServices2>& service() {
    static std::weak_ptr<::client::interfaces::localization::ILocalizationServices2> current;
    return current;
}
} // namespace

MvcLocalization::MvcLocalization()
    : _logger(
          logging::Logger::getLogger("net.lumora.online.games.common.mvc.content.support.MvcLocalization")) {}

const std::string& MvcLocalization::LocalizationLanguage() {
    return language();
}

void MvcLocalization::setLocalizationLanguage(const std::string& value) {
    language() = value;
}

std::shared_ptr<::client::interfaces::localization::ILocalizationServices2>
MvcLocalization::LocalizationService2() {
    return service().lock();
}

void MvcLocalization::setLocalizationService2(
    const std::shared_ptr<::client::interfaces::localization::ILocalizationServices2>& value) {
    service() = value;
}

std::string MvcLocalization::getTranslation(const std::string& id, const std::string& className,
                                            const Parameters& parameters) {
    auto current = LocalizationService2();
    if (!current) {
        return ::client::util::Constants::ITEM_NOT_FOUND;
    }
    auto translation = current->getTranslation(language(), className, id, parameters);
    return translation ? translation->Text() : ::client::util::Constants::ITEM_NOT_FOUND;
}

void MvcLocalization::startLoadingLocalizations() {
    // The count is set before the first request, so an answer arriving during the loop already
    // finds the full number. With three entries of which one lacks its path, it starts at 3, drops
    // to 2 at once and then waits for two answers. Without a service it falls straight to 0.
    _counter = static_cast<std::uint32_t>(_models.size());
    auto current = LocalizationService2();
    while (!_models.empty()) {
        auto entry = std::move(_models.front());
        _models.erase(_models.begin());
        if (!current || !entry.LocalizationPath || !entry.LocalizationClassName ||
            entry.SelectedLanguage.empty()) {
            _logger->fine("LocalizationLanguageModel data is missing.");
            decreaseLocalizationCounter();
            continue;
        }
        current->loadLocalization(*entry.LocalizationPath, entry.SelectedLanguage,
                                  *entry.LocalizationClassName);
    }
}

} // namespace games::common::mvc::content::support
