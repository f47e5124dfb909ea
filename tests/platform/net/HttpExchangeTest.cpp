/*
 * Sends HTTP requests over loopback sockets to small in-process peers and checks how each one
 * ends. The scheduler under test also owns the io_context, so sockets make progress while runUntil
 * runs that context, whereas time-outs move only when a test advances the clock. Each request
 * writes its result into a numbered slot, and a test waits for that slot to fill before reading
 * it. The cases cover success, parallel requests, cancellation, refused input, failures of
 * connection, TLS and status, and the different time limits.
 */
#include "platform/net/HttpExchange.h"

#include "platform/loop/ManualScheduler.h"
#include "platform/net/HttpPeerSupport.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/SilentPeerSupport.h"

#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform::net;
using platform::net::test::HttpPeer;
using platform::net::test::runUntil;
using platform::net::test::SilentPeer;

namespace {

// The context is a reference into the scheduler, so the scheduler has to be declared before it.
class HttpExchangeTest : public ::testing::Test {
protected:
    // Starts a request that records its outcome in results[slot].
    std::shared_ptr<HttpExchange> send(UrlRequest request, std::size_t slot = 0) {
        // The list only grows here, so sending to a later slot leaves earlier results alone.
        results.resize(std::max(results.size(), slot + 1));
        HttpExchange::Handlers handlers;
        handlers.opened = [this] { events.push_back("open"); };
        handlers.status = [this](int status) { events.push_back("status " + std::to_string(status)); };
        // The slot number is captured instead of a reference to the element, because a later
        // resize may move the elements.
        handlers.finished = [this, slot](const TransferResult& result) { results[slot] = result; };
        // Many tests drop the returned pointer and still expect a result, so an exchange must not
        // depend on its caller to keep it alive.
        return HttpExchange::start(scheduler, std::move(request), std::move(handlers));
    }

    // A slot that does not exist yet counts as unfinished, so this can be polled at any time.
    bool finished(std::size_t slot = 0) const { return slot < results.size() && results[slot].has_value(); }

    platform::loop::ManualScheduler scheduler;
    boost::asio::io_context& context = scheduler.context();
    std::vector<std::optional<TransferResult>> results;
    std::vector<std::string> events;
};

} // namespace

TEST_F(HttpExchangeTest, PostsBodyWithHeadersAndContentTypeAndReadsTheAnswer) {
    HttpPeer peer(context, [](const HttpPeer::Request& request, HttpPeer::Reply reply) {
        reply({200, "answer to " + request.body()});
    });
    UrlRequest request(peer.url("/QxRgs/GameApi/Service?action=request"));
    request.method = "POST";
    request.contentType = "text/xml; charset=utf-8";
    request.headers = {{"QX-Client-Guid", "abc"}, {"QX-Session-Id", "42"}};
    request.data = "<Message/>";
    send(request);
    ASSERT_TRUE(runUntil(context, [&] { return finished(); }));

    EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::Success);
    EXPECT_EQ(results[0]->data, "answer to <Message/>");
    // The connection is reported before the status, and each of them once.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "status 200"}));
    ASSERT_EQ(peer.requests().size(), 1u);
    const auto& seen = peer.requests()[0];
    EXPECT_EQ(seen.method_string(), "POST");
    EXPECT_EQ(seen.target(), "/QxRgs/GameApi/Service?action=request");
    EXPECT_EQ(seen["QX-Client-Guid"], "abc");
    EXPECT_EQ(seen["QX-Session-Id"], "42");
    EXPECT_EQ(seen["Content-Type"], "text/xml; charset=utf-8");
    // The port belongs in the Host header because it is not the default one for http.
    EXPECT_EQ(seen["Host"], "127.0.0.1:" + std::to_string(peer.port()));
}

TEST_F(HttpExchangeTest, SeveralRequestsInFlightEachGetTheirOwnAnswer) {
    std::vector<HttpPeer::Reply> held;
    // Keeping the reply functions leaves all three requests open at once, so none can be answered
    // before the others have arrived.
    HttpPeer peer(context, [&](const HttpPeer::Request&, HttpPeer::Reply reply) { held.push_back(reply); });
    for (std::size_t i = 0; i < 3; ++i) {
        send(UrlRequest(peer.url("/" + std::to_string(i))), i);
    }
    ASSERT_TRUE(runUntil(context, [&] { return held.size() == 3; }));
    // Answer in reverse order of arrival, each with the path it was asked for.
    for (std::size_t i = 3; i-- > 0;) {
        // The peer records a request immediately before it calls the handler, so held[i] and
        // requests()[i] belong together even if the requests arrive in another order than they
        // were sent.
        held[i]({200, std::string(peer.requests()[i].target())});
    }
    ASSERT_TRUE(runUntil(context, [&] { return finished(0) && finished(1) && finished(2); }));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i]->data, "/" + std::to_string(i));
    }
}

TEST_F(HttpExchangeTest, CancelledRequestReportsNothing) {
    std::vector<HttpPeer::Reply> held;
    HttpPeer peer(context, [&](const HttpPeer::Request&, HttpPeer::Reply reply) { held.push_back(reply); });
    auto exchange = send(UrlRequest(peer.url("/held")));
    ASSERT_TRUE(runUntil(context, [&] { return held.size() == 1; }));
    exchange->cancel();
    held[0]({200, "too late"});
    // The second request gives a late result of the first one time to show up. Once slot 1 is
    // filled, an empty slot 0 means that the cancelled exchange stayed silent.
    send(UrlRequest(peer.url("/next")), 1);
    ASSERT_TRUE(runUntil(context, [&] { return held.size() == 2; }));
    held[1]({200, "next"});
    ASSERT_TRUE(runUntil(context, [&] { return finished(1); }));
    EXPECT_FALSE(finished(0));
}

TEST_F(HttpExchangeTest, FailuresEndAsIoErrors) {
    struct Case {
        const char* name;
        HttpPeer::Response response;
        int status;
    };
    // A status outside success is an error even with a complete body. In the last case 4000 bytes
    // are announced and 2000 arrive: the status 200 is still reported, but the partial body is not
    // handed out.
    const std::vector<Case> cases = {
        {"not found", {404, "missing"}, 404},
        {"server error", {500, "oops"}, 500},
        {"peer closes mid-body", {200, std::string(4000, 'x'), "text/plain", true}, 200},
    };
    for (const auto& c : cases) {
        HttpPeer peer(context, [&](const HttpPeer::Request&, HttpPeer::Reply reply) { reply(c.response); });
        // Without this the result of the previous case would satisfy the wait at once.
        results.clear();
        send(UrlRequest(peer.url("/")));
        ASSERT_TRUE(runUntil(context, [&] { return finished(); })) << c.name;
        EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::IoError) << c.name;
        EXPECT_EQ(results[0]->httpStatus, c.status) << c.name;
        EXPECT_TRUE(results[0]->data.empty()) << c.name;
    }
}

TEST_F(HttpExchangeTest, RefusedConnectionIsAnIoError) {
    unsigned short port = 0;
    {
        // Port 0 lets the system choose a free port. Leaving the block closes the acceptor, so the
        // request goes to a port on which nobody listens any more.
        boost::asio::ip::tcp::acceptor closed(context, {boost::asio::ip::address_v4::loopback(), 0});
        port = closed.local_endpoint().port();
    }
    send(UrlRequest("http://127.0.0.1:" + std::to_string(port) + "/"));
    ASSERT_TRUE(runUntil(context, [&] { return finished(); }));
    EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::IoError);
}

TEST_F(HttpExchangeTest, HeaderThatWouldInjectLinesIsRefusedBeforeSending) {
    HttpPeer peer(context, [](const HttpPeer::Request&, HttpPeer::Reply reply) { reply({200, "ok"}); });
    // The first value would turn into two header lines, and the next two names are not valid
    // header names. The last string needs its explicit length, since construction from a plain
    // literal would end at the NUL byte.
    const std::vector<std::pair<std::string, std::string>> bad = {{"QX-Session-Id", "1\r\nX-Injected: yes"},
                                                                  {"Bad Name", "x"},
                                                                  {"", "x"},
                                                                  {"X-Nul", std::string("a\0b", 3)}};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        UrlRequest request(peer.url("/"));
        request.headers = {bad[i]};
        send(request, i);
    }
    UrlRequest badMethod(peer.url("/"));
    // An unsupported method is refused in the same way. It takes the slot after the four headers,
    // which is why the wait below runs up to and including bad.size().
    badMethod.method = "DELETE";
    send(badMethod, bad.size());
    ASSERT_TRUE(runUntil(context, [&] {
        for (std::size_t i = 0; i <= bad.size(); ++i) {
            if (!finished(i)) {
                return false;
            }
        }
        return true;
    }));
    for (const auto& result : results) {
        EXPECT_EQ(result->outcome, TransferResult::Outcome::IoError) << result->message;
    }
    // The refusals have to happen before anything reaches the peer, not as a consequence of its
    // answer.
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(HttpExchangeTest, TlsToAPeerThatDoesNotSpeakItIsASecurityError) {
    HttpPeer peer(context, [](const HttpPeer::Request&, HttpPeer::Reply reply) { reply({200, "plain"}); });
    // The address is put together by hand because the peer's own url function yields http. The
    // plain server cannot complete a handshake, and that counts as a security error and not as an
    // I/O error.
    send(UrlRequest("https://127.0.0.1:" + std::to_string(peer.port()) + "/"));
    ASSERT_TRUE(runUntil(context, [&] { return finished(); }));
    EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::SecurityError) << results[0]->message;
}

TEST_F(HttpExchangeTest, AnswerThatTakesTooLongTimesOutOnTheSchedulersClock) {
    std::vector<HttpPeer::Reply> held;
    HttpPeer peer(context, [&](const HttpPeer::Request&, HttpPeer::Reply reply) { held.push_back(reply); });
    UrlRequest request(peer.url("/slow"));
    request.timeoutMs = 30000;
    send(request);
    send(UrlRequest(peer.url("/patient")), 1);
    // Both requests must have reached the peer before the clock moves, so that the time-out is
    // tested on an answer that is pending and not on a connection still being made.
    ASSERT_TRUE(runUntil(context, [&] { return held.size() == 2; }));
    // One millisecond before the limit nothing may have ended; the next one brings the clock to
    // 30000 and ends the request.
    scheduler.advance(29999);
    EXPECT_FALSE(finished());
    scheduler.advance(1);
    ASSERT_TRUE(runUntil(context, [&] { return finished(); }));
    EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::IoError);
    EXPECT_NE(results[0]->message.find("timed out"), std::string::npos) << results[0]->message;
    EXPECT_FALSE(finished(1)) << "a request without a time-out waits on";
}

// A peer that takes the connection and then says nothing must not hold the request for ever: the
// step it stalls in ends at its bound, on the scheduler's clock.
TEST_F(HttpExchangeTest, APeerThatAcceptsButNeverAnswersEndsAtTheBoundOfTheStalledStep) {
    struct StallCase {
        const char* scheme;
        double bound;
        const char* reason;
    };
    const std::vector<StallCase> cases = {
        // The TLS handshake is part of making the connection.
        {"https", 10000, "no connection within 10000 ms"},
        {"http", 30000, "no progress for 30000 ms"},
    };
    for (const auto& c : cases) {
        SilentPeer peer(context);
        results.clear();
        UrlRequest request(peer.url("/Init/resources/localization.xsd", c.scheme));
        request.connectTimeoutMs = 10000;
        request.stallTimeoutMs = 30000;
        send(request);
        // Once bytes have arrived the TCP connection stands. With https they belong to the
        // handshake, so the connection limit of 10000 still applies. With http the connection is
        // complete, and the clock may pass 10000 until the stall limit of 30000 is reached.
        ASSERT_TRUE(runUntil(context, [&] { return peer.bytesReceived() > 0; })) << c.scheme;
        scheduler.advance(c.bound - 1);
        EXPECT_FALSE(finished()) << c.scheme;
        scheduler.advance(1);
        ASSERT_TRUE(runUntil(context, [&] { return finished(); })) << c.scheme;
        // A handshake that stalls is an I/O error, unlike one that fails, which ends as a security
        // error.
        EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::IoError) << c.scheme;
        EXPECT_EQ(results[0]->message, c.reason) << c.scheme;
    }
}

TEST_F(HttpExchangeTest, EveryPartOfTheAnswerStartsTheWaitForTheNextOneAgain) {
    SilentPeer peer(context);
    UrlRequest request(peer.url("/slow.txt"));
    request.stallTimeoutMs = 30000;
    std::size_t loaded = 0;
    HttpExchange::Handlers handlers;
    // The first number is the total received so far, so it goes from 3 to 6 and not from 3 to 3.
    handlers.progress = [&](std::size_t bytes, std::size_t) { loaded = bytes; };
    handlers.finished = [this](const TransferResult& result) { results.assign(1, result); };
    const auto exchange = HttpExchange::start(scheduler, request, std::move(handlers));
    ASSERT_TRUE(runUntil(context, [&] { return peer.bytesReceived() > 0; }));

    // Nine bytes are announced but only six are ever sent, so the request can end only through the
    // stall limit.
    peer.send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
    // The clock may move only after the client has read the part; otherwise the wait would not yet
    // have been restarted.
    ASSERT_TRUE(runUntil(context, [&] { return loaded == 3; }));
    scheduler.advance(20000);
    peer.send("def");
    ASSERT_TRUE(runUntil(context, [&] { return loaded == 6; }));
    // The second part arrived at 20000, which puts the limit at 50000. The clock now stands at
    // 49999, well past the 30000 at which a wait counted from the start would have ended.
    scheduler.advance(29999);
    EXPECT_FALSE(finished()) << "the wait counts from the last part, not from the start";
    scheduler.advance(1);
    ASSERT_TRUE(runUntil(context, [&] { return finished(); }));
    EXPECT_EQ(results[0]->outcome, TransferResult::Outcome::IoError);
    EXPECT_EQ(results[0]->message, "no progress for 30000 ms");
}
