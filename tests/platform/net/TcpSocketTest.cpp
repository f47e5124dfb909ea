/*
 * Exercises TcpSocket over real loopback connections. The socket and its peer share the io_context
 * of one ManualScheduler, so neither side advances until a test runs that context, mostly through
 * runUntil. A TcpPeer plays the server with a scripted coroutine, while the fixture notes the type
 * of each watched event in the order received. The tests then compare that list, the bytes left to
 * read and what the peer saw.
 */
#include "platform/net/TcpSocket.h"

#include "platform/loop/ManualScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/ProgressEvent.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using net::TcpSocket;
using net::test::runUntil;
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// A loopback peer that runs one script per accepted connection.
class TcpPeer {
public:
    using Script = std::function<asio::awaitable<void>(tcp::socket&)>;

    TcpPeer(asio::io_context& context, Script script)
        : _acceptor(
              std::make_shared<tcp::acceptor>(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0))) {
        asio::co_spawn(context, accept(_acceptor, std::move(script)), asio::detached);
    }
    // The coroutine shares the acceptor, so closing it here ends a wait for a client that never
    // came.
    ~TcpPeer() { _acceptor->close(); }

    int port() const { return _acceptor->local_endpoint().port(); }

private:
    // Takes a single connection. The script is held by value because a coroutine lambda reaches
    // its captures through the closure object, which must therefore live as long as the coroutine
    // it started; this frame keeps both the closure and the socket until the script finishes.
    static asio::awaitable<void> accept(std::shared_ptr<tcp::acceptor> acceptor, Script script) {
        tcp::socket socket = co_await acceptor->async_accept(asio::use_awaitable);
        co_await script(socket);
    }

    std::shared_ptr<tcp::acceptor> _acceptor;
};

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class TcpSocketTest : public ::testing::Test {
protected:
    // The listeners are in place before the test calls connect(), so no event of the connection is
    // missed.
    std::shared_ptr<TcpSocket> watched() {
        auto made = std::make_shared<TcpSocket>(scheduler);
        for (const char* type : {TcpSocket::CONNECT, TcpSocket::CLOSE, net::ProgressEvent::SOCKET_DATA,
                                 net::ErrorEvent::IO_ERROR, net::ErrorEvent::SECURITY_ERROR}) {
            made->addEventListener(type,
                                   [this](const events::EventPtr& event) { seen.push_back(event->type()); });
        }
        return made;
    }

    bool saw(const std::string& type) const {
        return std::find(seen.begin(), seen.end(), type) != seen.end();
    }
    asio::io_context& context() { return scheduler.context(); }

    loop::ManualScheduler scheduler;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(TcpSocketTest, SendsAFrameAndReadsAnAnswerThatArrivesByteByByte) {
    std::vector<std::uint8_t> received;
    // Seven characters but ten bytes in UTF-8, since the accented letter takes two and the euro
    // sign three. A length counted in characters would not match.
    const std::string payload = "h\xC3\xA9llo \xE2\x82\xAC";
    TcpPeer peer(context(), [&](tcp::socket& socket) -> asio::awaitable<void> {
        std::vector<std::uint8_t> header(4);
        co_await asio::async_read(socket, asio::buffer(header), asio::use_awaitable);
        // The length is a four-byte big-endian integer. Its last byte alone suffices here because
        // the payload is 10 bytes long, giving the header 0, 0, 0, 10.
        std::vector<std::uint8_t> body(header[3]);
        co_await asio::async_read(socket, asio::buffer(body), asio::use_awaitable);
        received = header;
        received.insert(received.end(), body.begin(), body.end());
        for (std::uint8_t byte : received) {
            co_await asio::async_write(socket, asio::buffer(&byte, 1), asio::use_awaitable);
        }
        std::vector<std::uint8_t> rest(1);
        boost::system::error_code closed;
        // Waits for the client to go away, which keeps the connection open while the test examines
        // the answer. Returning at once would close the socket and add a close event.
        co_await asio::async_read(socket, asio::buffer(rest),
                                  asio::redirect_error(asio::use_awaitable, closed));
    });
    auto socket = watched();
    socket->connect("127.0.0.1", peer.port());
    // The context has not run since connect(), so the connection cannot be up yet and flush() has
    // to report failure.
    EXPECT_FALSE(socket->flush());
    ASSERT_TRUE(runUntil(context(), [&] { return socket->connected(); }));
    socket->writeInt(static_cast<std::int32_t>(payload.size()));
    socket->writeUTFBytes(payload);
    EXPECT_TRUE(socket->flush());
    // Waits for the total of 4 + 10 = 14 bytes rather than for an event, as the answer may be
    // spread over many events.
    ASSERT_TRUE(runUntil(context(), [&] { return socket->bytesAvailable() == 4 + payload.size(); }));

    std::vector<std::uint8_t> expected = {0, 0, 0, static_cast<std::uint8_t>(payload.size())};
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(received, expected);
    EXPECT_EQ(seen.front(), "connect");
    EXPECT_GT(std::count(seen.begin(), seen.end(), "socketData"), 1) << "the answer came in pieces";
    EXPECT_EQ(socket->readInt(), static_cast<std::int32_t>(payload.size()));
    // Asks for more than is left; the ten remaining bytes are the whole result.
    EXPECT_EQ(socket->readUTFBytes(100), payload);
    EXPECT_EQ(socket->bytesAvailable(), 0u);
}

TEST_F(TcpSocketTest, PeerThatClosesMidMessageLeavesWhatArrivedReadable) {
    TcpPeer peer(context(), [](tcp::socket& socket) -> asio::awaitable<void> {
        // The header announces 10 bytes, but only two follow before the peer closes.
        std::vector<std::uint8_t> partial = {0, 0, 0, 10, 'a', 'b'};
        co_await asio::async_write(socket, asio::buffer(partial), asio::use_awaitable);
        socket.close();
    });
    auto socket = watched();
    socket->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(runUntil(context(), [&] { return saw("close"); }));
    EXPECT_FALSE(socket->connected());
    EXPECT_FALSE(socket->flush());
    // What arrived outlives the connection: of the 6 bytes the integer takes 4, "ab" is left for
    // readAll(), and the last readInt() finds nothing.
    EXPECT_EQ(socket->readInt(), 10);
    EXPECT_EQ(socket->readAll(), bytes("ab"));
    EXPECT_FALSE(socket->readInt().has_value());
}

TEST_F(TcpSocketTest, ReadingMoreThanArrivedTakesWhatThereIs) {
    TcpPeer peer(context(), [](tcp::socket& socket) -> asio::awaitable<void> {
        std::vector<std::uint8_t> three = {1, 2, 3};
        co_await asio::async_write(socket, asio::buffer(three), asio::use_awaitable);
        socket.close();
    });
    auto socket = watched();
    socket->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(runUntil(context(), [&] { return saw("close"); }));
    // An integer needs 4 bytes and 3 are there. The read must fail without consuming them, or the
    // readBytes() below would come back short.
    EXPECT_FALSE(socket->readInt().has_value());
    EXPECT_EQ(socket->bytesAvailable(), 3u) << "a short read takes nothing";
    EXPECT_EQ(socket->readBytes(10), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(TcpSocketTest, FailedConnectionsAreIoErrors) {
    int closedPort = 0;
    {
        // Binding to port 0 yields a port that was free a moment ago; the acceptor is gone at the
        // end of the block, so nobody listens there and the connection is refused.
        tcp::acceptor closed(context(), {asio::ip::address_v4::loopback(), 0});
        closedPort = closed.local_endpoint().port();
    }
    // Besides the refused port, 0 cannot be connected to and 70000 exceeds the 65535 limit. Both
    // must surface as the same event, not as an exception.
    for (int port : {closedPort, 0, 70000}) {
        // The three sockets report into the same list, so each round starts with an empty one.
        seen.clear();
        auto socket = watched();
        socket->connect("127.0.0.1", port);
        ASSERT_TRUE(runUntil(context(), [&] { return !seen.empty(); })) << port;
        EXPECT_EQ(seen, (std::vector<std::string>{"ioError"})) << port;
        EXPECT_FALSE(socket->connected());
    }
}

TEST_F(TcpSocketTest, OwnCloseSendsNoEventAndThePeerSeesTheEnd) {
    bool peerSawEnd = false;
    TcpPeer peer(context(), [&](tcp::socket& socket) -> asio::awaitable<void> {
        std::vector<std::uint8_t> byte(1);
        boost::system::error_code error;
        co_await asio::async_read(socket, asio::buffer(byte),
                                  asio::redirect_error(asio::use_awaitable, error));
        // An orderly close reads as end of file; a reset connection would give another error and
        // leave the flag false.
        peerSawEnd = error == asio::error::eof;
    });
    auto socket = watched();
    socket->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(runUntil(context(), [&] { return socket->connected(); }));
    socket->close();
    // The context keeps running after the close, so a close event sent by mistake would have the
    // chance to show up in the list compared below.
    ASSERT_TRUE(runUntil(context(), [&] { return peerSawEnd; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"connect"}));
}

TEST_F(TcpSocketTest, ListenerMayDestroyTheSocketWhenDataArrives) {
    TcpPeer peer(context(), [](tcp::socket& socket) -> asio::awaitable<void> {
        std::vector<std::uint8_t> data = {1, 2, 3, 4};
        co_await asio::async_write(socket, asio::buffer(data), asio::use_awaitable);
        // Waiting for a byte keeps the peer's side open, so the peer's own closing cannot be what
        // ends the connection.
        std::vector<std::uint8_t> byte(1);
        boost::system::error_code error;
        co_await asio::async_read(socket, asio::buffer(byte),
                                  asio::redirect_error(asio::use_awaitable, error));
    });
    auto socket = watched();
    socket->addEventListener(net::ProgressEvent::SOCKET_DATA,
                             [&](const events::EventPtr&) { socket.reset(); });
    socket->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(runUntil(context(), [&] { return socket == nullptr; }));
    // Lets work left over from the destroyed socket run; none of it may add a further event.
    scheduler.runDue();
    EXPECT_EQ(seen, (std::vector<std::string>{"connect", "socketData"}));
}
