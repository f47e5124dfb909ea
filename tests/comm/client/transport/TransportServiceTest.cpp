/*
 * Exercises the base transport through a subclass that makes its protected reports callable, so
 * the tests play the part of the network. Some tests follow a message into bytes: indented XML,
 * compression, encryption and then the frame. Others report lost connections, move the test
 * scheduler's clock and compare the exact steps and start times. The send handler and the
 * subscribed events write into one log, so their relative order is checked too. The remaining
 * tests cover relayed answer timing and restored answers.
 */
#include "comm/client/transport/TransportService.h"
#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "comm/client/interfaces/transport/event/TransportTimeEvent.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/queue/CommandTimeEvent.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "comm/client/transport/TransportTypeDetection.h"
#include "comm/client/transport/socket/SocketFrame.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/random/CurrentRandom.h"

#include <gtest/gtest.h>

using namespace client::testing;
using client::settings::VariableHolder;
using client::transport::TransportService;
using client::transport::socket::SocketFrame;
namespace event = client::interfaces::transport::event;

namespace {

constexpr const char* LOGGER = "net.Lumora.online.client.transport.TransportService";
const std::vector<std::uint8_t> KEY(16, 0x21);
const std::string XML = "<Message><GeneralServices><Init CommandId=\"4\"/></GeneralServices></Message>";
// The same message as XML, in the form the transport sends: two spaces of indentation for each
// level.
const std::string INDENTED =
    "<Message>\n  <GeneralServices>\n    <Init CommandId=\"4\"/>\n  </GeneralServices>\n</Message>";

// A transport without a connection of its own: the tests play its subclass's reports.
class BareTransport : public TransportService {
public:
    using TransportService::communicationClosed;
    using TransportService::connected;
    using TransportService::constructMessage;
    using TransportService::serverNotAvailable;

    void start() override {
        TransportService::start();
        // The first start is recorded as well, so one entry means that no reconnect took place.
        startTimes.push_back(testScheduler().now());
    }

    std::vector<double> startTimes;
};

// Gives the same number for every draw, which makes the otherwise random reconnect delay
// predictable.
class FixedRandom : public platform::random::RandomSource {
public:
    explicit FixedRandom(double value) : _value(value) {}
    double uniform() override { return _value; }

private:
    double _value;
};

class TransportServiceTest : public ::testing::Test {
protected:
    TransportServiceTest() { testScheduler(); }
    ~TransportServiceTest() override {
        auto& settings = VariableHolder::getInstance();
        // Tests change these two shared settings. They are written back as fixed values, so a test
        // that changes another one must restore it too.
        settings.connectionRetryCount(3);
        settings.CompressionMsgLengthLimit(1000);
    }

    // A transport that has connected, with the send handler and the events logged.
    std::shared_ptr<BareTransport> connectedTransport(int retries) {
        VariableHolder::getInstance().connectionRetryCount(retries);
        auto transport = std::make_shared<BareTransport>();
        auto info = std::make_shared<client::transport::TransportServiceInfo>();
        info->server("game.example");
        info->port(7001);
        transport->init(info);
        transport->registerSendMessageHandler(sendHandler);
        logEvents(subscriptions, *transport,
                  {event::TransportConnectionEvent::CONNECT, event::TransportErrorEvent::ERROR,
                   event::TransportDisconnectionEvent::DISCONNECT},
                  log);
        transport->start();
        // There is no real connection to report success, so the test does it by hand. Both calls
        // leave steps in the log, which is why tests clear it before the part they check.
        transport->connected();
        return transport;
    }

    // Must stay declared above the send handler, whose initializer uses it: members are
    // initialized in the order of declaration.
    StepLog log;
    std::shared_ptr<RecordingSendHandler> sendHandler = std::make_shared<RecordingSendHandler>(log);
    platform::events::Subscriptions subscriptions;
};

} // namespace

TEST_F(TransportServiceTest, BuildsIndentedXmlThenCompressionThenEncryptionThenTheFrame) {
    auto transport = std::make_shared<BareTransport>();
    const auto message = std::make_shared<TextMessage>(XML);

    const auto plain = transport->constructMessage(message, true, nullptr);
    ASSERT_TRUE(plain && plain->bytes && plain->message);
    EXPECT_EQ(INDENTED, *plain->message);
    EXPECT_EQ(SocketFrame::write(INDENTED, 0), *plain->bytes);
    EXPECT_FALSE(plain->compression);
    // With the second argument false, the bytes are the payload with no frame around it.
    EXPECT_EQ(std::vector<std::uint8_t>(INDENTED.begin(), INDENTED.end()),
              *transport->constructMessage(message, false, nullptr)->bytes)
        << "unframed: the payload alone";

    transport->setSecretKey(KEY);
    const auto encrypted = transport->constructMessage(message, true, nullptr);
    EXPECT_EQ(INDENTED, client::cryptography::AESRijndael().Decrypt(*encrypted->message, KEY, "aes-cbc"));
    // The frame's flag value stays 0 for an encrypted payload. In these checks, compression is
    // what changes it.
    EXPECT_EQ(SocketFrame::write(*encrypted->message, 0), *encrypted->bytes);

    // The indented message is far longer than 10 characters, so it is now compressed before it is
    // encrypted.
    VariableHolder::getInstance().CompressionMsgLengthLimit(10);
    const auto both = transport->constructMessage(message, true, nullptr);
    EXPECT_TRUE(both->compression);
    EXPECT_EQ(SocketFrame::write(*both->message, TransportService::COMPRESSION_FLAG), *both->bytes);

    // Both the key and the low limit have to go before the payload is plain text again.
    transport->setSecretKey(std::nullopt);
    VariableHolder::getInstance().CompressionMsgLengthLimit(1000);
    EXPECT_EQ(INDENTED, *transport->constructMessage(message, true, nullptr)->message) << "plain again";
}

TEST_F(TransportServiceTest, ATypedEnvelopeIsWrittenWithTheSchemaAndNotSentWithoutOne) {
    auto transport = std::make_shared<BareTransport>();
    const auto record = keyExchangeRecord("INIT", "null", "null", "null");
    EXPECT_FALSE(transport->constructMessage(nullptr, true, record)) << "no schema loaded";

    // The transport was made before the schema was installed and builds the same record now, so it
    // looks for the schema at each build and not once at construction.
    ProtocolSchemaInstalled schema;
    const auto built = transport->constructMessage(nullptr, true, record);
    ASSERT_TRUE(built && built->message);
    // The text is parsed, not compared, so layout and attribute order do not matter here. A
    // missing element makes at(0) throw, which fails the test.
    const auto root = platform::xml::XmlParser::parse(*built->message);
    EXPECT_EQ("Message", root.localName());
    const auto command = root.elements("GeneralServices").at(0).elements("KeyExchangeData").at(0);
    EXPECT_EQ("INIT", command.attribute("Status"));
    EXPECT_EQ("null", command.attribute("PublicKey"));
    EXPECT_EQ("ComplexRequest", command.attribute("CommandType"));
    EXPECT_EQ(SocketFrame::write(*built->message, 0), *built->bytes);
}

TEST_F(TransportServiceTest, NothingIsBuiltForAnUnwritableMessageOrAKeyThatIsNoAesKey) {
    auto transport = std::make_shared<BareTransport>();
    {
        // Each block has its own capture, so the counts below do not add up across the two.
        LogCapture capture(LOGGER);
        EXPECT_FALSE(transport->constructMessage(std::make_shared<TextMessage>(""), true, nullptr));
        EXPECT_FALSE(transport->constructMessage(nullptr, true, nullptr));
        EXPECT_EQ(2u, capture.atLevel("SEVERE").size());
    }
    {
        LogCapture capture(LOGGER);
        // AES keys have 16, 24 or 32 bytes. A key of 15 is accepted by the setter, and the problem
        // appears when a message is built: an empty result and one SEVERE line, with no exception
        // leaving the call.
        transport->setSecretKey(std::vector<std::uint8_t>(15, 1));
        EXPECT_NO_THROW(
            EXPECT_FALSE(transport->constructMessage(std::make_shared<TextMessage>(XML), true, nullptr)));
        EXPECT_EQ(1u, capture.atLevel("SEVERE").size());
    }
}

TEST_F(TransportServiceTest, TheSendHandlerHearsOfEveryMessageEvenOneThatCannotBeBuilt) {
    auto transport = std::make_shared<BareTransport>();
    transport->registerSendMessageHandler(sendHandler);
    // An empty text cannot be built into a message, yet the handler receives this very object. A
    // handler that keeps commands for a retry therefore also learns of ones that were not sent.
    const auto broken = std::make_shared<TextMessage>("");
    transport->sendMessage(broken);
    ASSERT_EQ(1u, sendHandler->messages.size());
    EXPECT_EQ(broken, sendHandler->messages[0]);

    transport->close();
    transport->sendMessage(std::make_shared<TextMessage>(XML));
    EXPECT_EQ(1u, sendHandler->messages.size()) << "close drops the send handler";
}

TEST_F(TransportServiceTest, WithoutRetriesAFailureGivesUpAtOnceInTheFixedOrder) {
    auto transport = connectedTransport(0);
    // Removes the steps that connecting left behind, so that the comparison starts with the
    // failure.
    log.clear();
    transport->communicationClosed();
    EXPECT_EQ((StepLog{"transportError", "onDisconnectedEvent", "onDisconnection"}), log);
    EXPECT_TRUE(transport->isClosed());
    // Well beyond the first delay and the 5000 ms interval, so a scheduled attempt would have run
    // by now.
    testScheduler().advance(10000);
    EXPECT_EQ(1u, transport->startTimes.size()) << "no reconnect attempt";
}

TEST_F(TransportServiceTest, ReconnectsAfterTheFirstDelayThenEvery5000MsThenGivesUp) {
    FixedRandom random(0.5); // floor(0.5 * 501) + 500 = 750 ms
    // Installed before the connection is lost, so that the first delay comes from this source.
    platform::random::CurrentRandom installed(random);
    auto transport = connectedTransport(3);
    transport->setSecretKey(KEY);
    log.clear();
    // Expected times are relative to this moment, so they do not depend on where the scheduler's
    // clock stands.
    const double t0 = testScheduler().now();

    // The key is dropped as soon as the loss is reported, before any waiting, so a new connection
    // does not start with the old one's key.
    transport->communicationClosed();
    EXPECT_FALSE(transport->constructMessage(std::make_shared<TextMessage>(XML), true, nullptr)->compression);
    EXPECT_EQ(INDENTED,
              *transport->constructMessage(std::make_shared<TextMessage>(XML), true, nullptr)->message)
        << "the key is gone with the first attempt";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        testScheduler().advance(attempt == 1 ? 750 : 5000);
        // One more than the number of attempts, because the original start is in the list too.
        ASSERT_EQ(static_cast<std::size_t>(attempt + 1), transport->startTimes.size()) << attempt;
        // Reports the attempt as failed. This is what makes the transport schedule the next one
        // or, after the third, give up.
        transport->serverNotAvailable();
    }
    // The waits add up from the loss: 750, then 750 + 5000 = 5750, then 10750. The first entry is
    // skipped because it is the original start.
    EXPECT_EQ((std::vector<double>{t0 + 750, t0 + 5750, t0 + 10750}),
              std::vector<double>(transport->startTimes.begin() + 1, transport->startTimes.end()));
    // There are four failures: the lost connection and three failed attempts. The first three
    // leave a retry and log one step each. The fourth has none left and ends with the same three
    // steps as a transport without retries.
    EXPECT_EQ((StepLog{"onDisconnectedEvent", "onDisconnectedEvent", "onDisconnectedEvent", "transportError",
                       "onDisconnectedEvent", "onDisconnection"}),
              log);
    EXPECT_TRUE(transport->isClosed());
}

TEST_F(TransportServiceTest, ASuccessfulReconnectConnectsAgainAndCountsAfresh) {
    auto transport = connectedTransport(1);
    log.clear();
    transport->serverNotAvailable();
    // The first delay is floor(r * 501) + 500 with r below 1, so between 500 and 1000 ms.
    // Advancing by 1000 covers it for any random value.
    testScheduler().advance(1000);
    transport->connected();
    // With a single retry allowed, this second loss would end in giving up if connecting had not
    // reset the count.
    transport->serverNotAvailable();
    testScheduler().advance(1000);
    EXPECT_EQ((StepLog{"onDisconnectedEvent", "onConnection", "onDisconnectedEvent"}), log);
    EXPECT_EQ(3u, transport->startTimes.size());
    EXPECT_FALSE(transport->isClosed());
}

TEST_F(TransportServiceTest, CloseCancelsAReconnectStillWaiting) {
    auto transport = connectedTransport(3);
    transport->communicationClosed();
    transport->close();
    // Several times the longest wait between attempts. A timer left running after close would add
    // a second start time.
    testScheduler().advance(20000);
    EXPECT_EQ(1u, transport->startTimes.size());
    EXPECT_TRUE(transport->isClosed());
}

TEST_F(TransportServiceTest, RelaysTheQueuesAnswerTimingAlternatelyOverTimeFirst) {
    auto transport = std::make_shared<BareTransport>();
    // Separate from the fixture's log, so that the relayed events can be compared on their own.
    StepLog relayed;
    logEvents(subscriptions, *transport,
              {event::TransportTimeEvent::TRANSPORT_OVER_TIME, event::TransportTimeEvent::TRANSPORT_ON_TIME},
              relayed);
    auto queue = client::queue::CommandQueue::getInstance();
    using client::queue::CommandTimeEvent;
    // Five answers give three events. The opening on-time answer is ignored because nothing was
    // late before it, and the second late one in a row repeats a state already reported. The
    // others each change the state and are relayed.
    for (const char* type : {CommandTimeEvent::RESPONSE_ON_TIME, CommandTimeEvent::RESPONSE_TOO_LATE,
                             CommandTimeEvent::RESPONSE_TOO_LATE, CommandTimeEvent::RESPONSE_ON_TIME,
                             CommandTimeEvent::RESPONSE_TOO_LATE}) {
        queue->dispatchEvent(std::make_shared<CommandTimeEvent>(type));
    }
    EXPECT_EQ((StepLog{"Transport over time", "Transport on time", "Transport over time"}), relayed);

    transport->close();
    // The last event relayed was over time, so an on-time answer would be the next one passed on.
    // Silence here shows that the subscription has ended.
    queue->dispatchEvent(std::make_shared<CommandTimeEvent>(CommandTimeEvent::RESPONSE_ON_TIME));
    EXPECT_EQ(3u, relayed.size()) << "close unsubscribes";
}

TEST_F(TransportServiceTest, ARestoredAnswerReachesItsHandlerWithTheRequestAndIsNeverDecrypted) {
    auto transport = std::make_shared<BareTransport>();
    auto handler = std::make_shared<RecordingHandler>();
    transport->registerMessageHandler("GeneralServices", handler);
    // The restored text is plain XML although a key is set. An attempt to decrypt it could not
    // produce the command expected below.
    transport->setSecretKey(KEY);
    const auto request = std::make_shared<platform::Text>("the request");
    transport->sendRestoreMessage(XML, request);
    ASSERT_EQ(1u, handler->commands.size());
    // The handler is found by the name of the element under Message and receives the command
    // inside it, not the whole envelope.
    EXPECT_EQ("<Init CommandId=\"4\"/>", handler->commands[0]);
    // Compares pointers: the handler gets the same request object that was passed in.
    EXPECT_EQ(request, handler->requests[0]);
}

TEST(TransportTypeDetection, IsMadeOnlyThroughGetInstance) {
    try {
        // The constructor throws, so FAIL runs only if an instance was really made. An exception
        // of an unrelated type is not caught here and fails the test as well.
        client::transport::TransportTypeDetection detection;
        FAIL() << "constructed outside getInstance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("Error: Instantiation failed: Use internal class TransportTypeDetection.getInstance() "
                     "instead of new.",
                     e.what());
    }
}
