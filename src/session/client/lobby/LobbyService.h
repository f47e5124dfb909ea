#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/lobby/ILobbyServices.h"

#include <functional>
#include <memory>
#include <string>

namespace client::interfaces::lobby::model {
class ContentLaunchConfigurationModel;
}

namespace client::lobby {

// The client side of the service element "LobbyServices": the content launch on the road of every
// game start, and the configured games list. Its events keep the Timestamp 0.
class LobbyService : public service::BaseService,
                     public interfaces::lobby::ILobbyServices,
                     public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* LOBBY_SERVICE_ID = "LobbyServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // its service element.
    static std::shared_ptr<LobbyService>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void launchGameAsync(double contentId, double contentGroupId, double configuredContentId,
                         bool onlyForFake) override;
    void getConfiguredGamesInfoAsync(const platform::ObjectPtr& correlation) override;

    std::string getServiceId() const override { return LOBBY_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "LobbyService"; }

    LobbyService(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build) const;
    // A configuration without a game server port cannot be started: it is reported as a
    // configuration error instead of being handed on to be connected to.
    bool raiseLaunchConfiguration(
        const std::shared_ptr<interfaces::lobby::model::ContentLaunchConfigurationModel>& conf);
    bool raiseConfiguredGames(const interfaces::util::protocol::IMessagePtr& message);
};

} // namespace client::lobby
