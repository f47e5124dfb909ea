#pragma once

#include "host/client/interfaces/content/Content.h"
#include "host/content/init/IInitContent.h"
#include "host/content/init/IRestoreHandler.h"
#include "host/content/init/InitManager.h"
#include "platform/loop/TimerQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::registerForm {
class RegistrationModel;
}

namespace content::init {

// The init session of a game start: connects to the game server of the start parameters, agrees
// a key, sends Init for the start content, shows the login and content status messages, falls
// back once from socket to HTTP, shows the server-down message and launches the chosen game
// through the game-session opener, whose events it relays to the host.
class InitContent : public client::interfaces::content::Content,
                    public IInitContent,
                    public IRestoreHandler,
                    public std::enable_shared_from_this<InitContent> {
public:
    static constexpr double INIT_ANSWER_RETRY_MS = 500;
    static constexpr double SERVER_DOWN_RETRY_MS = 250;
    static inline const std::string LOGGER_NAME = "net.lumora.online.content.init.InitContent";

    static std::shared_ptr<InitContent> create(const InitContentArguments& arguments);
    ~InitContent() override;

    void startContent(const ServiceFactoryPtr& serviceFactory) override;
    void stopContent() override;
    bool checkRestore(
        const std::vector<client::interfaces::general::model::RestoreDataModelPtr>& restoreList) override;
    std::shared_ptr<InitManager> CurrentInitManager() const override { return _initManager; }
    void CurrentInitManager(std::shared_ptr<InitManager> manager) { _initManager = std::move(manager); }
    std::shared_ptr<InitManager> createInitManager();
    void launchGameAsync();
    bool localizationLoadedFlag() const { return _localizationLoadedFlag; }

    // The desktop forms' operations, on this session's services, or on the running game's once
    // this session's connection is closed. The password is never logged.
    void loginUser(const std::string& userName, const std::string& password, bool switchUser = false);
    void logoutUser();
    // Nothing without a login id: false when the deposit was dropped.
    bool addDeposit(double amount);
    // The eleven fields as the user service's registration; false when no connection takes it.
    bool registerUser(const forms::registerForm::RegistrationModel& registration);

    std::string className() const override { return "InitContent"; }

protected:
    explicit InitContent(const InitContentArguments& arguments);

    bool localizationReady(const std::string& className) override;
    void lockEntireScreen(double) override {}
    void unlockEntireScreen() override {}

private:
    void setupServices();
    void getLocalizationFromServer();
    void eventHandler1(const platform::events::EventPtr& event);
    void initAnswered(const platform::events::EventPtr& event);
    void initData(const std::optional<std::string>& contentSessionStatus,
                  const std::optional<std::string>& contentSessionId,
                  const std::optional<std::string>& loginSessionStatus,
                  const std::optional<std::string>& serverVersion);
    void loginCompleted(const platform::events::EventPtr& event);
    // False, and nothing is restored, when the entry's game cannot be opened.
    bool restoreSelected(const client::interfaces::general::model::RestoreDataModel& entry);
    // The unfinished game becomes the game the host creates, so that its round is finished on
    // its own reels; false when this app has no game of that content id (the entry's text and
    // its value).
    bool chooseUnfinishedGame(const std::string& contentId, double value);
    void handleLaunchGameCompleted(const platform::events::EventPtr& event);
    void handleServerDown(const platform::events::EventPtr& event);
    void disconnectFinishedEventHandler(const platform::events::EventPtr& event);
    // The session's own teardown, which the restart over HTTP runs as well.
    void stopSession();
    void showPopup(const std::string& title, const std::string& text, int level, double lockWidth,
                   double lockHeight, bool toClose);
    // The text of the key, or the English fallback while the texts are not loaded.
    std::string text(const std::string& key, const std::string& fallback) const;
    void reportDone(const platform::events::EventPtr& event);
    // The first fatal message of a start ends it: no retry, no init connection and no launch
    // follow.
    void startFailed(const std::string& reason, bool messageShown = false);
    void cancelRetries();
    // The factory whose services the desktop operations use.
    ServiceFactoryPtr operationsFactory() const;

    std::shared_ptr<client::interfaces::transport::ITransportServiceInfo> _commParams;
    double _contentId;
    double _configuredContentId;
    double _configuredContentGroupId;
    double _egmId;
    double _tournamentId;
    std::optional<std::string> _positionId;
    std::vector<std::string> _allowedGameHosts;
    std::optional<std::string> _contentSessionId;
    bool _localizationLoadedFlag = false;
    std::string _localizationClassName = LOCALIZATION_CLASSNAME;
    std::shared_ptr<InitManager> _initManager;
    bool _stopped = false;
    bool _startEnded = false;
    platform::events::Subscriptions _sessionListeners;
    platform::events::Subscriptions _generalListeners;
    platform::events::Subscriptions _openerListeners;
    // On a running game's user or money service, until the answer of a desktop operation.
    platform::events::Subscriptions _gameServiceListeners;
    std::vector<platform::loop::TimerId> _retries;
};

} // namespace content::init
