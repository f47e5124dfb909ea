#pragma once

#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/SessionStart.h"

#include <functional>
#include <memory>
#include <string>

namespace client::interfaces::restore {
class IRestoreService;
}

namespace client::service {

// How a service factory makes the services that the libraries above the foundation implement:
// one creator per kind, each given the factory the service belongs to. The app's start-up fills
// them once; a factory asked for a kind whose creator is missing gives none and logs it.
struct ServiceCreators {
    template <typename Service>
    using Creator =
        std::function<std::shared_ptr<Service>(const std::shared_ptr<interfaces::service::IServiceFactory>&)>;

    // The transport for the TransportType text given.
    std::function<std::shared_ptr<interfaces::transport::ITransportServices>(const std::string& type)>
        transport;
    Creator<interfaces::money::IMoneyServices> money;
    Creator<interfaces::user::IUserServices> user;
    Creator<interfaces::lobby::ILobbyServices> lobby;
    Creator<interfaces::communication::ICommunicationServices> communication;
    Creator<interfaces::betting::IBettingServices> betting;
    Creator<interfaces::general::IGeneralServices> general;
    Creator<interfaces::game::IGameServices> game;
    Creator<interfaces::chat::IChatServices> chat;
    Creator<interfaces::chatGUI::IChatGUIServices> chatGUI;
    Creator<interfaces::card::ICardServices> card;
    Creator<interfaces::decision::IDecisionService> decision;
    // Given the base content path.
    std::function<std::shared_ptr<interfaces::localization::ILocalizationServices>(
        const std::string& basePath)>
        localization;
    std::function<std::shared_ptr<interfaces::localization::ILocalizationServices2>(
        const std::string& basePath, const std::shared_ptr<interfaces::service::IServiceFactory>&)>
        localization2;
    // The restore service of a factory: its general service, which the dispatcher below the
    // session library knows only by name, seen as the service that ends a restore.
    Creator<interfaces::restore::IRestoreService> restore;
    // The session opening of a factory that ServiceFactoryCreator made.
    std::function<std::unique_ptr<SessionStart>(const std::shared_ptr<interfaces::service::IServiceFactory>&,
                                                SessionStart::Request, SessionStart::Handlers)>
        sessionStart;

    // The creators every service factory of the process uses.
    static ServiceCreators& instance();
};

} // namespace client::service
