// Whole session starts of the client's transports and key agreement against the devserver
// executable, on the app's real-time scheduler.

#include "client/game/GameServices.h"
#include "client/interfaces/betting/model/BetType.h"
#include "client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "client/service/ServiceCreators.h"
#include "client/settings/VariableHolder.h"
#include "client/transport/TransportFactory.h"
#include "client/transport/TransportServiceInfo.h"
#include "client/transport/http/HttpTransportService.h"
#include "client/transport/socket/SocketTransportService.h"
#include "devserver/ServerProcessSupport.h"
#include "e2e/ClientSessionSupport.h"
#include "e2e/RealTimeScheduler.h"
#include "platform/net/IoWaitSupport.h"

#include <gtest/gtest.h>

using client::settings::VariableHolder;
using devserver::test::ServerProcess;
using platform::net::test::runUntil;

namespace {

const std::string GAME_PATH = "/QxRgs/GameApi/Service/";

class SessionStartTest : public ::testing::Test {
protected:
    SessionStartTest() {
        e2e::realTimeScheduler();
        VariableHolder::getInstance().connectionRetryCount(0);
        client::transport::TransportFactory::provideToServiceFactories();
    }

    ~SessionStartTest() override {
        if (session) {
            session->stop();
        }
        session.reset();
        auto& settings = VariableHolder::getInstance();
        settings.connectionRetryCount(3);
        settings.TransportType("Socket");
        // Completions of the closed connections run now, not in the next test.
        for (int quietRounds = 0; quietRounds < 3;) {
            if (context().stopped()) {
                context().restart();
            }
            quietRounds = context().poll() == 0 ? quietRounds + 1 : 0;
        }
    }

    static boost::asio::io_context& context() { return e2e::realTimeScheduler().context(); }

    // Starts the devserver on free ports with the switches, and the client's session on them.
    void startSession(std::vector<std::string> switches, const std::string& transportType = "Socket") {
        switches.insert(switches.begin(), {"--socket-port", "0", "--http-port", "0", "--seed", "1"});
        server = std::make_unique<ServerProcess>(DEVSERVER_EXECUTABLE, switches);
        const auto socketPort = server->socketPort();
        const auto httpPort = server->httpPort();
        ASSERT_NE(socketPort, 0) << "the devserver printed no socket port";
        ASSERT_NE(httpPort, 0) << "the devserver printed no HTTP port";
        VariableHolder::getInstance().TransportType(transportType);
        auto data = std::make_shared<client::transport::TransportServiceInfo>();
        data->server("127.0.0.1");
        data->port(socketPort);
        data->url("http://127.0.0.1:" + std::to_string(httpPort) + GAME_PATH);
        session =
            std::make_unique<e2e::ClientSession>(std::make_shared<client::service::ServiceFactory>(), data);
        session->start();
    }

    bool initDataArrives() {
        return runUntil(context(), [this] { return session->contentSessionStatus.has_value(); });
    }

    // The session agreed a key and Init went out under it: no payload after the agreement is plain XML.
    void expectEncryptedInitAccepted() {
        EXPECT_EQ(session->contentSessionStatus, "OK");
        EXPECT_EQ(session->loginSessionStatus, "NONE");
        ASSERT_EQ(session->sentPayloads.size(), 3U);
        EXPECT_NE(session->sentPayloads[0].find("<KeyExchangeData"), std::string::npos);
        EXPECT_NE(session->sentPayloads[1].find("<KeyExchangeData"), std::string::npos);
        EXPECT_EQ(session->sentPayloads[2].find('<'), std::string::npos) << session->sentPayloads[2];
    }

    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<e2e::ClientSession> session;
};

const client::testing::StepLog SESSION_START{"onConnection", "KeyExchangeData KEY", "KeyExchangeData END",
                                             "InitData"};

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
    expected.insert(expected.end(), {"SessionStatus CLOSED", "transportError", "onDisconnection"});
    EXPECT_EQ(session->steps, expected);
    EXPECT_TRUE(session->transport()->isClosed());
}

INSTANTIATE_TEST_SUITE_P(OverEachTransport, ServerDisconnectTest, ::testing::Values("Socket", "HTTP"));

namespace game = client::interfaces::game;

// A fun-play round through the client's game-round service, once the session is accepted:
// the wager takes the stake off the balance and the game end closes the round the server opened.
class GameRoundTest : public SessionStartTest {
protected:
    GameRoundTest() {
        client::service::ServiceCreators::instance().game = [](const auto& factory) {
            return client::game::GameServices::create(factory);
        };
    }
    ~GameRoundTest() override {
        client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    }

    static std::shared_ptr<client::interfaces::betting::model::MakeBetModel> wagerOf(double stake) {
        auto bet = std::make_shared<client::interfaces::betting::model::BetModel>();
        bet->betId("bet-1");
        bet->stake(stake);
        bet->betType(client::interfaces::betting::model::BetType::BET_PER_GAME);
        bet->position("ALL");
        auto wager = std::make_shared<client::interfaces::betting::model::MakeBetModel>();
        wager->addBet(bet);
        wager->currencyBet("EUR");
        wager->gameId("");
        return wager;
    }

    client::testing::ProtocolSchemaInstalled schema;
    platform::events::Subscriptions listeners;
};

TEST_F(GameRoundTest, AWagerAndItsGameEndAreAnsweredOverTheSocket) {
    startSession({});
    ASSERT_TRUE(initDataArrives());
    ASSERT_EQ(session->contentSessionStatus, "OK");
    const auto service = session->factory()->getGameService();
    ASSERT_TRUE(service);

    std::shared_ptr<game::model::PrimaryWagerResponseModel> wagered;
    std::shared_ptr<game::model::PrimaryGameEndedResponseModel> ended;
    listeners.add(*service, game::event::PrimaryWagerResponseReceivedEvent::PRIMARY_WAGER_RESPONSE_RECEIVED,
                  platform::events::typedListener<game::event::PrimaryWagerResponseReceivedEvent>(
                      [&](const auto& event) { wagered = event->primaryWagerResponseModel(); }));
    listeners.add(*service,
                  game::event::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED,
                  platform::events::typedListener<game::event::PrimaryGameEndedResponseReceivedEvent>(
                      [&](const auto& event) { ended = event->primaryGameEndedResponseModel(); }));

    service->primaryWagerAsync(wagerOf(2.5), nullptr);
    ASSERT_TRUE(runUntil(context(), [&] { return wagered != nullptr; }));
    ASSERT_FALSE(wagered->gameId().empty());
    EXPECT_DOUBLE_EQ(wagered->totalStake(), 2.5);
    EXPECT_DOUBLE_EQ(wagered->creditsAfterBet(), 997.5);

    service->primaryGameEnded(std::make_shared<game::model::PrimaryGameEndedModel>(wagered->gameId()));
    ASSERT_TRUE(runUntil(context(), [&] { return ended != nullptr; }));
    EXPECT_EQ(ended->gameId(), wagered->gameId());
    EXPECT_TRUE(ended->finished());
    EXPECT_DOUBLE_EQ(ended->totalWin(), wagered->totalWin());
}

} // namespace
