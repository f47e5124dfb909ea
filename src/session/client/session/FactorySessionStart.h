#pragma once

#include "foundation/client/service/SessionStart.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace client::interfaces::service {
class IServiceFactory;
}

namespace client::session {

// The session start of ServiceFactoryCreator on a factory's own transport and general service:
// on each connect of the transport it starts the key agreement, sets the agreed key on the
// transport and sends Init with the request's ids. A transport that goes down, fails or
// disconnects ends it with a failure.
class FactorySessionStart : public service::SessionStart {
public:
    static std::unique_ptr<service::SessionStart>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& factory, Request request,
           Handlers handlers);

    void stop() override;

private:
    FactorySessionStart(const std::shared_ptr<interfaces::service::IServiceFactory>& factory, Request request,
                        Handlers handlers);

    void start();
    void eventHandler1(const platform::events::EventPtr& event);
    void HandleConnectEvent();
    void HandleKeyExchangeDataEvent(const platform::events::EventPtr& event);
    void HandleInitDataReceivedEvent(const platform::events::EventPtr& event);
    void fail(const std::string& reason);

    std::weak_ptr<interfaces::service::IServiceFactory> _factory;
    Request _request;
    Handlers _handlers;
    platform::events::Subscriptions _transportListeners;
    platform::events::Subscriptions _generalListeners;
    platform::events::ListenerId _keyExchangeListener = 0;
    platform::events::ListenerId _initDataListener = 0;
};

} // namespace client::session
