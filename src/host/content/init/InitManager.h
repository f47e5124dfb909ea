#pragma once

#include "comm/client/transport/TransportServiceInfo.h"
#include "foundation/client/service/BaseService.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "host/content/init/IRestoreHandler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "session/client/interfaces/general/model/InitDataModel.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content::init {

// Opens the game session of a start: launches the chosen content on the init connection, gives
// the game its own service factory, closes the init connection, connects to the server the launch
// names, agrees a key and sends Init with the game's ids; after the content-status check and the
// restore of an unfinished game it raises "loadContent".
class InitManager : public client::service::BaseService {
public:
    using ServiceFactoryPtr = std::shared_ptr<client::interfaces::service::IServiceFactory>;
    // Why the game session cannot open, and whether a refusal message already tells the player;
    // the host ends the start on it.
    using StartFailed = std::function<void(const std::string& reason, bool messageShown)>;

    static inline const std::string LOGGER_NAME = "net.lumora.online.content.init.InitManager";
    static inline const std::string BUSY_TITLE = "Sorry for the technical problem";
    static inline const std::string BUSY_TEXT = "Please restart the app";

    InitManager(const ServiceFactoryPtr& serviceFactory,
                const std::shared_ptr<platform::display::DisplayObjectContainer>& icMC,
                IRestoreHandler* restoreHandler);
    ~InitManager() override;

    void launchGameAsync(double contentId, double contentGroupId, double configuredContentId, double egmId,
                         double tournamentId, const std::optional<std::string>& positionId,
                         bool onlyForFake = false);
    void launchGameCompleted(const std::shared_ptr<client::lobby::LaunchGameCompletedEvent>& event);
    ServiceFactoryPtr createServiceFactory(const std::string& startupClass);
    void handleLaunchGameCompleted(const std::shared_ptr<client::lobby::LaunchGameCompletedEvent>& event);
    void initCommLinks(const std::shared_ptr<client::transport::TransportServiceInfo>& data);
    void eventHandler(const platform::events::EventPtr& event);
    void initData(const std::optional<std::string>& contentSessionStatus,
                  const std::optional<std::string>& contentSessionId,
                  const std::optional<std::string>& loginSessionStatus,
                  const std::vector<client::interfaces::general::model::RestoreDataModelPtr>& restoreList);
    void dispatchLoadingContentEvent();
    std::string getTranslations(const std::string& key) const;
    const ServiceFactoryPtr& LoadedServiceFactory() const { return _loadedServiceFactory; }
    // The restore Init was sent on the game connection: its answer comes back here.
    void awaitRestoreAnswer();
    // Stops listening everywhere and closes the game connection unless the game took it over.
    void stopContent();

    // Hosts besides the init connection's that a launch may name for the game connection.
    void allowGameHosts(std::vector<std::string> hosts) { _allowedGameHosts = std::move(hosts); }
    void onStartFailed(StartFailed handler) { _startFailed = std::move(handler); }
    // The game took the connection over: a teardown leaves it to the host, and so does its loss,
    // which is no failed start. A new connection still gets its key agreement and Init here.
    void gameLoaded();

    std::string className() const override { return "InitManager"; }

private:
    void maxUsersLimitCallback();
    void reservedForLogInCallback();
    void gameModeDisabledCallback();
    void showRefusal(const std::string& status);
    void showMessage(const std::string& title, const std::string& text, int optionType, int level,
                     client::interfaces::gui::FormCallback callback);
    bool hostAllowed(const std::string& server) const;
    void failed(const std::string& reason, bool messageShown = false);
    void reportDone(const ServiceFactoryPtr& factory, const platform::events::EventPtr& event);

    ServiceFactoryPtr initFactory() const { return Factory(); }

    ServiceFactoryPtr _loadedServiceFactory;
    std::shared_ptr<client::lobby::LaunchGameCompletedEvent> _launchGameCompletedEvent;
    std::optional<std::string> _contentSessionId;
    double _contentGroupId = -1;
    double _egmId = -1;
    double _tournamentId = -1;
    std::optional<std::string> _positionId;
    std::weak_ptr<platform::display::DisplayObjectContainer> _icMC;
    IRestoreHandler* _restoreHandler;
    std::vector<std::string> _allowedGameHosts;
    StartFailed _startFailed;
    bool _handedOver = false;
    bool _stopped = false;
    platform::events::Subscriptions _lobbyListeners;
    platform::events::Subscriptions _transportListeners;
    platform::events::Subscriptions _transportFailureListeners;
    platform::events::Subscriptions _generalListeners;
    platform::events::ListenerId _keyExchangeListener = 0;
    platform::events::ListenerId _initAnswerListener = 0;
};

} // namespace content::init
