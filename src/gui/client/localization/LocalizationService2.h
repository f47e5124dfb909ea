#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "foundation/client/service/BaseService.h"
#include "gui/client/interfaces/localization/ILocalizationServices2.h"
#include "gui/client/localization/Locale.h"
#include "gui/localization/LocalizationQueue.h"

#include <memory>
#include <optional>
#include <string>

namespace client::localization {

// The schema-driven localization service of a service factory: compiles the localization schema
// when it is made, loads the text files of each class and language one at a time in the order
// asked, with their sounds and pictures, and announces each stored file through the event
// services. A file that cannot be had shows the localization-error popup, whose button ends the
// session, and is announced with "Localization failed"; the files queued behind it still load.
class LocalizationService2 : public service::BaseService,
                             public interfaces::localization::ILocalizationServices2,
                             public interfaces::service::IService {
public:
    static constexpr const char* SERVICE_ID = "LocalizationService2";
    static constexpr const char* SHEMA_PATH = "Init/resources/localization.xsd";
    static constexpr const char* ERROR_TITLE = "Localization error";
    static constexpr const char* ERROR_MESSAGE = "Localization file loading error: ";
    static constexpr const char* CLOSE_WINDOW_CALL = "closeWindowCall";

    // base: the content base location of the folders of the requests; without one no schema is
    // loaded and the files are looked up from the empty base.
    LocalizationService2(std::optional<std::string> base,
                         std::shared_ptr<interfaces::serialization::IXMLSerializationController> controller,
                         const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void loadLocalizationShema(const std::string& shemaUrl) override;
    void loadLocalization(const std::string& url, const std::string& lang,
                          const std::string& className) override;
    std::shared_ptr<localization2::interfaces::model::TranslModel>
    getTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                   const std::optional<std::string>& itemId, const Parameters& parameters) const override;
    void translateGUI(const std::shared_ptr<interfaces::localization::ITranslatableDisplay>& gui,
                      const std::optional<std::string>& language,
                      const std::optional<std::string>& className) override;
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener callback) override;
    void removeLocalizationLoadedListener(platform::events::ListenerId listener) override;
    platform::events::ListenerId
    addLocalizationShemaLoadedListener(platform::events::Listener callback) override;
    void removeLocalizationShemaLoadedListener(platform::events::ListenerId listener) override;
    std::shared_ptr<localization2::interfaces::model::GraphicsTranslModel>
    getGraphicsTranslation(const std::optional<std::string>& lang,
                           const std::optional<std::string>& className,
                           const std::optional<std::string>& itemId) const override;
    std::shared_ptr<localization2::interfaces::model::SoundTranslModel>
    getSoundTranslation(const std::optional<std::string>& lang, const std::optional<std::string>& className,
                        const std::optional<std::string>& itemId) const override;

    std::string getServiceId() const override { return SERVICE_ID; }
    // Passes a schema event of the locale on to the service's own listeners, once.
    void dispatchParseShemaEvent(const platform::events::EventPtr& event);

    // Lets every service factory make this service on its first request.
    static void provideToServiceFactories();
    // Fills the placeholders "{n}" of the text: for each parameter in order, the first "{Index}".
    static std::string
    substitute(std::string text,
               const std::vector<localization2::interfaces::model::LocalizationParameterModel>& parameters);

    std::string className() const override { return "LocalizationService2"; }

private:
    void start(const ::localization::LocalizationQueue::Request& request);
    void localizationLoaded();
    void localizationFailed(const std::string& className);
    void showLoadingError(const std::string& className);

    std::shared_ptr<Locale> _locale;
    std::optional<std::string> _base;
    ::localization::LocalizationQueue _queue;
    platform::events::Subscriptions _shemaListeners;
};

} // namespace client::localization
