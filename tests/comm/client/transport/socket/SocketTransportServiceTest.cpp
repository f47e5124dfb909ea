/*
 * Exercises the socket transport end to end: connecting, key agreement, encryption, compression,
 * keep-alives, disconnect frames, reconnects and the fallback to HTTP. The fixture is a template
 * over the server, so the key agreement runs over a real loopback socket and the other tests over
 * a stream in memory. Tests move handlers and time forward by hand through runUntil, runIdle and
 * the scheduler's advance, then compare the event log, the recorded commands and the frames that
 * reached the server. Settings live in one shared VariableHolder, so the fixture sets them back
 * after each test.
 */
#include "comm/client/transport/socket/SocketTransportService.h"
#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "comm/client/keyexchange/DiffieHellman.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "comm/client/transport/socket/FrameReader.h"
#include "comm/client/transport/socket/IFailoverConfiguration.h"
#include "comm/client/transport/socket/LoopbackPeerSupport.h"
#include "comm/client/transport/socket/SocketFrame.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/net/MemoryStreamSupport.h"
#include "platform/random/CurrentRandom.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace client::testing;
using client::settings::VariableHolder;
using client::transport::socket::FrameReader;
using client::transport::socket::SocketFrame;
using client::transport::socket::SocketTransportService;
using platform::crypto::BigInteger;
using Bytes = std::vector<std::uint8_t>;
namespace event = client::interfaces::transport::event;

namespace {

constexpr const char* LOGGER = "net.Lumora.online.client.transport.socket.SocketTransportService";
// Given to both sides directly, so that just one test has to go through the key agreement. Sixteen
// bytes make it an AES-128 key.
const Bytes KEY(16, 0x33);
const std::string AES = "aes-cbc";

std::shared_ptr<TextMessage> general(const std::string& command) {
    return std::make_shared<TextMessage>("<Message><GeneralServices>" + command +
                                         "</GeneralServices></Message>");
}

// The text that the server sees for a message built by general(): outgoing messages are expected
// with line breaks and two-space indentation, so comparing with the compact form would fail.
std::string indented(const std::string& command) {
    return "<Message>\n  <GeneralServices>\n    " + command + "\n  </GeneralServices>\n</Message>";
}

class LaunchConfiguration : public platform::Object,
                            public client::transport::socket::IFailoverConfiguration {
public:
    explicit LaunchConfiguration(bool failover) : _failover(failover) {}
    bool failover() const override { return _failover; }

private:
    bool _failover;
};

class FixedRandom : public platform::random::RandomSource {
public:
    double uniform() override { return 0.5; } // a first reconnect delay of 750 ms
};

// The game server's socket side in memory: the client's bytes read back as frames.
class MemoryServer : public platform::net::test::MemoryStreamPeer {
public:
    // The context is not used; the parameter lets the fixture construct either kind of server in
    // the same way.
    explicit MemoryServer(boost::asio::io_context&) {}

    std::vector<FrameReader::Frame> frames() const {
        // A fresh reader parses all received bytes again on each call, so calling this repeatedly
        // consumes nothing. The loop stops at the first result without a frame, whatever its
        // status.
        FrameReader reader;
        reader.append(received());
        std::vector<FrameReader::Frame> frames;
        for (auto result = reader.next(); result.frame; result = reader.next()) {
            frames.push_back(std::move(*result.frame));
        }
        return frames;
    }
    void sendFrame(const std::string& payload, std::int32_t flags = 0) {
        send(SocketFrame::write(payload, flags));
    }
    void closeConnection() { close(); }
};

// The transport against a server in memory (SocketTransportServiceTest) or on a loopback
// socket (SocketTransportServiceOverTcpTest).
template <typename Server> class TransportFixture : public ::testing::Test {
protected:
    static constexpr int PORT = 4321;

    // With no retries a lost connection is final at once. Tests that expect a reconnect raise the
    // count to 1 before they start the transport.
    TransportFixture() { VariableHolder::getInstance().connectionRetryCount(0); }
    ~TransportFixture() override {
        // The transport goes first and the handlers it left behind run last. Both must happen in
        // this body, because such handlers may still reach the log and the peer, which are
        // destroyed after it.
        transport.reset();
        auto& settings = VariableHolder::getInstance();
        // These are fixed values, not ones remembered from before the test, so a test that changes
        // another setting needs a line here as well.
        settings.connectionRetryCount(3);
        settings.pingSend(true);
        settings.pingSendInterval(30000);
        settings.TransportType("Socket");
        settings.setContentLaunchConf(nullptr);
        runIdle(context());
    }

    static boost::asio::io_context& context() { return testScheduler().context(); }

    int serverPort() const {
        // The loopback peer listens on a port chosen by the system, while the peer in memory
        // accepts the fixed number.
        if constexpr (std::is_same_v<Server, LoopbackPeer>) {
            return peer.port();
        } else {
            return PORT;
        }
    }

    std::shared_ptr<SocketTransportService> makeTransport(int port) {
        auto made = std::make_shared<SocketTransportService>();
        auto info = std::make_shared<client::transport::TransportServiceInfo>();
        info->server("127.0.0.1");
        info->port(port);
        made->init(info);
        // Handlers and listeners are all in place before the caller starts the transport, so
        // events raised during start() are recorded too.
        made->registerSendMessageHandler(sendHandler);
        made->registerMessageHandler("GeneralServices", handler);
        logEvents(subscriptions, *made,
                  {event::TransportConnectionEvent::CONNECT, event::TransportErrorEvent::ERROR,
                   event::TransportDisconnectionEvent::DISCONNECT, event::ServerDownEvent::SERVERDOWN,
                   event::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED},
                  log);
        // Sent payloads go to a list of their own and not to the log. The step "onSendMessage
        // handler" in the log comes from sendHandler, which hears of a message even when nothing
        // is sent.
        subscriptions.add(*made, event::TransportSendMessageEvent::SEND_MESSAGE,
                          platform::events::typedListener<event::TransportSendMessageEvent>(
                              [this](const auto& sent) { sentPayloads.push_back(sent->data()); }));
        return made;
    }

    void connect() {
        // Counting from the connections made so far lets a test connect several times. Such a test
        // must clear the log first, or the wait below would be satisfied by the old onConnection
        // entry.
        const std::size_t before = peer.connections();
        transport = makeTransport(serverPort());
        transport->start();
        ASSERT_TRUE(runUntil(context(), [this] { return saw("onConnection"); }));
        // The client may report its connection before the server has accepted it, so both sides
        // are awaited. A failed ASSERT leaves only this method, and the calling test goes on.
        ASSERT_TRUE(runUntil(context(), [&] { return peer.connections() == before + 1; }));
    }

    bool saw(const std::string& step) const { return std::find(log.begin(), log.end(), step) != log.end(); }

    bool framesArrive(std::size_t count) {
        // More frames than asked for also satisfy the wait. A test that must rule out extra ones
        // runs the context idle and then compares the exact count.
        return runUntil(context(), [&] { return peer.frames().size() >= count; });
    }

    bool commandsArrive(std::size_t count) {
        return runUntil(context(), [&] { return handler->commands.size() >= count; });
    }

    Server peer{context()};
    // Must stay above sendHandler, which is constructed with it, since members are initialised in
    // order of declaration.
    StepLog log;
    std::vector<std::string> sentPayloads;
    std::shared_ptr<RecordingSendHandler> sendHandler = std::make_shared<RecordingSendHandler>(log);
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    platform::events::Subscriptions subscriptions;
    std::shared_ptr<SocketTransportService> transport;
};

class SocketTransportServiceTest : public TransportFixture<MemoryServer> {};
class SocketTransportServiceOverTcpTest : public TransportFixture<LoopbackPeer> {};

} // namespace

TEST_F(SocketTransportServiceOverTcpTest, AgreesAKeyInPlainFramesThenEncryptsBothWays) {
    ProtocolSchemaInstalled schema;
    connect();
    // The server side of the agreement, on a modulus long enough for a 16-byte key.
    const BigInteger p =
        BigInteger::fromHex("ffffffffffffffffc90fdaa22168c234c4c6628b80dc1cd129024e088a67cc74020bbea63b139b"
                            "22514a08798e3404dd");
    const BigInteger g = BigInteger::fromHex("2");
    client::keyexchange::DiffieHellman server;
    const auto serverSecret = server.GenerateSecretNumber();
    ASSERT_TRUE(serverSecret);

    // The client side: what the general service does with the server's KEY and END.
    client::keyexchange::DiffieHellman client;
    std::optional<Bytes> clientKey;
    // Plays the client's general service and answers from inside the dispatch: KEY is answered
    // with the client's own public key, and END switches encryption on.
    handler->onCommand = [&](const platform::xml::Node& command) {
        if (command.attribute("Status") == "KEY") {
            const BigInteger serverP = BigInteger::fromHex(*command.attribute("P"));
            const auto secret = client.GenerateSecretNumber();
            clientKey = client.CalculateSecretKey(serverP, *secret, *command.attribute("PublicKey"));
            const auto mine =
                client.CalculatePublicKey(serverP, BigInteger::fromHex(*command.attribute("G")), *secret);
            transport->sendMessage(nullptr, keyExchangeRecord("KEY", "null", "null", *mine));
        } else if (command.attribute("Status") == "END") {
            // The key is set before the message is sent, which makes this Init the first encrypted
            // frame. The client's KEY answer above still travels in plain text.
            transport->setSecretKey(clientKey);
            transport->sendMessage(general("<Init CommandId=\"3\"/>"));
        }
    };

    transport->sendMessage(nullptr, keyExchangeRecord("INIT", "null", "null", "null"));
    ASSERT_TRUE(framesArrive(1));
    EXPECT_EQ(0, peer.frames()[0].flags);
    const auto initCommand =
        platform::xml::XmlParser::parse(peer.frames()[0].payload).elements()[0].elements()[0];
    EXPECT_EQ("KeyExchangeData", initCommand.localName());
    EXPECT_EQ("INIT", initCommand.attribute("Status"));
    for (const char* name : {"P", "G", "PublicKey"}) {
        EXPECT_EQ("null", initCommand.attribute(name)) << name;
    }

    peer.sendFrame("<Message><GeneralServices><KeyExchangeData Status=\"KEY\" P=\"" + p.toHex() + "\" G=\"" +
                   g.toHex() + "\" PublicKey=\"" + *server.CalculatePublicKey(p, g, *serverSecret) +
                   "\"/></GeneralServices></Message>");
    ASSERT_TRUE(framesArrive(2));
    const auto clientKeyMessage = platform::xml::XmlParser::parse(peer.frames()[1].payload);
    const std::string clientPublic = *clientKeyMessage.elements()[0].elements()[0].attribute("PublicKey");
    // The number travels as whole bytes in hex, with a leading 00 when its top bit is set: 9f12
    // would be sent as 009f12.
    EXPECT_EQ(0u, clientPublic.size() % 2);
    EXPECT_LT(clientPublic[0], '8') << "a top bit set gets a leading 00: " << clientPublic;
    // The server computes its key from nothing but the public key that crossed the wire, so the
    // comparison with clientKey below covers both directions of the exchange.
    const auto serverKey = server.CalculateSecretKey(p, *serverSecret, clientPublic);
    ASSERT_TRUE(serverKey);

    peer.sendFrame("<Message><GeneralServices><KeyExchangeData Status=\"END\"/></GeneralServices></Message>");
    ASSERT_TRUE(framesArrive(3));
    ASSERT_TRUE(clientKey);
    EXPECT_EQ(*serverKey, *clientKey);
    const auto encryptedInit = peer.frames()[2];
    // The flag word marks compression, not encryption, so a short encrypted message still carries
    // 0.
    EXPECT_EQ(0, encryptedInit.flags);
    EXPECT_EQ(indented("<Init CommandId=\"3\"/>"),
              client::cryptography::AESRijndael().Decrypt(encryptedInit.payload, *serverKey, AES));
    EXPECT_EQ(encryptedInit.payload, sentPayloads.back()) << "onSendMessage carries the payload as sent";

    peer.sendFrame(client::cryptography::AESRijndael().Encrypt(
        "<Message><GeneralServices><InitData CommandId=\"3\"/></GeneralServices></Message>", *serverKey,
        AES));
    // The third command after KEY and END, hence index 2 below. The three messages sent are INIT,
    // the client's KEY and Init.
    ASSERT_TRUE(commandsArrive(3));
    EXPECT_EQ("<InitData CommandId=\"3\"/>", handler->commands[2]);
    EXPECT_EQ(3u, sendHandler->messages.size());
}

TEST_F(SocketTransportServiceTest, LongMessagesTravelCompressedAndFlaggedBothWays) {
    connect();
    std::string body;
    // Stops at exactly 1500 characters, after 300 rounds of five. That is long enough for the
    // transport to compress, while the short messages of the other tests go out with flag 0.
    while (body.size() < 1500) {
        body += "word ";
    }
    transport->sendMessage(general("<Chat Text=\"" + body + "\"/>"));
    ASSERT_TRUE(framesArrive(1));
    EXPECT_EQ(1, peer.frames()[0].flags);
    EXPECT_EQ(indented("<Chat Text=\"" + body + "\"/>"),
              client::compression::ZlibCompression::uncompress(peer.frames()[0].payload));

    // Set only after the first direction was checked, so the outgoing frame is compressed but
    // plain, and the incoming one is both compressed and encrypted.
    transport->setSecretKey(KEY);
    const std::string answer =
        "<Message><GeneralServices><Chat Text=\"" + body + "ü\"/></GeneralServices></Message>";
    // Compression is applied first and encryption around it, so the client has to decrypt before
    // it can uncompress. The ü shows that multi-byte text survives both steps.
    peer.sendFrame(client::cryptography::AESRijndael().Encrypt(
                       client::compression::ZlibCompression::compress(answer), KEY, AES),
                   1);
    ASSERT_TRUE(commandsArrive(1));
    EXPECT_EQ("<Chat Text=\"" + body + "ü\"/>", handler->commands[0]);
}

TEST_F(SocketTransportServiceTest, APlainNonAsciiPayloadIsFramedWithItsUtf8ByteCount) {
    connect();
    transport->sendMessage(general("<A T=\"äö\"/>"));
    ASSERT_TRUE(framesArrive(1));
    // The two umlauts take four bytes. A length counted in characters would fall two short, and
    // the reader would cut the payload off before its end.
    EXPECT_EQ(indented("<A T=\"äö\"/>"), peer.frames()[0].payload)
        << "the reader took exactly the byte count";

    peer.sendFrame("<Message><GeneralServices><B T=\"ß\"/></GeneralServices></Message>");
    ASSERT_TRUE(commandsArrive(1));
    EXPECT_EQ("<B T=\"ß\"/>", handler->commands[0]);
}

TEST_F(SocketTransportServiceTest, ReadsTwoFramesOfOneArrivalInOrderAndAFrameAcrossThreeArrivals) {
    connect();
    StepLog order;
    handler->onCommand = [&](const platform::xml::Node& command) {
        order.push_back(command.localName());
        if (command.localName() == "First") {
            // Sends from within the handler while the second frame has already arrived. The
            // recorded order shows that this handler finishes before Second is dispatched.
            transport->sendMessage(general("<Reply/>"));
            order.push_back("replied");
        }
    };
    const std::string first = "<Message><GeneralServices><First/></GeneralServices></Message>";
    const std::string second = "<Message><GeneralServices><Second/></GeneralServices></Message>";
    Bytes both;
    for (const auto& payload : {first, second}) {
        Bytes frame = SocketFrame::write(payload, 0);
        both.insert(both.end(), frame.begin(), frame.end());
    }
    peer.send(both);
    ASSERT_TRUE(commandsArrive(2));
    EXPECT_EQ((StepLog{"First", "replied", "Second"}), order);

    const Bytes third =
        SocketFrame::write("<Message><GeneralServices><Third/></GeneralServices></Message>", 0);
    // Five bytes end inside the header, and twenty cover the header and twelve payload bytes.
    // Running the context idle in between makes each piece an arrival of its own.
    peer.send(Bytes(third.begin(), third.begin() + 5));
    runIdle(context());
    peer.send(Bytes(third.begin() + 5, third.begin() + 20));
    runIdle(context());
    EXPECT_EQ(2u, handler->commands.size());
    peer.send(Bytes(third.begin() + 20, third.end()));
    ASSERT_TRUE(commandsArrive(3));
    // Gives a repeated delivery the chance to show up before the count is compared.
    runIdle(context());
    EXPECT_EQ(3u, handler->commands.size());
    EXPECT_EQ("<Third/>", handler->commands[2]);
}

TEST_F(SocketTransportServiceTest, KeepAlivesFollowThePeriodAfterTheLastMessageFrame) {
    connect();
    transport->setSecretKey(KEY);
    transport->connectionInitialized();
    // The scheduler is shared, so its clock may already be past zero. The seconds below count from
    // this point.
    const double t0 = testScheduler().now();
    transport->sendMessage(general("<At0/>"));
    testScheduler().advance(20000);
    transport->sendMessage(general("<At20/>"));
    ASSERT_TRUE(framesArrive(2));
    const std::size_t handlerCalls = sendHandler->messages.size();

    std::vector<double> keepAlives;
    for (double second = 21; second <= 115; ++second) {
        // Steps to an absolute target instead of adding a second each time, so the loop stays
        // aligned with t0.
        testScheduler().advance(t0 + second * 1000 - testScheduler().now());
        runIdle(context());
        const auto frames = peer.frames();
        // Two frames are the messages sent above, and anything beyond the keep-alives already
        // noted is a new one.
        if (frames.size() > 2 + keepAlives.size()) {
            keepAlives.push_back(second);
            EXPECT_EQ(0, frames.back().flags);
            EXPECT_EQ(" ", frames.back().payload) << "plain even with a key";
        }
    }
    // The last message left at second 20 and the period is 30 seconds, so the first keep-alive
    // comes at 50 and not at 30. The next after 110 would be due at 140, past the end of the loop.
    EXPECT_EQ((std::vector<double>{50, 80, 110}), keepAlives);
    EXPECT_EQ(handlerCalls, sendHandler->messages.size()) << "the send handler never sees a keep-alive";
    EXPECT_EQ(2u, sentPayloads.size()) << "no onSendMessage for a keep-alive";
}

TEST_F(SocketTransportServiceTest, NoKeepAliveWithoutTheSessionOrWithPingSendOff) {
    connect();
    // More than three periods pass while the session is not initialised. The second half then
    // starts the session with pings switched off, and neither may produce a frame.
    testScheduler().advance(100000);
    VariableHolder::getInstance().pingSend(false);
    transport->connectionInitialized();
    testScheduler().advance(100000);
    runIdle(context());
    EXPECT_TRUE(peer.frames().empty());
}

TEST_F(SocketTransportServiceTest, TheDisconnectFrameWithoutFailoverGivesUpAndDropsWhatFollows) {
    connect();
    // An uncompressed payload of "0" is the disconnect frame. The ordinary frame goes into the
    // same arrival, so it is already in the client's hands when the disconnect is handled and must
    // still be dropped.
    Bytes bytes = SocketFrame::write("0", 0);
    const Bytes after =
        SocketFrame::write("<Message><GeneralServices><Late/></GeneralServices></Message>", 0);
    bytes.insert(bytes.end(), after.begin(), after.end());
    log.clear();
    peer.send(bytes);
    ASSERT_TRUE(runUntil(context(), [this] { return saw("onDisconnection"); }));
    EXPECT_EQ((StepLog{"transportError", "onDisconnectedEvent", "onDisconnection"}), log);
    EXPECT_TRUE(transport->isClosed());
    EXPECT_TRUE(handler->commands.empty());
    EXPECT_TRUE(runUntil(context(), [this] { return peer.clientClosed(); }));
}

TEST_F(SocketTransportServiceTest, TheDisconnectFrameWithFailoverReconnectsToTheSameServer) {
    VariableHolder::getInstance().connectionRetryCount(1);
    VariableHolder::getInstance().setContentLaunchConf(std::make_shared<LaunchConfiguration>(true));
    FixedRandom random;
    // Fixes the random share of the reconnect delay for this scope, so the test can check it to
    // the millisecond.
    platform::random::CurrentRandom installed(random);
    connect();
    transport->setSecretKey(KEY);
    log.clear();
    peer.sendFrame("0");
    ASSERT_TRUE(runUntil(context(), [this] { return peer.clientClosed(); }));
    // While a retry is left, the loss is reported by this single step. transportError and
    // onDisconnection belong to giving up.
    EXPECT_EQ((StepLog{"onDisconnectedEvent"}), log);
    // One millisecond short of the delay nothing may happen; the next one brings the second
    // connection.
    testScheduler().advance(749);
    EXPECT_EQ(1u, peer.connections());
    testScheduler().advance(1);
    ASSERT_TRUE(runUntil(context(), [this] { return saw("onConnection") && peer.connections() == 2; }));
    EXPECT_EQ("127.0.0.1", peer.host());
    EXPECT_EQ(PORT, peer.port());
    transport->sendMessage(general("<AfterReconnect/>"));
    ASSERT_TRUE(framesArrive(1));
    EXPECT_EQ(indented("<AfterReconnect/>"), peer.frames()[0].payload) << "the key went with the reconnect";
}

TEST_F(SocketTransportServiceTest, AFrameFlaggedCompressedIsNoDisconnectFrame) {
    connect();
    peer.sendFrame("0", 1);
    // Frames are handled in order, so once this command arrives the flagged "0" has been dealt
    // with, and the check for an error cannot come too early.
    peer.sendFrame("<Message><GeneralServices><Next/></GeneralServices></Message>");
    ASSERT_TRUE(commandsArrive(1));
    EXPECT_FALSE(saw("transportError"));
}

TEST_F(SocketTransportServiceTest, AFrameThatDoesNotDecodeIsDroppedAloneAndReadingGoesOn) {
    connect();
    transport->setSecretKey(KEY);
    LogCapture capture(LOGGER);
    // The length field is right and only the content is unreadable, so the client still knows
    // where the next frame begins and can go on with it.
    Bytes bytes = SocketFrame::write("not a cipher text", 0);
    const Bytes good =
        SocketFrame::write(client::cryptography::AESRijndael().Encrypt(
                               "<Message><GeneralServices><Good/></GeneralServices></Message>", KEY, AES),
                           0);
    bytes.insert(bytes.end(), good.begin(), good.end());
    peer.send(bytes);
    ASSERT_TRUE(commandsArrive(1));
    EXPECT_EQ("<Good/>", handler->commands[0]);
    const auto severe = capture.atLevel("SEVERE");
    ASSERT_EQ(1u, severe.size());
    EXPECT_EQ(0u, severe[0].find("SEVERE Incoming data parsing ERROR : "));
    EXPECT_FALSE(saw("transportError"));
}

TEST_F(SocketTransportServiceTest, ALengthFieldThatCannotBeAFrameLosesTheConnection) {
    for (std::int32_t length : {0, -5, 16 * 1024 * 1024 + 1}) {
        // Each round needs an empty log, both for the wait in connect() and for the full
        // comparison below.
        log.clear();
        connect();
        Bytes bytes = SocketFrame::write("", 0);
        // Overwrites the big-endian length of an empty frame: -5 becomes FF FF FF FB, and 16 MiB
        // plus one becomes 01 00 00 01.
        bytes[0] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> 24);
        bytes[1] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> 16);
        bytes[2] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> 8);
        bytes[3] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length));
        const Bytes next =
            SocketFrame::write("<Message><GeneralServices><X/></GeneralServices></Message>", 0);
        // Unlike content that does not decode, a bad length leaves no known start for the next
        // frame. This valid frame must therefore not be delivered.
        bytes.insert(bytes.end(), next.begin(), next.end());
        peer.send(bytes);
        ASSERT_TRUE(runUntil(context(), [this] { return saw("onDisconnection"); })) << length;
        EXPECT_EQ((StepLog{"onConnection", "transportError", "onDisconnectedEvent", "onDisconnection"}), log)
            << length;
        EXPECT_TRUE(handler->commands.empty()) << length;
        peer.closeConnection();
    }
}

TEST_F(SocketTransportServiceTest, ThePeerClosingTheConnectionGivesUpWithoutRetries) {
    connect();
    log.clear();
    peer.closeConnection();
    ASSERT_TRUE(runUntil(context(), [this] { return saw("onDisconnection"); }));
    EXPECT_EQ((StepLog{"transportError", "onDisconnectedEvent", "onDisconnection"}), log);
}

TEST_F(SocketTransportServiceTest, AMessageWithoutAWritableSocketIsNotSentButTheHandlerHearsOfIt) {
    VariableHolder::getInstance().connectionRetryCount(1);
    transport = makeTransport(serverPort());
    // No socket exists before start(), yet the send handler is told. No loss is reported either,
    // as the only onDisconnectedEvent in the log comes after the second message.
    transport->sendMessage(general("<BeforeStart/>"));
    EXPECT_EQ(1u, sendHandler->messages.size());

    transport->start();
    {
        // The attempt has begun, but the context has not been run since, so the connection is not
        // yet made and the write fails at once.
        LogCapture capture("net.Lumora.online.client.transport.socket.OCSocket");
        transport->sendMessage(general("<BeforeConnected/>"));
        EXPECT_EQ(1u, capture.atLevel("SEVERE").size()) << "the failed write";
    }
    EXPECT_EQ(2u, sendHandler->messages.size());
    EXPECT_TRUE(sentPayloads.empty());
    EXPECT_EQ((StepLog{"onSendMessage handler", "onSendMessage handler", "onDisconnectedEvent"}), log)
        << "a failed write is a lost connection: a reconnect follows";
}

TEST_F(SocketTransportServiceTest, AConnectionAttemptThatHangsFailsAfterTenSeconds) {
    peer.hangConnections();
    VariableHolder::getInstance().connectionRetryCount(1);
    transport = makeTransport(serverPort());
    LogCapture capture(LOGGER);
    transport->start();
    runIdle(context());
    // Stops one millisecond before the limit, so that the last step pins the timeout to exactly
    // ten seconds.
    testScheduler().advance(9999);
    EXPECT_TRUE(log.empty());
    testScheduler().advance(1);
    EXPECT_EQ((StepLog{"onDisconnectedEvent"}), log) << "a failed attempt: a reconnect follows";
    EXPECT_TRUE(capture.contains("SEVERE Connection attempt timed out after 10000 ms"));
}

TEST_F(SocketTransportServiceTest, NeverConnectingFallsBackToHttpOnceThenReportsServerDown) {
    peer.refuseConnections();
    transport = makeTransport(serverPort());
    transport->start();
    ASSERT_TRUE(runUntil(context(), [this] { return !log.empty(); }));
    EXPECT_EQ((StepLog{"onDisconnectFinished"}), log);
    EXPECT_EQ("HTTP", VariableHolder::getInstance().TransportType());

    log.clear();
    // The first transport left the shared setting at HTTP. With the fallback already taken, the
    // next failure is reported as serverDown and the setting stays as it is.
    auto second = makeTransport(serverPort());
    second->start();
    ASSERT_TRUE(runUntil(context(), [this] { return !log.empty(); }));
    EXPECT_EQ((StepLog{"serverDown"}), log);
    EXPECT_EQ("HTTP", VariableHolder::getInstance().TransportType());
}

TEST_F(SocketTransportServiceTest, AConnectionLostMidSessionIsReportedOnceWhateverEndedIt) {
    const std::vector<std::pair<std::string, std::function<void(MemoryServer&)>>> faults = {
        {"the second write fails", [](MemoryServer& server) { server.failWrite(2); }},
        {"the first arrival fails", [](MemoryServer& server) { server.failArrival(1); }},
        {"the server closes", [](MemoryServer& server) { server.close(); }},
        {"the server resets", [](MemoryServer& server) { server.reset(); }},
    };
    for (const auto& [what, fault] : faults) {
        log.clear();
        handler->commands.clear();
        // Both faults are put back to 0 before connecting, so that a count set in the previous
        // round does not strike in this one.
        peer.failWrite(0);
        peer.failArrival(0);
        connect();
        transport->sendMessage(general("<First/>"));
        // Strikes between the two messages, so the first frame has reached the server in every
        // case, and the second send or the late arrival meets the broken connection.
        fault(peer);
        transport->sendMessage(general("<Second/>"));
        peer.sendFrame("<Message><GeneralServices><Late/></GeneralServices></Message>");
        ASSERT_TRUE(runUntil(context(), [this] { return saw("onDisconnection"); })) << what;
        // Lets a second report surface, since a failing write and a failing read could each notice
        // the same loss.
        runIdle(context());
        // The same steps are expected for all four faults. The send handler hears of both
        // messages, even where the second cannot go out.
        EXPECT_EQ((StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler", "transportError",
                           "onDisconnectedEvent", "onDisconnection"}),
                  log)
            << what;
        EXPECT_TRUE(peer.clientClosed()) << what;
        ASSERT_FALSE(peer.frames().empty()) << what;
        EXPECT_EQ(indented("<First/>"), peer.frames()[0].payload) << what;
    }
}
