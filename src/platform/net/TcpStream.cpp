/*
 * Runs one TCP connection as two kinds of coroutine on the scheduler's context. open() starts
 * run(), which resolves, connects and then reads until the stream ends, telling the listener of
 * each step. write() queues bytes and starts drain() unless one is already at work. Both
 * coroutines share the Connection with the stream, and after each wait they check its `open` flag
 * before reporting, so close() silences them without having to wait for them.
 */
#include "platform/net/TcpStream.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <array>

namespace platform::net {

namespace asio = boost::asio;
using asio::ip::tcp;

// The asio side of one connection. Its coroutines hold it; `open` is cleared when the stream
// closes or goes away, so they stop reporting.
struct TcpStream::Connection {
    Connection(asio::io_context& context, Listener listener)
        : socket(context), resolver(context), listener(std::move(listener)) {}

    tcp::socket socket;
    tcp::resolver resolver;
    Listener listener;
    bool open = true;
    std::vector<std::uint8_t> pending;
    bool writing = false;
};

namespace {

bool refusedBySystem(const boost::system::error_code& error) {
    return error == asio::error::access_denied || error == asio::error::no_permission;
}

} // namespace

TcpStream::TcpStream(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

TcpStream::~TcpStream() {
    close();
}

void TcpStream::open(const std::string& host, int port, Listener listener) {
    close();
    // A fresh Connection for each open() keeps coroutines left over from the previous one apart:
    // they still hold the old object, whose `open` is already false.
    _connection = std::make_shared<Connection>(_scheduler.context(), std::move(listener));
    asio::co_spawn(_scheduler.context(), run(_connection, host, port), asio::detached);
}

void TcpStream::write(std::vector<std::uint8_t> bytes) {
    if (!_connection) {
        return;
    }
    _connection->pending.insert(_connection->pending.end(), bytes.begin(), bytes.end());
    // One drain at a time keeps the bytes in order, since two overlapping async_write calls on a
    // socket may interleave. Bytes added meanwhile are picked up by the running drain's loop.
    if (!_connection->writing) {
        _connection->writing = true;
        asio::co_spawn(_scheduler.context(), drain(_connection), asio::detached);
    }
}

void TcpStream::close() {
    if (!_connection) {
        return;
    }
    // Cleared first, because the calls below make the waiting operations finish with an error that
    // must not reach the listener.
    _connection->open = false;
    boost::system::error_code ignored;
    _connection->resolver.cancel();
    _connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
    _connection->socket.close(ignored);
    // Drops only the stream's share; a coroutine still waiting keeps the Connection alive until it
    // returns.
    _connection.reset();
}

asio::awaitable<void> TcpStream::run(std::shared_ptr<Connection> connection, std::string host, int port) {
    boost::system::error_code error;
    // The token refers to `error`, so each awaited call overwrites it instead of throwing.
    auto token = asio::redirect_error(asio::use_awaitable, error);
    if (port < 1 || port > 65535) {
        // Port 0 or 70000 skips look-up and connect and is reported below like any failed
        // connection.
        error = asio::error::invalid_argument;
    }
    tcp::resolver::results_type endpoints;
    if (!error) {
        endpoints = co_await connection->resolver.async_resolve(host, std::to_string(port), token);
    }
    if (!error) {
        co_await asio::async_connect(connection->socket, endpoints, token);
    }
    if (!connection->open) {
        co_return;
    }
    if (error) {
        connection->listener.ended(true, host + ":" + std::to_string(port) + ": " + error.message(),
                                   refusedBySystem(error));
        co_return;
    }
    connection->listener.connected();

    std::array<std::uint8_t, 64 * 1024> buffer;
    while (connection->open) {
        std::size_t count = co_await connection->socket.async_read_some(asio::buffer(buffer), token);
        if (!connection->open) {
            co_return;
        }
        // Bytes are handed over before the error is looked at. `open` is tested again afterwards
        // because arrived() may have closed the stream.
        if (count > 0) {
            connection->listener.arrived(buffer.data(), count);
        }
        if (error && connection->open) {
            // End of stream and a reset both count as the peer closing, so ended() gets false for
            // its error flag.
            bool closedByPeer = error == asio::error::eof || error == asio::error::connection_reset;
            connection->listener.ended(!closedByPeer, error.message(), false);
        }
    }
}

asio::awaitable<void> TcpStream::drain(std::shared_ptr<Connection> connection) {
    boost::system::error_code error;
    while (!connection->pending.empty() && !error) {
        std::vector<std::uint8_t> chunk;
        // The chunk must stay unmoved while it is being sent, whereas `pending` may grow and
        // reallocate during the wait.
        chunk.swap(connection->pending);
        co_await asio::async_write(connection->socket, asio::buffer(chunk),
                                   asio::redirect_error(asio::use_awaitable, error));
    }
    connection->writing = false;
    if (error && connection->open) {
        connection->listener.ended(true, "write failed: " + error.message(), false);
    }
}

} // namespace platform::net
