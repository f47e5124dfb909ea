/*
 * Exercises the HTTP transport against a local peer that holds back its replies, so a test decides
 * when and in which order requests are answered. The fixture keeps the peer's requests and the
 * held replies under the same index: request(i) runs the io context until number i has arrived,
 * and reply(i) then answers it. Events and handler calls are written to one step log whose exact
 * order is compared. Settings live in a process-wide singleton that the service itself changes, so
 * the fixture restores them after a test. Loops that start several transports on one peer have to
 * realign the held replies with the peer's growing request list.
 */
#include "comm/client/transport/http/HttpTransportService.h"
#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/net/HttpPeerSupport.h"
#include "platform/net/HttpsPeerSupport.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/TlsClientContext.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace client::testing;
using client::settings::VariableHolder;
using client::transport::http::HttpTransportService;
using platform::net::test::HttpPeer;
using platform::net::test::runUntil;
namespace event = client::interfaces::transport::event;

namespace {

// Has to equal the name the service logs under. With another name the captures would stay empty,
// and the test that looks for session ids in the log would check nothing.
constexpr const char* LOGGER = "net.Lumora.online.client.transport.http.HttpTransportService";
const std::string COMMAND = "<Ping CommandId=\"1\"/>";

std::shared_ptr<TextMessage> general(const std::string& command = COMMAND) {
    return std::make_shared<TextMessage>("<Message><GeneralServices>" + command +
                                         "</GeneralServices></Message>");
}

// Builds code line, CRLF, body, CRLF. With no body, answer("FAILOVER") gives "FAILOVER\r\n\r\n",
// which still has the line break an answer needs to be read.
std::string answer(const std::string& line, const std::string& body = "") {
    return line + "\r\n" + body + "\r\n";
}

std::string generalBody(const std::string& command = COMMAND) {
    return "<Message><GeneralServices>" + command + "</GeneralServices></Message>";
}

// The text a message is sent as.
std::string indented(const std::string& command = COMMAND) {
    // The transport indents by two spaces a level, so the compact text that general() is built
    // from is not what arrives. This form is compared with both the request body and the payload
    // in the send event.
    return "<Message>\n  <GeneralServices>\n    " + command + "\n  </GeneralServices>\n</Message>";
}

// One peer and one set of recorders serve a whole test, even when it makes several transports.
// Recorded commands and requests therefore add up across the rounds of a loop.
class HttpTransportServiceTest : public ::testing::Test {
protected:
    // Without retries a failure ends the connection at once; tests about reconnecting raise the
    // count before they start.
    HttpTransportServiceTest() { VariableHolder::getInstance().connectionRetryCount(0); }
    // The transport goes first, so it no longer acts on the settings while they are being
    // restored. pingSend and messageRetry are among them because constructing the service changes
    // both.
    ~HttpTransportServiceTest() override {
        transport.reset();
        auto& settings = VariableHolder::getInstance();
        settings.connectionRetryCount(3);
        settings.pingSend(true);
        settings.messageRetry(true);
        settings.PushPoll(true);
        settings.FailoverMode(false);
        settings.TransportType("Socket");
        // Runs what is still queued on the shared context while the peer, the log and the held
        // replies exist; members are destroyed only after this body.
        context().run_for(std::chrono::milliseconds(5));
    }

    static boost::asio::io_context& context() { return testScheduler().context(); }

    // Initializes the transport without starting it, so a test can still change its data.
    // Subscriptions are made here because CONNECT is raised inside start.
    void makeTransport(const std::string& url) {
        transport = std::make_shared<HttpTransportService>();
        auto info = std::make_shared<client::transport::TransportServiceInfo>();
        info->server("127.0.0.1");
        info->url(url);
        transport->init(info);
        transport->registerSendMessageHandler(sendHandler);
        transport->registerMessageHandler("GeneralServices", handler);
        logEvents(subscriptions, *transport,
                  {event::TransportConnectionEvent::CONNECT, event::TransportErrorEvent::ERROR,
                   event::TransportDisconnectionEvent::DISCONNECT},
                  log);
        // Sent payloads go to their own list. The "onSendMessage handler" steps in the log come
        // from the send handler instead.
        subscriptions.add(*transport, event::TransportSendMessageEvent::SEND_MESSAGE,
                          platform::events::typedListener<event::TransportSendMessageEvent>(
                              [this](const auto& sent) { sentPayloads.push_back(sent->data()); }));
    }

    void startTransport() {
        makeTransport(peer.url("/game"));
        transport->start();
    }

    // The index counts requests since the fixture was built, polls and disconnects included. On a
    // timeout the expectation only records a failure, and at() then throws instead of reading an
    // entry that is not there.
    const HttpPeer::Request& request(std::size_t index) {
        EXPECT_TRUE(runUntil(context(), [&] { return held.size() > index; })) << "request " << index;
        return peer.requests().at(index);
    }

    // Waits for the request before answering it with status 200. Tests that need a failing status
    // call the held reply directly.
    void reply(std::size_t index, const std::string& text) {
        request(index);
        held.at(index)({200, text});
    }

    // Lets requests that should not happen have their chance to arrive.
    void settle() {
        // Five turns of 10 ms, about 50 ms in all. Checks that something was not sent mean little
        // without this wait.
        for (int i = 0; i < 5; ++i) {
            context().run_for(std::chrono::milliseconds(10));
        }
    }

    // Counts over the whole life of the peer, not just the current round of a loop.
    std::size_t countTargets(const std::string& target) const {
        std::size_t count = 0;
        for (const auto& seen : peer.requests()) {
            count += seen.target() == target ? 1 : 0;
        }
        return count;
    }

    // An answered message that makes both ids known and the poll object, if any, send.
    void establishSession() {
        startTransport();
        transport->sendMessage(general());
        reply(0, answer("OK:guid-1:session-1:false"));
        ASSERT_TRUE(runUntil(context(), [&] { return transport->_sessionId.has_value(); }));
    }

    bool saw(const std::string& step) const { return std::find(log.begin(), log.end(), step) != log.end(); }

    // Declared before the peer because the peer's callback appends to it; it is also destroyed
    // after the peer.
    std::vector<HttpPeer::Reply> held;
    HttpPeer peer{context(),
                  [this](const HttpPeer::Request&, HttpPeer::Reply reply) { held.push_back(reply); }};
    // Must come before sendHandler, which is constructed with this log.
    StepLog log;
    std::vector<std::string> sentPayloads;
    std::shared_ptr<RecordingSendHandler> sendHandler = std::make_shared<RecordingSendHandler>(log);
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    platform::events::Subscriptions subscriptions;
    std::shared_ptr<HttpTransportService> transport;
};

} // namespace

TEST_F(HttpTransportServiceTest, ConstructionSwitchesTheCommandQueueOnAndPingsOff) {
    // Turned off first, so that the check below can pass only if the constructor turns it on.
    VariableHolder::getInstance().messageRetry(false);
    HttpTransportService made;
    EXPECT_TRUE(VariableHolder::getInstance().messageRetry());
    EXPECT_FALSE(VariableHolder::getInstance().pingSend());
}

TEST_F(HttpTransportServiceTest, StartBuildsThePlainDefaultAddressAndConnectsWithoutTraffic) {
    // Both the empty text and the word "undefined" count as no address. The server name is changed
    // after init, so the expected url also shows that the address is built in start.
    for (const std::string url : {"", "undefined"}) {
        log.clear();
        makeTransport(url);
        transport->getData()->server("games.example");
        transport->start();
        EXPECT_EQ(transport->getData()->url(), "http://games.example/QxRgs/GameApi/Service") << url;
        // The io context has not run yet, so the connection event came from within start.
        EXPECT_EQ(log, StepLog{"onConnection"});
    }
    settle();
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(HttpTransportServiceTest, PostsEachMessageAndAddsTheSessionHeadersOnceBothIdsAreKnown) {
    startTransport();
    transport->sendMessage(general());
    const auto& first = request(0);
    EXPECT_EQ(first.method_string(), "POST");
    EXPECT_EQ(first.target(), "/game?action=request");
    EXPECT_EQ(first["Accept"], "text/xml; charset=utf-8");
    EXPECT_EQ(first["Content-Type"], "text/xml; charset=utf-8");
    // No answer has been read yet, so there are no ids to send.
    EXPECT_EQ(first.count("QX-Client-Guid"), 0u);
    EXPECT_EQ(first.count("QX-Session-Id"), 0u);
    EXPECT_EQ(first.count("Content-transfer-encoding"), 0u);
    EXPECT_EQ(first.body(), indented());
    EXPECT_EQ(sentPayloads, std::vector<std::string>{indented()});
    EXPECT_EQ(sendHandler->messages.size(), 1u);

    // The blanks around the fields and the body must be trimmed: the second request carries
    // "guid-1", not " guid-1 ".
    reply(0, answer(" OK : guid-1 : session-1 : false ", " " + generalBody("<Answer/>") + " "));
    ASSERT_TRUE(runUntil(context(), [&] { return handler->commands.size() == 1; }));
    EXPECT_EQ(handler->commands[0], "<Answer/>");

    transport->sendMessage(general());
    const auto& second = request(1);
    EXPECT_EQ(second["QX-Client-Guid"], "guid-1");
    EXPECT_EQ(second["QX-Session-Id"], "session-1");
}

TEST_F(HttpTransportServiceTest, ALongMessageIsMarkedAsBase64) {
    startTransport();
    // 1200 characters are enough to have the text encoded, while the short message in the previous
    // test carries no such header. The send event reports the encoded text, as the last check
    // shows.
    transport->sendMessage(general("<Long Text=\"" + std::string(1200, 'x') + "\"/>"));
    const auto& sent = request(0);
    EXPECT_EQ(sent["Content-transfer-encoding"], "base64");
    EXPECT_EQ(sent.body(), sentPayloads.at(0));
}

TEST_F(HttpTransportServiceTest, AnswerBodiesAreInflatedWhileTheServerSaysSoAndOnlyTheFirstBodyLineCounts) {
    startTransport();
    const std::string packed = client::compression::ZlibCompression::compress(generalBody("<Packed/>"));
    struct Case {
        std::string text;
        std::string expected; // empty: nothing dispatched
    };
    // The order matters, because the flag carries over. "True" turns inflating on whatever its
    // case, the empty field leaves it on, and "false" turns it off, with the second body line
    // ignored. NO_RESPONSE dispatches nothing, yet its ids g2 and s2 are taken over.
    const std::vector<Case> cases = {
        {answer("OK:g:s:True", packed), "<Packed/>"},
        // An empty field keeps inflating.
        {answer("OK:g:s:", packed), "<Packed/>"},
        {answer("OK:g:s:false", generalBody("<Plain/>")) + generalBody("<Ignored/>") + "\r\n", "<Plain/>"},
        {answer("NO_RESPONSE:g2:s2:false", generalBody("<Ignored/>")), ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        transport->sendMessage(general());
        const auto before = handler->commands.size();
        reply(i, cases[i].text);
        if (cases[i].expected.empty()) {
            // With no command to wait for, the new session id is the sign that the answer has been
            // read.
            ASSERT_TRUE(runUntil(context(), [&] { return transport->_sessionId == "s2"; }));
            EXPECT_EQ(handler->commands.size(), before);
        } else {
            ASSERT_TRUE(runUntil(context(), [&] { return handler->commands.size() == before + 1; })) << i;
            EXPECT_EQ(handler->commands.back(), cases[i].expected) << i;
        }
    }
    EXPECT_EQ(transport->_clientGuid, "g2");
}

TEST_F(HttpTransportServiceTest, AfterConnectionInitializedExactlyOnePollIsOpenAtATime) {
    startTransport();
    transport->sendMessage(general());
    // The ids are not known yet, so nothing can be polled; the first poll waits for answer 0.
    transport->connectionInitialized();
    reply(0, answer("OK:guid-1:session-1:false"));
    const auto& poll = request(1);
    EXPECT_EQ(poll.target(), "/game?action=pushPoll");
    EXPECT_EQ(poll.body(), "guid-1:session-1");
    EXPECT_EQ(poll["QX-Client-Guid"], "guid-1");
    EXPECT_EQ(poll["QX-Session-Id"], "session-1");
    EXPECT_EQ(poll["Accept"], "text/xml; charset=utf-8");

    // Another message's answer sends no second poll while the first is open.
    transport->sendMessage(general());
    // Request 1, the poll, is still open at this point, and this answer belongs to message 2.
    reply(2, answer("OK:guid-1:session-1:false"));
    settle();
    EXPECT_EQ(countTargets("/game?action=pushPoll"), 1u);

    // Each poll answer, with or without a message, sends the next poll.
    reply(1, answer("OK:guid-1:session-1:false", generalBody("<Pushed/>")));
    ASSERT_TRUE(runUntil(context(), [&] { return handler->commands.size() == 1; }));
    EXPECT_EQ(request(3).target(), "/game?action=pushPoll");
    reply(3, answer("NO_RESPONSE:guid-1:session-1:false"));
    EXPECT_EQ(request(4).target(), "/game?action=pushPoll");
    settle();
    // Two messages, 0 and 2, and three polls, 1, 3 and 4.
    EXPECT_EQ(peer.requests().size(), 5u);
}

TEST_F(HttpTransportServiceTest, TheFirstPollGoesOutWithTheAnswerDuringWhichTheSessionIsInitialized) {
    startTransport();
    // The session is initialized while the body of answer 0 is being dispatched. The transport
    // must therefore decide about polling after the dispatch; deciding before it would leave the
    // session without a poll until some later message is answered.
    handler->onCommand = [&](const platform::xml::Node&) { transport->connectionInitialized(); };
    transport->sendMessage(general());
    reply(0, answer("OK:guid-1:session-1:false", generalBody("<InitData/>")));
    EXPECT_EQ(request(1).target(), "/game?action=pushPoll");
}

TEST_F(HttpTransportServiceTest, WithPushPollOffNoPollIsSentButCloseStillDisconnects) {
    // Set before the transport is made. The session ids still come from the ordinary answer, and
    // they are what close needs to send its disconnect request.
    VariableHolder::getInstance().PushPoll(false);
    startTransport();
    transport->connectionInitialized();
    transport->sendMessage(general());
    reply(0, answer("OK:guid-1:session-1:false"));
    settle();
    EXPECT_EQ(peer.requests().size(), 1u);
    transport->close();
    EXPECT_EQ(request(1).target(), "/game?action=disconnect");
    EXPECT_EQ(request(1).body(), "guid-1:session-1");
}

// A poll answer that leaves the session without a way on must not leave it without a poll
// either: the connection is given up as after a failed poll.
TEST_F(HttpTransportServiceTest, APollAnswerWithAnUnhandledCodeOrNoAnswerLineEndsTheConnection) {
    // An unhandled code, a code without ids, and a text without a line break. In the last case a
    // poll differs from an ordinary message, whose malformed answer is simply dropped.
    for (const std::string& bad :
         std::vector<std::string>{answer("SRV_ERROR:g:s:false"), answer("NO_RESP_ON_REQ"), "no line break"}) {
        held.clear();
        log.clear();
        LogCapture capture(LOGGER);
        startTransport();
        const std::size_t first = peer.requests().size();
        transport->connectionInitialized();
        transport->sendMessage(general());
        // The peer keeps counting while held was cleared, so empty entries fill the gap. Each
        // round makes two requests: in the second round first is 2, and the new message is held at
        // index 2. This must happen before the context runs again.
        held.resize(first);
        reply(first, answer("OK:guid-1:session-1:false"));
        reply(first + 1, bad);
        ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnection"); })) << bad;
        EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "transportError",
                                "onDisconnectedEvent", "onDisconnection"}))
            << bad;
        EXPECT_TRUE(transport->isClosed());
        settle();
        // Only the message and the failed poll: no further poll and no disconnect request follow.
        EXPECT_EQ(peer.requests().size(), first + 2) << bad;
        EXPECT_FALSE(capture.atLevel("SEVERE").empty());
    }
}

TEST_F(HttpTransportServiceTest, CloseWithoutASessionToEndClosesAtOnce) {
    // Close sends a disconnect request only when the ids are known and the session was
    // initialized. Each case leaves out one of the two.
    struct Case {
        const char* name;
        bool answered;
        bool initialized;
    };
    for (const Case& c :
         {Case{"before any answer", false, true}, Case{"before connectionInitialized", true, false}}) {
        held.clear();
        startTransport();
        const std::size_t first = peer.requests().size();
        held.resize(first);
        if (c.initialized) {
            transport->connectionInitialized();
        }
        if (c.answered) {
            transport->sendMessage(general());
            reply(first, answer("OK:guid-1:session-1:false"));
            ASSERT_TRUE(runUntil(context(), [&] { return transport->_sessionId.has_value(); }));
        }
        transport->close();
        // Checked before the context runs again, so the close must have finished inside the call.
        EXPECT_TRUE(transport->isClosed()) << c.name;
        settle();
        EXPECT_EQ(countTargets("/game?action=disconnect"), 0u) << c.name;
    }
}

TEST_F(HttpTransportServiceTest, ClientCloseSendsOneDisconnectAndTheServersConfirmationClosesQuietly) {
    establishSession();
    transport->connectionInitialized();
    transport->close();
    // The second close, made while the first is under way, must not send another disconnect
    // request.
    transport->close();
    const auto& disconnect = request(1);
    EXPECT_EQ(disconnect.target(), "/game?action=disconnect");
    EXPECT_EQ(disconnect.body(), "guid-1:session-1");
    EXPECT_EQ(disconnect["QX-Client-Guid"], "guid-1");
    // The transport stays open until the server has answered the disconnect request.
    EXPECT_FALSE(transport->isClosed());

    reply(1, answer("DISCONNECTED:guid-1:session-1:false"));
    ASSERT_TRUE(runUntil(context(), [&] { return transport->isClosed(); }));
    settle();
    EXPECT_EQ(countTargets("/game?action=disconnect"), 1u);
    // No error or disconnection step follows, since the client asked for this end. The session id
    // is forgotten as well.
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler"}));
    EXPECT_FALSE(transport->_sessionId.has_value());
}

TEST_F(HttpTransportServiceTest, ServerDisconnectWithoutClientCloseLosesTheConnection) {
    establishSession();
    transport->connectionInitialized();
    transport->sendMessage(general());
    // The same code that confirms a client close is a loss here, because close was not called. The
    // server has already ended the session, so no disconnect request is sent.
    reply(1, answer("DISCONNECTED"));
    ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnection"); }));
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler",
                            "transportError", "onDisconnectedEvent", "onDisconnection"}));
    settle();
    EXPECT_EQ(countTargets("/game?action=disconnect"), 0u);
}

TEST_F(HttpTransportServiceTest, TwoFailoverAnswersLeadToOneReconnect) {
    // Retries are needed here; with the fixture's count of 0 the transport would give up instead
    // of reconnecting.
    VariableHolder::getInstance().connectionRetryCount(3);
    startTransport();
    transport->sendMessage(general());
    transport->sendMessage(general());
    reply(0, answer("FAILOVER"));
    reply(1, answer("FAILOVER"));
    ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnectedEvent"); }));
    settle();
    EXPECT_TRUE(VariableHolder::getInstance().FailoverMode());
    // Moves the scheduler's time on far enough for the reconnect to run. Had the second answer
    // scheduled its own within that time, a second onConnection would follow.
    testScheduler().advance(20000);
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler",
                            "onDisconnectedEvent", "onConnection"}));
}

TEST_F(HttpTransportServiceTest, AFailedRequestGivesTheConnectionUpWhenNoRetryIsLeft) {
    startTransport();
    transport->sendMessage(general());
    request(0);
    // Answered directly, since reply() would send status 200.
    held.at(0)({500, "broken"});
    ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnection") || transport->isClosed(); }));
    EXPECT_TRUE(transport->isClosed());
}

// The refusal has to be tried first: the certificate is then added to a TLS context shared by the
// process, after which the same peer is accepted.
TEST_F(HttpTransportServiceTest, HttpsRefusesACertificateThatIsNotTrustedAndAcceptsOneThatIs) {
    using platform::net::test::HttpsPeer;
    using platform::net::test::TestCertificate;
    const auto certificate = TestCertificate::make("DNS:localhost,IP:127.0.0.1");
    HttpsPeer secure(context(), certificate, answer("OK:guid-1:session-1:false", generalBody("<Secure/>")));
    const std::string url = "https://127.0.0.1:" + std::to_string(secure.port()) + "/game";
    {
        LogCapture capture(LOGGER);
        makeTransport(url);
        transport->start();
        transport->sendMessage(general());
        ASSERT_TRUE(runUntil(context(), [&] { return !capture.atLevel("SEVERE").empty(); }));
        // rfind with position 0 tests that the line starts with this text.
        EXPECT_EQ(capture.atLevel("SEVERE").at(0).rfind("SEVERE securityErrorHandler: ", 0), 0u)
            << capture.atLevel("SEVERE").at(0);
        EXPECT_TRUE(handler->commands.empty());
    }
    // The peer's own certificate is added as the authority, so the second attempt can verify it.
    platform::net::TlsClientContext::shared().add_certificate_authority(
        boost::asio::buffer(certificate.certificatePem));
    makeTransport(url);
    transport->start();
    transport->sendMessage(general());
    ASSERT_TRUE(runUntil(context(), [&] { return handler->commands.size() == 1; }));
    EXPECT_EQ(handler->commands[0], "<Secure/>");
}

TEST_F(HttpTransportServiceTest, SessionIdsAreNotWrittenToTheLog) {
    // Created before the session exists, so that what is logged about the first answer is captured
    // too.
    LogCapture capture(LOGGER);
    establishSession();
    transport->connectionInitialized();
    transport->sendMessage(general());
    // Requests 1 and 2 are messages, 3 is the poll sent with the OK answer, and 4 is the
    // disconnect. The log is searched after all of these have passed through.
    reply(1, answer("SRV_STOPPING:guid-1:session-1:false"));
    transport->sendMessage(general());
    reply(2, answer("OK:guid-1:session-1:false"));
    EXPECT_EQ(request(3).target(), "/game?action=pushPoll");
    transport->close();
    EXPECT_EQ(request(4).target(), "/game?action=disconnect");
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find("session-1"), std::string::npos) << line;
    }
}

TEST_F(HttpTransportServiceTest, ALostSessionIsReportedAndTheServerIsAskedToEndIt) {
    for (const std::string code : {"NO_SESSION", "BAD_SESSION"}) {
        held.clear();
        log.clear();
        establishSession();
        // Index of this round's first message. Round one uses requests 0 to 2, so in round two
        // first is 3 and held grows to four entries, which puts the next message at index 4, first
        // + 1.
        const std::size_t first = peer.requests().size() - 1;
        held.resize(first + 1);
        transport->connectionInitialized();
        transport->sendMessage(general());
        reply(first + 1, answer(code + ":guid-1:session-1:false"));
        ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnection"); })) << code;
        EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler",
                                "transportError", "onDisconnectedEvent", "onDisconnection"}))
            << code;
        EXPECT_EQ(request(first + 2).target(), "/game?action=disconnect") << code;
        // The loss is already reported, but the transport is not closed while its disconnect
        // request is unanswered.
        EXPECT_FALSE(transport->isClosed()) << code;
    }
}

TEST_F(HttpTransportServiceTest, AnAnswerToAMessageWithoutALineBreakChangesNothing) {
    establishSession();
    transport->sendMessage(general());
    // Without a line break there is no answer line, so the ids and the flag in this text must not
    // be taken over.
    reply(1, "OK:other:other:true");
    settle();
    EXPECT_EQ(transport->_sessionId, "session-1");
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler"}));
    EXPECT_FALSE(transport->isClosed());
}

// One loss, one report: whatever the requests still open when the session was lost bring back
// later (an answer with a body, a lost session, a failure) is not read, and the disconnect
// request's answer, whatever its code, ends the close quietly.
TEST_F(HttpTransportServiceTest, WhatArrivesAfterALossIsIgnoredAndTheLossIsReportedOnce) {
    startTransport();
    transport->connectionInitialized();
    transport->sendMessage(general());
    reply(0, answer("OK:guid-1:session-1:false"));
    EXPECT_EQ(request(1).target(), "/game?action=pushPoll");
    for (int i = 0; i < 3; ++i) {
        transport->sendMessage(general());
    }
    // Waits until all three messages have reached the peer. Requests 1 to 4 are then truly open
    // when answer 2 reports the lost session, and the disconnect becomes number 5.
    request(4);
    reply(2, answer("NO_SESSION:guid-1:session-1:false"));
    ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnection"); }));
    EXPECT_EQ(request(5).target(), "/game?action=disconnect");

    // The three kinds of late result: new ids with a body, a failed request, and a second lost
    // session on the poll. None may change the ids, dispatch, or report again.
    reply(3, answer("OK:guid-2:session-2:false", generalBody("<Late/>")));
    held.at(4)({500, "broken"});
    reply(1, answer("NO_SESSION:guid-1:session-1:false"));
    settle();
    // The late answers must not end the close either; only the answer to request 5 does.
    EXPECT_FALSE(transport->isClosed());
    reply(5, answer("NO_SESSION"));
    ASSERT_TRUE(runUntil(context(), [&] { return transport->isClosed(); }));
    settle();
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler",
                            "onSendMessage handler", "onSendMessage handler", "transportError",
                            "onDisconnectedEvent", "onDisconnection"}));
    EXPECT_TRUE(handler->commands.empty());
    // One message, one poll, three messages and one disconnect; no new poll was started after the
    // loss.
    EXPECT_EQ(peer.requests().size(), 6u);
}

// Two requests that fail together are one broken link: one reconnect, one retry counted.
TEST_F(HttpTransportServiceTest, RequestsThatFailTogetherAreOneLossAndOneReconnect) {
    // With a single retry, counting the two failures separately would use it up and close the
    // transport instead of reconnecting.
    VariableHolder::getInstance().connectionRetryCount(1);
    startTransport();
    transport->sendMessage(general());
    transport->sendMessage(general());
    // Both requests must be open before either fails, otherwise they would not belong to the same
    // loss.
    request(1);
    held.at(0)({500, "broken"});
    held.at(1)({500, "broken"});
    ASSERT_TRUE(runUntil(context(), [&] { return saw("onDisconnectedEvent"); }));
    settle();
    testScheduler().advance(2000);
    EXPECT_EQ(log, (StepLog{"onConnection", "onSendMessage handler", "onSendMessage handler",
                            "onDisconnectedEvent", "onConnection"}));
    EXPECT_FALSE(transport->isClosed());
}
