#pragma once

#include "client/interfaces/transport/ITransportServiceInfo.h"
#include "client/interfaces/transport/ITransportServices.h"
#include "client/keyexchange/DiffieHellman.h"
#include "client/service/ServiceFactory.h"
#include "client/transport/TransportTestSupport.h"
#include "devserver/ClientSideSupport.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The start of a connection as the host drives it, on the client's own transport of a service
// factory: connect, agree a key with the client's key agreement, send Init under that key and
// read InitData. When a connection gives up before it was established, it starts again on the
// same factory, as the host does for the fallback to HTTP.
class ClientSession {
public:
    ClientSession(std::shared_ptr<client::service::ServiceFactory> factory,
                  client::interfaces::transport::ITransportServiceInfoPtr data);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    void start();
    // Closes the transport and lets the factory forget its services.
    void stop();

    bool saw(const std::string& step) const;
    const client::interfaces::transport::ITransportServicesPtr& transport() const { return _transport; }
    const std::shared_ptr<client::service::ServiceFactory>& factory() const { return _factory; }

    // Transport events and the commands received, in order ("KeyExchangeData KEY", "InitData" ...).
    client::testing::StepLog steps;
    // The payloads as they went on the wire, one per message sent.
    std::vector<std::string> sentPayloads;
    std::optional<std::string> contentSessionStatus;
    std::optional<std::string> loginSessionStatus;

private:
    void onConnection();
    void onCommand(const platform::xml::Node& command);
    void answerKeyExchange(const platform::xml::Node& command);
    void onInitData(const platform::xml::Node& command);
    void send(const std::string& text);

    std::shared_ptr<client::service::ServiceFactory> _factory;
    client::interfaces::transport::ITransportServiceInfoPtr _data;
    client::interfaces::transport::ITransportServicesPtr _transport;
    std::shared_ptr<client::testing::RecordingHandler> _handler;
    platform::events::Subscriptions _listeners;
    client::keyexchange::DiffieHellman _agreement;
    std::optional<std::vector<std::uint8_t>> _key;
    devserver::test::ClientMessages _messages;
};

} // namespace e2e
