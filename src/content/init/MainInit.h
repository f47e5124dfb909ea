#pragma once

#include "client/transport/TransportServiceInfo.h"
#include "content/init/IInitContent.h"
#include "content/init/StartupTextKinolet.h"
#include "logging/IPropertyChangeListener.h"
#include "params/StartParameters.h"
#include "platform/events/EventDispatcher.h"
#include "platform/load/TextLoader.h"

#include <memory>
#include <optional>
#include <string>

namespace forms::winform {
class WinForm;
}

namespace content::init {

class InitMovie;

// Drives one game start: makes the placeholder current, reads the logging configuration, then
// takes the start parameters, loads and compiles the protocol schema and creates and starts the
// init session. A failed load ends on a fatal-error form whose button ends the app.
class MainInit : public logging::IPropertyChangeListener, public std::enable_shared_from_this<MainInit> {
public:
    static constexpr int RequiredMajorVersion = 9;
    static constexpr int RequiredMinorVersion = 0;
    static constexpr double RequiredBuildNumber = 0;
    static inline const std::string SHEMA_NAME = "dorazoduvere.xsd";
    static inline const std::string SHEMA_PACKAGE = "net.lumora.online.client.interfaces.models";
    static inline const std::string HTTP_GAME_PATH = "/rgs/QxRgs/GameApi/Service/";
    static inline const std::string DEFAULT_LOG_CONF_FILE = "init/logging.xml";
    static inline const std::string LOADING_ERROR_TITLE = "LOADING ERROR";
    static inline const std::string LOADING_ERROR_TEXT =
        "A loading problem occured. Please, try again later!";
    static inline const std::string CONNECTION_ERROR_TITLE = "CONNECTION ERROR";
    static inline const std::string CONNECTION_ERROR_TEXT = "A problem occured. Please, try again later!";
    static constexpr double KEEP_ALIVE_MS = 420000;

    static std::shared_ptr<MainInit> create(const std::shared_ptr<InitMovie>& hostMovie,
                                            const std::shared_ptr<StartupTextKinolet>& placeholder,
                                            const std::shared_ptr<params::StartParameters>& pageParameters);
    ~MainInit() override;

    void onPropertyRead(const logging::events::PropertyChangeEvent& event) override;
    void onPropertyReadingError(const platform::events::EventPtr& event) override;
    void onPropertySecurityError(const platform::events::EventPtr& event) override;

    // Takes the start parameters and requests the schema; any failure ends on the loading form.
    void startAppl();
    void setServerVersion(const std::string& version);
    // Names the hosting page's window; without a hosting page nothing happens.
    static void setPageTitle(const std::optional<std::string>& title);
    // The address with the client version appended, so that a cache never hands out another's.
    static platform::net::UrlRequest getURLRequest(const std::string& url);
    std::shared_ptr<IInitContent> CurrentInitContent() const { return _initContent2; }
    void initFirstContent();
    void loadCommunicationShema();

    // The teardown the host runs before it builds the next driver; safe in any state and again.
    virtual void resetMainInit();
    virtual void stopAutoStart() {}
    // Flips the sound; without a game, through the shell's global volume.
    virtual void onToggleSound();

    void showFatalErrorForm(const std::string& title, const std::string& text);
    // Centres the clip on the stage, by the form's visible frame when asked.
    static void placeAtCenter(const std::shared_ptr<platform::display::DisplayObject>& clip,
                              bool usePredefinedSettings, bool useVisibleFormDims);

    // Read by the game creation that follows the init session.
    const std::string& logConfFile() const { return _logConfFile; }
    const std::shared_ptr<client::transport::TransportServiceInfo>& transportData() const {
        return _transportData;
    }
    double contentId() const { return _contentId; }
    double configuredContentId() const { return _configuredContentId; }
    double configuredContentGroupId() const { return _configuredContentGroupId; }
    double egmId() const { return _egmId; }
    double tournamentId() const { return _tournamentId; }
    const std::optional<std::string>& positionId() const { return _positionId; }
    const std::optional<std::string>& loginId() const { return _loginId; }
    const std::string& serverVersion() const { return _serverVersion; }
    const std::shared_ptr<forms::winform::WinForm>& fatalErrorForm() const { return _fatalErrorForm; }

protected:
    MainInit(const std::shared_ptr<InitMovie>& hostMovie,
             const std::shared_ptr<params::StartParameters>& pageParameters);
    // The construction steps that need the driver to be shared already.
    void start(const std::shared_ptr<StartupTextKinolet>& placeholder);

private:
    void readStartParameters();
    void xsdLoaded();
    void loadingError(const platform::events::EventPtr& event);
    void securityError(const platform::events::EventPtr& event);
    // The parameter's text when present, that is not missing and not "undefined".
    std::optional<std::string> present(const std::string& key, bool decoded = true) const;

    std::weak_ptr<InitMovie> _initClip_mc;
    std::shared_ptr<params::StartParameters> _pageParameters;
    std::string _logConfFile;
    std::shared_ptr<forms::winform::WinForm> _fatalErrorForm;
    std::shared_ptr<platform::load::TextLoader> _shemaLoader;
    platform::events::Subscriptions _loaderListeners;
    platform::events::Subscriptions _initContentListeners;
    std::shared_ptr<client::transport::TransportServiceInfo> _transportData;
    double _contentId = 0;
    double _configuredContentId = 0;
    double _configuredContentGroupId = -1;
    double _egmId = -1;
    double _tournamentId = -1;
    std::optional<std::string> _positionId;
    std::optional<std::string> _loginId;
    std::string _userName;
    std::shared_ptr<IInitContent> _initContent2;
    std::string _serverVersion;
};

} // namespace content::init
