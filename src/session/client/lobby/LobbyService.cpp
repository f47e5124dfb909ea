#include "session/client/lobby/LobbyService.h"

#include "foundation/logging/Logger.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"
#include "session/client/interfaces/lobby/model/LaunchContentModel.h"
#include "session/client/lobby/GetConfiguredGamesInfoCompletedEvent.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"
#include "session/client/lobby/LobbyServiceProtocolManager.h"
#include "session/client/lobby/msg/ConfiguredGamesInfoMsg.h"
#include "session/client/lobby/msg/ContentLaunchConfigurationMsg.h"
#include "session/client/lobby/msg/LaunchContentMsg.h"
#include "session/client/session/ServiceTransport.h"

namespace client::lobby {

namespace {

using interfaces::general::event::ContentConfiguredEvent;
using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.lobby.LobbyService");
    return *instance;
}

// One manager serves every instance of the service.
LobbyServiceProtocolManager& protocolManager() {
    static LobbyServiceProtocolManager manager;
    return manager;
}

} // namespace

std::shared_ptr<LobbyService>
LobbyService::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<LobbyService>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, LOBBY_SERVICE_ID, service, logger());
    return service;
}

LobbyService::LobbyService(Passkey,
                           const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void LobbyService::send(const std::string& operation, const std::function<IMessagePtr()>& build) const {
    session::ServiceTransport::send(Factory(), operation, build, logger());
}

void LobbyService::launchGameAsync(double contentId, double contentGroupId, double configuredContentId,
                                   bool onlyForFake) {
    send("launchGameAsync", [&] {
        auto model = std::make_shared<interfaces::lobby::model::LaunchContentModel>();
        model->content = contentId;
        model->groupContentId = contentGroupId;
        model->configuredContentId = configuredContentId;
        model->OnlyForFake = onlyForFake;
        return std::make_shared<msg::LaunchContentMsg>(model);
    });
}

void LobbyService::getConfiguredGamesInfoAsync(const platform::ObjectPtr& /*correlation*/) {
    send("getConfiguredGamesInfoAsync", [] { return std::make_shared<msg::GetConfiguredGamesInfoMsg>(); });
}

interfaces::transport::msg::MessageHandlerInfoPtr
LobbyService::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                            const platform::ObjectPtr& /*request*/) {
    auto info = std::make_shared<interfaces::transport::msg::MessageHandlerInfo>();
    try {
        const auto message = protocolManager().parseMessage(command);
        info->message(message);
        if (const auto launch = std::dynamic_pointer_cast<msg::ContentLaunchConfigurationMsg>(message)) {
            info->handled(raiseLaunchConfiguration(launch->getContentLaunchConfigurationModel()));
        } else {
            info->handled(raiseConfiguredGames(message));
        }
    } catch (const std::exception& error) {
        logger().severe(std::string("Error handling a command: ") + error.what());
    }
    if (!info->handled()) {
        session::ServiceTransport::logUnhandled(*info, logger());
    }
    return info;
}

bool LobbyService::raiseLaunchConfiguration(
    const std::shared_ptr<interfaces::lobby::model::ContentLaunchConfigurationModel>& conf) {
    if (!conf) {
        return false;
    }
    if (!conf->hasValidPort()) {
        logger().severe("The launch configuration names no game server port: \"" +
                        conf->communicationSettings + "\"; the game cannot be started");
        auto error = std::make_shared<ContentConfiguredEvent>();
        error->ConfigurationStatus(ContentConfiguredEvent::CONFIGURATION_ERROR);
        dispatchEvent(error);
        return true;
    }
    dispatchEvent(std::make_shared<LaunchGameCompletedEvent>(conf));
    return true;
}

bool LobbyService::raiseConfiguredGames(const IMessagePtr& message) {
    const auto games = std::dynamic_pointer_cast<msg::ConfiguredGamesInfoMsg>(message);
    if (!games) {
        return false;
    }
    bool raised = false;
    for (const auto& list : games->lists()) {
        if (list.localName() == msg::ConfiguredGamesInfoMsg::GAME_INFO_LIST_MESSAGE_TYPE) {
            if (auto read = msg::ConfiguredGamesInfoMsg::getGameInfoListModels(list)) {
                dispatchEvent(std::make_shared<GetConfiguredGamesInfoCompletedEvent>(std::move(*read)));
                raised = true;
            }
        } else if (list.localName() == msg::ConfiguredGamesInfoMsg::GAME_TYPE_LIST_MESSAGE_TYPE) {
            if (auto read = msg::ConfiguredGamesInfoMsg::getGameTypeListModels(list)) {
                dispatchEvent(std::make_shared<GetConfiguredGamesTypeCompletedEvent>(std::move(*read)));
                raised = true;
            }
        }
    }
    return raised;
}

} // namespace client::lobby
