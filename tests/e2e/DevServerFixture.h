#pragma once

#include "comm/client/transport/TransportFactory.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "devserver/ServerProcessSupport.h"
#include "e2e/HostDriverSupport.h"
#include "e2e/RealTimeScheduler.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "session/client/session/SessionServiceCreators.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The devserver executable on free loopback ports, and the client's services and transports
// made by every service factory, on the app's real-time scheduler.
class DevServerFixture : public ::testing::Test {
protected:
    DevServerFixture() {
        realTimeScheduler();
        client::settings::VariableHolder::getInstance().connectionRetryCount(0);
        client::transport::TransportFactory::provideToServiceFactories();
        client::session::SessionServiceCreators::provideToServiceFactories();
    }

    ~DevServerFixture() override {
        driver.reset();
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.connectionRetryCount(3);
        settings.TransportType("Socket");
        // Completions of the closed connections run now, not in the next test.
        for (int quietRounds = 0; quietRounds < 3;) {
            if (context().stopped()) {
                context().restart();
            }
            quietRounds = context().poll() == 0 ? quietRounds + 1 : 0;
        }
        client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    }

    static boost::asio::io_context& context() { return realTimeScheduler().context(); }

    // Starts the devserver with the switches; false when it printed no ports.
    bool startServer(std::vector<std::string> switches, const std::string& transportType = "Socket") {
        switches.insert(switches.begin(), {"--socket-port", "0", "--http-port", "0", "--seed", "1"});
        server = std::make_unique<devserver::test::ServerProcess>(DEVSERVER_EXECUTABLE, switches);
        endpoints.socketPort = server->socketPort();
        endpoints.httpPort = server->httpPort();
        client::settings::VariableHolder::getInstance().TransportType(transportType);
        return endpoints.socketPort != 0 && endpoints.httpPort != 0;
    }

    // A new host on the running server.
    HostDriver& newDriver() {
        driver.reset();
        driver = std::make_unique<HostDriver>(context(), endpoints);
        return *driver;
    }

    client::testing::ProtocolSchemaInstalled schema;
    std::unique_ptr<devserver::test::ServerProcess> server;
    ServerEndpoints endpoints;
    std::unique_ptr<HostDriver> driver;
};

} // namespace e2e
