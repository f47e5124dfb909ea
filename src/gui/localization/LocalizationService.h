#pragma once

#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/localization/Locale.h"
#include "gui/localization/LocalizationQueue.h"

#include <string>

namespace localization {

// The first localization service: loads the trans-unit files of each class and language one at a
// time in the order asked, announces each stored file with "Localization loaded" and answers
// look-ups with the fallback to "en". A file that cannot be had is announced with
// "Localization failed", and the files queued behind it still load.
class LocalizationService : public client::interfaces::localization::ILocalizationServices {
public:
    // base: the content base location that the folders of the requests are relative to.
    explicit LocalizationService(std::string base);

    void loadLocalization(const std::string& url, const std::string& lang,
                          const std::string& className) override;
    std::optional<std::string> getTranslation(const std::optional<std::string>& lang,
                                              const std::optional<std::string>& className,
                                              const std::optional<std::string>& itemId) const override;
    void translateGUI(const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>& gui,
                      const std::optional<std::string>& language,
                      const std::optional<std::string>& className) override;
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener callback) override;
    void removeLocalizationLoadedListener(platform::events::ListenerId listener) override;

    // Lets every service factory make this service on its first request.
    static void provideToServiceFactories();

    std::string className() const override { return "LocalizationService"; }

private:
    void start(const LocalizationQueue::Request& request);
    void localizationLoaded();
    void localizationFailed();

    Locale _locale;
    std::string _base;
    LocalizationQueue _queue;
};

} // namespace localization
