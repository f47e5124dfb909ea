#include "devserver/TestPeersSupport.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace devserver;
using namespace devserver::test;

namespace {

ServerOptions withFaults(FaultSwitches faults) {
    ServerOptions options;
    options.faults = faults;
    return options;
}

void expectInitData(SocketTestClient& client, ClientMessages& messages) {
    client.send(messages.init("null", true));
    ReceivedMessage initData(client.readMessage());
    EXPECT_EQ(initData.name(), "InitData");
    EXPECT_EQ(initData.attribute("ContentSessionStatus"), "OK");
}

struct SessionCase {
    const char* name;
    FaultSwitches faults;
};

// Listings show a case by its name.
void PrintTo(const SessionCase& c, std::ostream* out) {
    *out << c.name;
}

class SocketSessionTest : public testing::TestWithParam<SessionCase> {};

TEST_P(SocketSessionTest, AgreesAKeyAndAnswersAnEncryptedInit) {
    RunningServer server(withFaults(GetParam().faults));
    SocketTestClient client(server.socketPort());
    ClientMessages messages;
    client.agreeKey(messages);
    client.sendRaw(ClientCodec::frame(" ", 0));
    expectInitData(client, messages);
}

INSTANTIATE_TEST_SUITE_P(Faults, SocketSessionTest,
                         testing::Values(SessionCase{"Plain", {}},
                                         SessionCase{"SplitFrames", {false, 0, 0, 0, 3, ""}},
                                         SessionCase{"DelayedAnswers", {false, 0, 0, 30, 0, ""}},
                                         SessionCase{"SplitAndDelayed", {false, 0, 0, 10, 7, ""}}),
                         [](const auto& info) { return info.param.name; });

TEST(SocketServerTest, CompressesLongAnswersAndReadsCompressedRequests) {
    RunningServer server({});
    SocketTestClient client(server.socketPort());
    ClientMessages messages;
    client.agreeKey(messages);
    std::string padded = messages.init("null", true);
    padded.insert(padded.find("/>"), " Padding=\"" + std::string(1200, 'x') + "\" ");
    client.send(padded);
    EXPECT_EQ(ReceivedMessage(client.readMessage()).name(), "InitData");
    client.send(messages.getGameConfiguration());
    auto frame = client.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->flags, 0);
}

TEST(SocketServerTest, EndsTheSessionWithTheDisconnectFrameAfterNCommands) {
    RunningServer server(withFaults({false, 3, 0, 0, 0, ""}));
    SocketTestClient client(server.socketPort());
    ClientMessages messages;
    client.agreeKey(messages);
    expectInitData(client, messages);
    ReceivedMessage status(client.readMessage());
    EXPECT_EQ(status.name(), "SessionStatus");
    EXPECT_EQ(status.attribute("Status"), "CLOSED");
    auto disconnect = client.readFrame();
    ASSERT_TRUE(disconnect);
    EXPECT_EQ(disconnect->flags, 0);
    EXPECT_EQ(disconnect->payload, "0");
    EXPECT_FALSE(client.readFrame());
}

TEST(SocketServerTest, EndsTheSessionOnceTheNamedCommandIsAnswered) {
    RunningServer server(withFaults({false, 0, 0, 0, 0, "GetCurrentCredits"}));
    SocketTestClient client(server.socketPort());
    ClientMessages messages;
    client.agreeKey(messages);
    expectInitData(client, messages);
    client.send(messages.getCurrentCredits());
    EXPECT_EQ(ReceivedMessage(client.readMessage()).name(), "CreditsData");
    ReceivedMessage status(client.readMessage());
    EXPECT_EQ(status.name(), "SessionStatus");
    EXPECT_EQ(status.attribute("Status"), "CLOSED");
    auto disconnect = client.readFrame();
    ASSERT_TRUE(disconnect);
    EXPECT_EQ(disconnect->payload, "0");
}

TEST(SocketServerTest, DropsTheConnectionOnTheNthCommandWithoutAnswering) {
    RunningServer server(withFaults({false, 0, 2, 0, 0, ""}));
    SocketTestClient client(server.socketPort());
    ClientMessages messages;
    client.send(messages.keyExchange("INIT"));
    EXPECT_EQ(ReceivedMessage(client.readMessage()).attribute("Status"), "KEY");
    client.send(messages.getCurrentCredits());
    EXPECT_FALSE(client.readFrame());
}

TEST(SocketServerTest, RefusesConnectionsWhenAsked) {
    RunningServer server(withFaults({true, 0, 0, 0, 0, ""}));
    EXPECT_NE(server.socketPort(), 0);
    EXPECT_THROW(SocketTestClient{server.socketPort()}, boost::system::system_error);
}

TEST(SocketServerTest, ClosesAConnectionWithABadFrameAndKeepsServing) {
    RunningServer server({});
    SocketTestClient bad(server.socketPort());
    bad.sendRaw(std::string("\0\0\0\0\0\0\0\0", 8));
    EXPECT_FALSE(bad.readFrame());

    SocketTestClient undecodable(server.socketPort());
    ClientMessages messages;
    undecodable.agreeKey(messages);
    undecodable.sendRaw(ClientCodec::frame("!!not base64!!", 1));
    expectInitData(undecodable, messages);
    EXPECT_NE(server.log().find("undecodable frame"), std::string::npos);
}

} // namespace
