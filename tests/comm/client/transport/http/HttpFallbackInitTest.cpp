// The start of a connection as the host drives it, on a service factory whose socket cannot
// connect: the one fallback to HTTP on the same factory, the key agreement and Init over HTTP,
// and the long poll once the session is accepted.

#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/keyexchange/DiffieHellman.h"
#include "comm/client/transport/TransportFactory.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "comm/client/transport/http/HttpTransportService.h"
#include "foundation/client/service/BaseService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/net/HttpPeerSupport.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"

#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

using client::settings::VariableHolder;
using client::testing::testScheduler;
using client::testing::TextMessage;
using platform::crypto::BigInteger;
using platform::net::test::HttpPeer;
using platform::net::test::runUntil;
namespace general = client::interfaces::general;
namespace transportEvent = client::interfaces::transport::event;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The mode name handed to Decrypt in the endpoint. It has to match the mode the transport encrypts
// with once the key is set, or the Init text would not parse.
const std::string AES = "aes-cbc";

// The command must be the first child of the first child of Message, because the endpoint finds it
// with elements()[0].elements()[0].
std::shared_ptr<TextMessage> generalMessage(const std::string& command) {
    return std::make_shared<TextMessage>("<Message><GeneralServices>" + command +
                                         "</GeneralServices></Message>");
}

// The client side of the key agreement and of Init, with hand-built messages.
class GeneralServiceDouble : public client::service::BaseService,
                             public general::IGeneralServices,
                             public client::interfaces::transport::msg::IMessageHandler {
public:
    // The transport is fetched once and kept, so this object has to be built after the factory has
    // settled on the transport to use. The host asks for it only in onConnection, which a refused
    // socket does not reach.
    explicit GeneralServiceDouble(
        const std::shared_ptr<client::interfaces::service::IServiceFactory>& factory)
        : BaseService(factory), _transport(factory->getTransportService()) {}

    // Kept apart from the constructor because shared_from_this works only once a shared_ptr owns
    // the object; calling it during construction would throw.
    void registerWithTransport() {
        _transport->registerMessageHandler(
            "GeneralServices", std::dynamic_pointer_cast<IMessageHandler>(BaseService::shared_from_this()));
    }

    std::string getServiceId() const override { return "GeneralServices"; }
    // Opens the agreement with INIT and the literal text "null" for the three numbers, as the
    // server chooses P and G. The argument is ignored. The answer comes back through
    // handleMessage.
    void sendKeyExchangeStartAsync(const std::string&) override {
        _transport->sendMessage(
            generalMessage("<KeyExchangeData Status=\"INIT\" P=\"null\" G=\"null\" PublicKey=\"null\"/>"));
    }
    // Ignores its arguments and sends a fixed command. It goes out after setSecretKey, so the
    // endpoint receives it encrypted, unlike the two key messages before it.
    void sendInitAsync(const std::optional<std::string>&, const std::optional<std::string>&, double, double,
                       double, double, double, const std::optional<std::string>&,
                       const std::optional<std::string>&, bool) override {
        _transport->sendMessage(generalMessage("<Init CommandId=\"3\" CommandType=\"Request\"/>"));
    }

    // Drives the client side by status: KEY computes the key and answers with the client's public
    // number, a later KeyExchangeData publishes the key, and InitData publishes the two session
    // statuses. Whatever the command, the result says handled.
    client::interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr&,
                  const platform::ObjectPtr&) override {
        // This test must come before the plain KeyExchangeData one, which takes any other status;
        // here that is END.
        if (command.localName() == "KeyExchangeData" && command.attribute("Status") == "KEY") {
            const auto p = BigInteger::fromHex(*command.attribute("P"));
            const auto secret = _agreement.GenerateSecretNumber();
            // Both sides combine the other's public number with their own secret under the same P,
            // so they reach the same key without sending it. The key is only stored here: the
            // reply below must still go out in plain text, since the endpoint cannot compute its
            // key before reading it.
            _key = _agreement.CalculateSecretKey(p, *secret, *command.attribute("PublicKey"));
            const auto mine =
                _agreement.CalculatePublicKey(p, BigInteger::fromHex(*command.attribute("G")), *secret);
            _transport->sendMessage(generalMessage(
                "<KeyExchangeData Status=\"KEY\" P=\"null\" G=\"null\" PublicKey=\"" + *mine + "\"/>"));
        } else if (command.localName() == "KeyExchangeData") {
            // END confirms that the server has the key too, so from here on it can be given to the
            // transport.
            dispatchEvent(std::make_shared<general::event::KeyExchangeDataEvent>(_key));
        } else if (command.localName() == "InitData") {
            auto model = std::make_shared<general::model::InitDataModel>();
            model->contentSessionStatus = command.attribute("ContentSessionStatus");
            model->loginSessionStatus = command.attribute("LoginSessionStatus");
            dispatchEvent(std::make_shared<general::event::InitDataReceivedEvent>(model));
        }
        auto info = std::make_shared<client::interfaces::transport::msg::MessageHandlerInfo>();
        info->handled(true);
        return info;
    }

private:
    client::interfaces::transport::ITransportServicesPtr _transport;
    client::keyexchange::DiffieHellman _agreement;
    // Empty until the KEY message has been handled.
    std::optional<Bytes> _key;
};

// What the host does with the init connection: start it, start again over HTTP on the same
// factory when the socket gives up, agree a key, send Init, and accept the session.
class InitHost {
public:
    InitHost(std::shared_ptr<client::service::ServiceFactory> factory,
             client::interfaces::transport::ITransportServiceInfoPtr data)
        : _factory(std::move(factory)), _data(std::move(data)) {}

    // Runs once for the socket and again from onDisconnectFinished. Old subscriptions are dropped
    // first so the abandoned transport cannot call back. The listeners go on before start because
    // the HTTP transport raises CONNECT inside start itself, and a later subscription would miss
    // it.
    void start() {
        _transportListeners.clear();
        _transport = _factory->getTransportService();
        _transportListeners.add(*_transport, transportEvent::TransportConnectionEvent::CONNECT,
                                [this](const auto&) { onConnection(); });
        _transportListeners.add(*_transport,
                                transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED,
                                [this](const auto&) { onDisconnectFinished(); });
        _transport->init(_data);
        _transport->start();
    }

    // Event names in the order they arrived; the test compares the whole list, so a repeated or
    // missing step fails it.
    std::vector<std::string> steps;
    client::interfaces::transport::ITransportServicesPtr _transport;

private:
    // Clears the general listeners first, so that a further connection would not leave two sets
    // answering the same event. The key exchange is sent last, when both listeners are in place.
    void onConnection() {
        steps.push_back("onConnection");
        _generalListeners.clear();
        const auto generalService = _factory->getGeneralService();
        _generalListeners.add(*generalService, general::event::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
                              platform::events::typedListener<general::event::KeyExchangeDataEvent>(
                                  [this, generalService](const auto& event) {
                                      steps.push_back("keyExchangeData");
                                      // The key must be set before Init is sent: the endpoint
                                      // already holds its key and decrypts what it receives, so a
                                      // plain Init would be unreadable to it.
                                      _transport->setSecretKey(event->secretKey());
                                      generalService->sendInitAsync(std::nullopt, std::nullopt, 1, -1, 1, -1,
                                                                    -1, std::nullopt, std::nullopt);
                                  }));
        _generalListeners.add(
            *generalService, general::event::InitDataReceivedEvent::INIT_DATA_RECEIVED,
            platform::events::typedListener<general::event::InitDataReceivedEvent>([this](const auto& event) {
                steps.push_back("initDataReceived");
                const auto& model = event->initDataModel();
                // Both statuses have to be OK. Only then is the transport told that the session is
                // initialized, which is what allows the long poll to start.
                if (model->loginSessionStatus == "OK" && model->contentSessionStatus == "OK") {
                    _transport->setRetryEnabled(false);
                    _transport->connectionInitialized();
                }
            }));
        generalService->sendKeyExchangeStartAsync("");
    }

    // The recorded transport type shows that the setting already reads HTTP when this event
    // arrives, so the start below picks up the HTTP transport. Listeners are cleared before
    // stopContent so that events raised while the old content stops do not come back here.
    void onDisconnectFinished() {
        steps.push_back("onDisconnectFinished " + VariableHolder::getInstance().TransportType());
        _transportListeners.clear();
        _generalListeners.clear();
        _factory->stopContent();
        start();
    }

    std::shared_ptr<client::service::ServiceFactory> _factory;
    client::interfaces::transport::ITransportServiceInfoPtr _data;
    platform::events::Subscriptions _transportListeners;
    platform::events::Subscriptions _generalListeners;
};

// The game endpoint: the server's side of the agreement, Init, and polls held open.
class GameEndpoint {
public:
    explicit GameEndpoint(boost::asio::io_context& context)
        : peer(context, [this](const HttpPeer::Request& request, HttpPeer::Reply reply) {
              answer(request, std::move(reply));
          }) {}

    HttpPeer peer;
    // Replies to polls that have not been answered. Keeping them here is what holds the polls open
    // until the test ends.
    std::vector<HttpPeer::Reply> polls;
    std::vector<std::string> received;
    // While this is empty, request bodies are read as plain text; once set, they are decrypted
    // with it.
    std::optional<Bytes> key;

private:
    // An answer line of code, client guid, session id and compression flag, then the body. The
    // last field, false, says that the body is not deflated. Answers stay plain text even after
    // the key is agreed; only requests are encrypted.
    static std::string line(const std::string& body) {
        return "OK:guid-1:session-1:false\r\n" + body + "\r\n";
    }
    static std::string general(const std::string& command) {
        return "<Message><GeneralServices>" + command + "</GeneralServices></Message>";
    }

    void answer(const HttpPeer::Request& request, HttpPeer::Reply reply) {
        // Polls are taken out first because their body is the plain pair guid-1:session-1, neither
        // encrypted nor XML, even when a key is set.
        if (request.target().ends_with("?action=pushPoll")) {
            received.push_back("pushPoll " + std::string(request.body()));
            polls.push_back(std::move(reply));
            return;
        }
        // The first two requests arrive while key is empty and are read as they are. The second
        // one sets it, so the third, Init, is the first to be decrypted.
        const std::string text = key ? client::cryptography::AESRijndael().Decrypt(request.body(), *key, AES)
                                     : std::string(request.body());
        const auto command = platform::xml::XmlParser::parse(text).elements()[0].elements()[0];
        // Gives "KeyExchangeData INIT" for a command with a status and just "Init" for one
        // without.
        received.push_back(command.localName() +
                           (command.attribute("Status") ? " " + *command.attribute("Status") : ""));
        if (command.localName() == "KeyExchangeData" && command.attribute("Status") == "INIT") {
            // The secret is kept because the KEY request that follows needs the same number to
            // compute the key.
            _secret = _agreement.GenerateSecretNumber();
            reply({200, line(general("<KeyExchangeData Status=\"KEY\" P=\"" + _p.toHex() + "\" G=\"" +
                                     _g.toHex() + "\" PublicKey=\"" +
                                     *_agreement.CalculatePublicKey(_p, _g, *_secret) + "\"/>"))});
        } else if (command.localName() == "KeyExchangeData") {
            // Set before END is sent, so the key is ready by the time the client answers END with
            // an encrypted Init.
            key = _agreement.CalculateSecretKey(_p, *_secret, *command.attribute("PublicKey"));
            reply({200, line(general("<KeyExchangeData Status=\"END\"/>"))});
        } else {
            reply(
                {200,
                 line(general(
                     "<InitData CommandId=\"3\" ContentSessionStatus=\"OK\" LoginSessionStatus=\"OK\"/>"))});
        }
    }

    // Only this side fixes P and G; the client reads both as hex from the KEY answer.
    const BigInteger _p =
        BigInteger::fromHex("ffffffffffffffffc90fdaa22168c234c4c6628b80dc1cd129024e088a67cc74020bbea63b"
                            "139b22514a08798e3404dd");
    const BigInteger _g = BigInteger::fromHex("2");
    client::keyexchange::DiffieHellman _agreement;
    std::optional<BigInteger> _secret;
};

// Binding to port 0 makes the system choose a free port. The acceptor closes on return, so nothing
// listens there and a connection attempt is refused.
unsigned short refusedPort(boost::asio::io_context& context) {
    boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

} // namespace

// The same data serves both transports: the port leads to the refused socket and the url to the
// live endpoint. The test ends its wait when one poll is held, which can happen only after the key
// agreement and Init have gone through.
TEST(HttpFallbackInitTest, ARefusedSocketFallsBackToHttpOnTheSameFactoryAndTheSessionStartsPolling) {
    auto& context = testScheduler().context();
    auto& settings = VariableHolder::getInstance();
    // No retries, so the first refusal already makes the socket give up.
    settings.connectionRetryCount(0);
    client::transport::TransportFactory::provideToServiceFactories();
    // The creators are shared by the whole process, which is why they are put back at the end.
    // Registration follows make_shared because it needs an owning pointer.
    client::service::ServiceCreators::instance().general = [](const auto& factory) {
        auto made = std::make_shared<GeneralServiceDouble>(factory);
        made->registerWithTransport();
        return made;
    };
    GameEndpoint endpoint(context);
    auto data = std::make_shared<client::transport::TransportServiceInfo>();
    data->server("127.0.0.1");
    data->port(refusedPort(context));
    data->url(endpoint.peer.url("/rgs/QxRgs/GameApi/Service/"));
    auto factory = std::make_shared<client::service::ServiceFactory>();
    InitHost host(factory, data);

    host.start();
    ASSERT_TRUE(runUntil(context, [&] { return endpoint.polls.size() == 1; }));

    // There is no onConnection ahead of the disconnect, so the socket did not connect, and a
    // single disconnect step means a single fallback.
    EXPECT_EQ(host.steps, (std::vector<std::string>{"onDisconnectFinished HTTP", "onConnection",
                                                    "keyExchangeData", "initDataReceived"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<client::transport::http::HttpTransportService>(host._transport));
    EXPECT_EQ(factory->getTransportService(), host._transport);
    EXPECT_EQ(endpoint.received, (std::vector<std::string>{"KeyExchangeData INIT", "KeyExchangeData KEY",
                                                           "Init", "pushPoll guid-1:session-1"}));
    // The action is appended straight to the configured url, whose closing slash is kept.
    EXPECT_EQ(endpoint.peer.requests()[0].target(), "/rgs/QxRgs/GameApi/Service/?action=request");

    // Close comes before the polls are answered, because the transport treats DISCONNECTED without
    // a client close as a lost connection.
    host._transport->close();
    for (auto& poll : endpoint.polls) {
        poll({200, "DISCONNECTED\r\n\r\n"});
    }
    client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    settings.connectionRetryCount(3);
    // The fallback left this at HTTP; later tests in the process expect the socket again.
    settings.TransportType("Socket");
}
