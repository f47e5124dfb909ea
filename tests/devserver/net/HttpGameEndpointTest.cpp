#include "devserver/TestPeersSupport.h"

#include <gtest/gtest.h>

using namespace devserver;
using namespace devserver::test;

namespace {

ServerOptions shortPolls(FaultSwitches faults = {}) {
    ServerOptions options;
    options.pollTimeoutMs = 200;
    options.faults = faults;
    return options;
}

TEST(HttpGameEndpointTest, OpensASessionAndAnswersAnEncryptedInitInPlainText) {
    for (const std::string path : {"/QxRgs/GameApi/Service", "/QxRgs/GameApi/Service/",
                                   "/rgs/QxRgs/GameApi/Service", "/rgs/QxRgs/GameApi/Service/"}) {
        RunningServer server(shortPolls());
        HttpTestClient client(server.httpPort());
        ClientMessages messages;
        auto first = client.request(messages.keyExchange("INIT"), path);
        EXPECT_EQ(first.code, "OK") << path;
        EXPECT_FALSE(first.guid.empty());
        EXPECT_FALSE(first.session.empty());
        ClientDiffieHellman dh(ReceivedMessage(first.body).attribute("P"),
                               ReceivedMessage(first.body).attribute("G"));
        auto end = client.request(messages.keyExchange("KEY", dh.publicKeyHex()), path);
        EXPECT_EQ(ReceivedMessage(end.body).attribute("Status"), "END");
        client.key = dh.keyFor(ReceivedMessage(first.body).attribute("PublicKey"));
        auto initData = client.request(messages.init("null", true), path);
        EXPECT_EQ(initData.guid, first.guid);
        EXPECT_EQ(ReceivedMessage(initData.body).name(), "InitData");
    }
}

TEST(HttpGameEndpointTest, CompressesLongBodiesOnOneLine) {
    RunningServer server(shortPolls());
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    client.agreeKey(messages);
    std::string padded = messages.init("null", true);
    padded.insert(padded.find("/>"), " Padding=\"" + std::string(1200, 'x') + "\" ");
    auto answer = client.request(padded);
    EXPECT_EQ(ReceivedMessage(answer.body).name(), "InitData");
}

TEST(HttpGameEndpointTest, HoldsThePollAndDeliversPushes) {
    RunningServer server(shortPolls());
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    client.request(messages.init("null", true));
    auto wager = client.request(messages.primaryWager("1"));
    ASSERT_EQ(wager.code, "OK");
    const std::string gameId = ReceivedMessage(wager.body).attribute("GameId");
    EXPECT_EQ(client.poll().code, "NO_RESPONSE");
    ReceivedMessage ended(client.request(messages.primaryGameEnded(gameId)).body);
    if (ended.attribute("SecondaryGame") == "true") {
        client.request(messages.secondaryGameRejected(gameId));
    }
    auto push = client.poll();
    EXPECT_EQ(push.code, "OK");
    EXPECT_EQ(ReceivedMessage(push.body).name(), "GameIdle");
    EXPECT_EQ(ReceivedMessage(push.body).attribute("CommandType"), "Request");
}

TEST(HttpGameEndpointTest, RefusesUnknownSessionsAndEndsOnDisconnect) {
    RunningServer server(shortPolls());
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    client.guid = "nobody";
    client.session = "nothing";
    EXPECT_EQ(client.request(messages.getCurrentCredits()).code, "NO_SESSION");
    EXPECT_EQ(client.poll().code, "NO_SESSION");

    HttpTestClient player(server.httpPort());
    player.request(messages.init("null", true));
    HttpTestClient guesser(server.httpPort());
    guesser.guid = player.guid;
    guesser.session = "00000000000000000000000000000000";
    EXPECT_EQ(guesser.request(messages.getCurrentCredits()).code, "NO_SESSION");
    EXPECT_EQ(player.disconnect().code, "DISCONNECTED");
    EXPECT_EQ(player.request(messages.getCurrentCredits()).code, "NO_SESSION");
    EXPECT_EQ(player.post("/QxRgs/GameApi/Service?action=other", "").status, 400u);
}

TEST(HttpGameEndpointTest, AnswersDisconnectedAfterNCommands) {
    RunningServer server(shortPolls({false, 2, 0, 0, 0, ""}));
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    client.request(messages.init("null", true));
    EXPECT_EQ(client.request(messages.getCurrentCredits()).code, "OK");
    auto status = client.poll();
    EXPECT_EQ(ReceivedMessage(status.body).name(), "SessionStatus");
    EXPECT_EQ(client.poll().code, "DISCONNECTED");
}

TEST(HttpGameEndpointTest, ClosesWithoutAnswerWhenDropping) {
    RunningServer server(shortPolls({false, 0, 1, 0, 0, ""}));
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    EXPECT_THROW(client.request(messages.init("null", true)), boost::system::system_error);
}

TEST(HttpGameEndpointTest, RefusesAnUndecodableBody) {
    RunningServer server(shortPolls());
    HttpTestClient client(server.httpPort());
    ClientMessages messages;
    client.request(messages.init("null", true));
    auto answer = client.post("/QxRgs/GameApi/Service?action=request", "%%%",
                              {{"QX-Client-Guid", client.guid},
                               {"QX-Session-Id", client.session},
                               {"Content-transfer-encoding", "base64"}});
    EXPECT_EQ(answer.code, "SRV_ERROR");
}

} // namespace
