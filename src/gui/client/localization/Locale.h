#pragma once

#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "gui/client/localization/GraphicsFileLoader.h"
#include "gui/client/localization/LanguageTranslations.h"
#include "gui/localization/LocalizationFileRequest.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TimerQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::loading {
class DetailedLoader;
}
namespace platform::loop {
class Scheduler;
}

namespace client::localization {

// The loader of the schema-driven localization service: compiles the localization schema, then
// loads one text file at a time, maps it onto its records, loads the sounds and pictures it names
// and stores it. The schema's outcome is dispatched on the locale as a ParseShemaEvent.
class Locale : public platform::events::EventDispatcher {
public:
    using Completion = std::function<void()>;
    using Failure = std::function<void(const std::string& className)>;

    static constexpr const char* SHEMA_NAME = "localization.xsd";
    static constexpr double SHEMA_RETRY_MS = 100;
    static constexpr const char* SHEMA_NOT_LOADED = "shema not yet loaded. Retrying after a while";

    explicit Locale(
        std::shared_ptr<client::interfaces::serialization::IXMLSerializationController> controller);
    ~Locale() override;

    void loadShema(const std::string& url);
    // Loads the class in the language from the location (base and folder). The completion runs
    // once the file is stored with its sounds and pictures; the failure, with the class name, when
    // the file is missing in the language and in the default language, cannot be mapped, or the
    // schema did not compile. Until the schema is compiled the load waits, trying again every
    // SHEMA_RETRY_MS. The loading flag stays set until one of them runs.
    void loadLocalization(const std::string& url, const std::string& lang, const std::string& className,
                          Completion completion, Failure failure);
    bool isLocalizationLoadingInProgress() const { return _loading; }
    // Of the file loaded now or last; after a fallback, the default language.
    const std::string& LoadingLang() const { return _request.LoadingLang(); }
    const std::string& LoadingClass() const { return _request.LoadingClass(); }
    const LanguageTranslations& translations() const { return _translations; }

    std::string className() const override { return "Locale"; }

private:
    enum class ShemaState { Waiting, Compiled, Failed };
    struct Load {
        std::string url;
        std::string lang;
        std::string className;
        Completion completion;
        Failure failure;
    };

    void onShemaArrived();
    void shemaFailed(const std::string& reason);
    void dispatchShemaEvent(const char* type);
    void retryLater();
    void onFileArrived(const std::string& text);
    void loadSounds();
    void soundFinished();
    void loadGraphics();
    void loadNextGraphic();
    void complete();
    void fail();

    platform::loop::Scheduler& _scheduler;
    std::shared_ptr<client::interfaces::serialization::IXMLSerializationController> _controller;
    LanguageTranslations _translations;

    ShemaState _shemaState = ShemaState::Waiting;
    std::shared_ptr<client::interfaces::serialization::IXSDShema> _shema;
    std::shared_ptr<client::loading::DetailedLoader> _shemaLoader;
    platform::events::Subscriptions _shemaListeners;

    bool _loading = false;
    Load _current;
    std::optional<platform::loop::TimerId> _retry;
    ::localization::LocalizationFileRequest _request;
    std::shared_ptr<model::Transl> _file;
    int _soundsLoading = 0;
    int _graphicsToLoad = 0;
    platform::events::Subscriptions _soundListeners;
    GraphicsFileLoader _graphicsLoader;
};

} // namespace client::localization
