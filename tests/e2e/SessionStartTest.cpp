// Whole session starts of the client's transports, key agreement and general service against the
// devserver executable, on the app's real-time scheduler.

#include "comm/client/transport/TransportServiceInfo.h"
#include "comm/client/transport/http/HttpTransportService.h"
#include "comm/client/transport/socket/SocketTransportService.h"
#include "e2e/DevServerFixture.h"
#include "e2e/GameConnectionSupport.h"
#include "platform/net/IoWaitSupport.h"

#include <gtest/gtest.h>

using client::settings::VariableHolder;
using platform::net::test::runUntil;

namespace {

const std::string GAME_PATH = "/QxRgs/GameApi/Service/";

class SessionStartTest : public e2e::DevServerFixture {
protected:
    ~SessionStartTest() override { session.reset(); }

    // Starts the devserver on free ports with the switches, and a fun-play connection on them.
    void startSession(std::vector<std::string> switches, const std::string& transportType = "Socket") {
        ASSERT_TRUE(startServer(std::move(switches), transportType)) << "the devserver printed no ports";
        VariableHolder::getInstance().PlayForFun(true);
        auto data = std::make_shared<client::transport::TransportServiceInfo>();
        data->server(endpoints.host);
        data->port(endpoints.socketPort);
        data->url("http://127.0.0.1:" + std::to_string(endpoints.httpPort) + GAME_PATH);
        e2e::InitRequest init;
        init.contentId = 1;
        init.configuredContentId = 1;
        session = std::make_unique<e2e::GameConnection>(std::make_shared<client::service::ServiceFactory>(),
                                                        data, init);
        session->start();
    }

    bool initDataArrives() {
        return runUntil(context(), [this] { return session->initData != nullptr; });
    }

    // The session agreed a key and Init went out under it: no payload after the agreement is plain XML.
    void expectEncryptedInitAccepted() {
        ASSERT_TRUE(session->initData);
        EXPECT_EQ(session->initData->contentSessionStatus, "OK");
        EXPECT_EQ(session->initData->loginSessionStatus, "OK");
        ASSERT_EQ(session->sentPayloads.size(), 3U);
        EXPECT_NE(session->sentPayloads[0].find("<KeyExchangeData"), std::string::npos);
        EXPECT_NE(session->sentPayloads[1].find("<KeyExchangeData"), std::string::npos);
        EXPECT_EQ(session->sentPayloads[2].find('<'), std::string::npos) << session->sentPayloads[2];
    }

    std::unique_ptr<e2e::GameConnection> session;
};

const client::testing::StepLog SESSION_START{"onConnection", "keyExchangeData", "initDataReceived OK"};

bool isHttp(const client::interfaces::transport::ITransportServicesPtr& transport) {
    return std::dynamic_pointer_cast<client::transport::http::HttpTransportService>(transport) != nullptr;
}

bool isSocket(const client::interfaces::transport::ITransportServicesPtr& transport) {
    return std::dynamic_pointer_cast<client::transport::socket::SocketTransportService>(transport) != nullptr;
}

TEST_F(SessionStartTest, OverTheSocketAKeyIsAgreedAndTheEncryptedInitIsAnswered) {
    startSession({});
    ASSERT_TRUE(initDataArrives());

    EXPECT_TRUE(isSocket(session->transport()));
    EXPECT_EQ(session->steps, SESSION_START);
    expectEncryptedInitAccepted();
}

TEST_F(SessionStartTest, OverHttpAKeyIsAgreedAndTheEncryptedInitIsAnswered) {
    startSession({}, "HTTP");
    ASSERT_TRUE(initDataArrives());

    EXPECT_TRUE(isHttp(session->transport()));
    EXPECT_EQ(session->steps, SESSION_START);
    expectEncryptedInitAccepted();
}

TEST_F(SessionStartTest, ARefusedSocketFallsBackToHttpAndTheSessionStartsThere) {
    startSession({"--refuse-socket"});
    ASSERT_TRUE(initDataArrives());

    EXPECT_TRUE(isHttp(session->transport()));
    EXPECT_EQ(VariableHolder::getInstance().TransportType(), "HTTP");
    auto expected = SESSION_START;
    expected.insert(expected.begin(), "onDisconnectFinished HTTP");
    EXPECT_EQ(session->steps, expected);
    expectEncryptedInitAccepted();
}

struct SlowPeerCase {
    const char* name;
    std::string transportType;
    std::vector<std::string> switches;
};

void PrintTo(const SlowPeerCase& c, std::ostream* out) {
    *out << c.name;
}

class SlowPeerSessionTest : public SessionStartTest, public ::testing::WithParamInterface<SlowPeerCase> {};

TEST_P(SlowPeerSessionTest, TheSessionStillStarts) {
    startSession(GetParam().switches, GetParam().transportType);
    ASSERT_TRUE(initDataArrives());

    EXPECT_EQ(session->steps, SESSION_START);
    expectEncryptedInitAccepted();
}

// Frames cut into pieces smaller than the length word test the socket's reassembly; delayed
// answers, that nothing on either side relies on an answer arriving at once.
INSTANTIATE_TEST_SUITE_P(
    SplitAndDelayed, SlowPeerSessionTest,
    ::testing::Values(SlowPeerCase{"SocketFramesInThreeBytePieces", "Socket", {"--split-bytes", "3"}},
                      SlowPeerCase{"SocketFramesInSingleBytes", "Socket", {"--split-bytes", "1"}},
                      SlowPeerCase{"SocketAnswersDelayed", "Socket", {"--delay-ms", "150"}},
                      SlowPeerCase{
                          "SocketSplitAndDelayed", "Socket", {"--split-bytes", "5", "--delay-ms", "100"}},
                      SlowPeerCase{"HttpAnswersDelayed", "HTTP", {"--delay-ms", "150"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ServerDisconnectTest : public SessionStartTest, public ::testing::WithParamInterface<std::string> {};

// The server ends the session after Init (three commands): the client's error and disconnection
// events follow the server's last status push, and the transport is closed.
TEST_P(ServerDisconnectTest, TheClientRaisesItsDisconnectEvents) {
    startSession({"--disconnect-after", "3"}, GetParam());
    ASSERT_TRUE(runUntil(context(), [this] { return session->saw("onDisconnection"); }));

    auto expected = SESSION_START;
    expected.insert(expected.end(), {"sessionStatusReceived CLOSED", "transportError", "onDisconnection"});
    EXPECT_EQ(session->steps, expected);
    EXPECT_TRUE(session->transport()->isClosed());
}

INSTANTIATE_TEST_SUITE_P(OverEachTransport, ServerDisconnectTest, ::testing::Values("Socket", "HTTP"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
