/*
 * Plays the server end of a socket connection on the io_context that the test runs. One detached
 * coroutine accepts connections and starts a reading coroutine for each; they share the State by
 * shared_ptr, so it can outlive the LoopbackPeer. Bytes and connection counts change only while
 * the context runs, which runUntil and runIdle see to. No lock guards the State, so the context
 * and the peer belong on one thread.
 */
#include "comm/client/transport/socket/LoopbackPeerSupport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>

namespace client::testing {

namespace asio = boost::asio;
using asio::ip::tcp;

struct LoopbackPeer::State {
    // Port 0 lets the system pick a free port, which port() reads back.
    explicit State(asio::io_context& context)
        : acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

    tcp::acceptor acceptor;
    // The latest connection, or empty before the first one and after closeConnection. A read loop
    // compares its own socket with this to learn whether it is still current.
    std::shared_ptr<tcp::socket> socket;
    std::vector<std::uint8_t> received;
    std::size_t connections = 0;
    bool clientClosed = false;
};

namespace {

std::int32_t readInt32(const std::uint8_t* bytes) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
        static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]));
}

asio::awaitable<void> readLoop(std::shared_ptr<LoopbackPeer::State> state,
                               std::shared_ptr<tcp::socket> socket);

asio::awaitable<void> acceptLoop(std::shared_ptr<LoopbackPeer::State> state) {
    while (state->acceptor.is_open()) {
        boost::system::error_code error;
        auto socket = std::make_shared<tcp::socket>(state->acceptor.get_executor());
        co_await state->acceptor.async_accept(*socket, asio::redirect_error(asio::use_awaitable, error));
        // Closing the acceptor in the destructor ends the wait with an error, which finishes this
        // loop and releases its share of the state.
        if (error) {
            co_return;
        }
        state->socket = socket;
        // Bytes of an earlier connection must go, as frames() parses from the start of the buffer
        // and expects a header there.
        state->received.clear();
        state->clientClosed = false;
        ++state->connections;
        asio::co_spawn(state->acceptor.get_executor(), readLoop(state, socket), asio::detached);
    }
}

asio::awaitable<void> readLoop(std::shared_ptr<LoopbackPeer::State> state,
                               std::shared_ptr<tcp::socket> socket) {
    std::array<std::uint8_t, 64 * 1024> buffer;
    while (true) {
        boost::system::error_code error;
        const std::size_t count = co_await socket->async_read_some(
            asio::buffer(buffer), asio::redirect_error(asio::use_awaitable, error));
        // A loop whose socket was replaced or dropped must not touch the state. A close by the
        // peer itself therefore does not set clientClosed.
        if (state->socket != socket) {
            co_return;
        }
        state->received.insert(state->received.end(), buffer.begin(),
                               buffer.begin() + static_cast<std::ptrdiff_t>(count));
        if (error) {
            state->clientClosed = true;
            co_return;
        }
    }
}

} // namespace

// The acceptor listens as soon as the State exists, so a client may connect before the accept loop
// first runs.
LoopbackPeer::LoopbackPeer(asio::io_context& context) : _state(std::make_shared<State>(context)) {
    asio::co_spawn(context, acceptLoop(_state), asio::detached);
}

LoopbackPeer::~LoopbackPeer() {
    boost::system::error_code ignored;
    _state->acceptor.close(ignored);
    closeConnection();
}

int LoopbackPeer::port() const {
    return _state->acceptor.local_endpoint().port();
}

std::size_t LoopbackPeer::connections() const {
    return _state->connections;
}

std::vector<LoopbackPeer::Frame> LoopbackPeer::frames() const {
    std::vector<Frame> frames;
    const auto& bytes = _state->received;
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        const auto length = static_cast<std::size_t>(readInt32(&bytes[at]));
        // An incomplete last frame is left out. A negative length turns into a huge size_t and
        // ends the loop here too. With 20 bytes and a first length of 5, one frame takes 13 and
        // the remaining 7 are too few for a header.
        if (bytes.size() - at - 8 < length) {
            break;
        }
        const char* payload = reinterpret_cast<const char*>(&bytes[at + 8]);
        frames.push_back({readInt32(&bytes[at + 4]), std::string(payload, length)});
        at += 8 + length;
    }
    return frames;
}

bool LoopbackPeer::clientClosed() const {
    return _state->clientClosed;
}

void LoopbackPeer::send(const std::vector<std::uint8_t>& bytes) {
    // Needs an open connection, as the socket is empty before the first accept. The write blocks
    // and throws on failure.
    asio::write(*_state->socket, asio::buffer(bytes));
}

void LoopbackPeer::sendFrame(const std::string& payload, std::int32_t flags) {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t value : {static_cast<std::int32_t>(payload.size()), flags}) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    send(bytes);
}

void LoopbackPeer::closeConnection() {
    if (_state->socket) {
        boost::system::error_code ignored;
        _state->socket->shutdown(tcp::socket::shutdown_both, ignored);
        _state->socket->close(ignored);
        // Marks the read loop as outdated and makes a repeated call, such as the destructor's, do
        // nothing.
        _state->socket.reset();
    }
}

bool runUntil(asio::io_context& context, const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        // A context that ran out of work stays stopped, and running it would return at once until
        // it is restarted.
        if (context.stopped()) {
            context.restart();
        }
        context.run_one_for(std::chrono::milliseconds(20));
    }
    return true;
}

void runIdle(asio::io_context& context) {
    // Only three empty polls in a row end the loop: rounds that run 2, 0, 1, 0, 0 and 0 handlers
    // make six. poll does not wait, so timers that are not yet due stay pending.
    for (int quietRounds = 0; quietRounds < 3;) {
        if (context.stopped()) {
            context.restart();
        }
        quietRounds = context.poll() == 0 ? quietRounds + 1 : 0;
    }
}

} // namespace client::testing
