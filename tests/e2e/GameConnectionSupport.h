#pragma once

#include "comm/client/interfaces/transport/ITransportServiceInfo.h"
#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "foundation/client/service/ServiceFactory.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/model/InitDataModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// What the host puts into an Init.
struct InitRequest {
    std::optional<std::string> contentSessionId;
    std::optional<std::string> loginSessionId;
    double contentId = -1;
    double contentGroupId = -1;
    double configuredContentId = -1;
    double egmId = -1;
    bool restore = false;
};

// One connection as the host opens it, through the client's own transport and general service of
// a service factory: connect, agree a key, send Init under that key and read InitData. When a
// connection gives up before it was established, it starts again on the same factory, as the host
// does for the fallback to HTTP.
class GameConnection {
public:
    GameConnection(std::shared_ptr<client::service::ServiceFactory> factory,
                   client::interfaces::transport::ITransportServiceInfoPtr data, InitRequest init);
    ~GameConnection();
    GameConnection(const GameConnection&) = delete;
    GameConnection& operator=(const GameConnection&) = delete;

    void start();
    // Sends Init again on the established connection (as for a restore); the answer replaces
    // initData.
    void sendInit(const InitRequest& init);
    // Closes the transport and lets the factory forget its services.
    void stop();

    bool saw(const std::string& step) const;
    const std::shared_ptr<client::service::ServiceFactory>& factory() const { return _factory; }
    client::interfaces::transport::ITransportServicesPtr transport() const { return _transport; }

    // Transport events and the general service's events, in order ("onConnection",
    // "keyExchangeData", "initDataReceived OK" ...).
    client::testing::StepLog steps;
    // The payloads as they went on the wire, one per message sent.
    std::vector<std::string> sentPayloads;
    // The last InitData; none until one is answered.
    client::interfaces::general::model::InitDataModelPtr initData;

private:
    void listenToGeneralService();
    InitRequest initForThisConnection();

    std::shared_ptr<client::service::ServiceFactory> _factory;
    client::interfaces::transport::ITransportServiceInfoPtr _data;
    InitRequest _init;
    client::interfaces::transport::ITransportServicesPtr _transport;
    std::shared_ptr<client::interfaces::general::IGeneralServices> _general;
    platform::events::Subscriptions _listeners;
    // Set up once per link.
    bool _initialized = false;
    // The content session of the last accepted Init answer.
    std::optional<std::string> _contentSessionId;
};

} // namespace e2e
