#include "platform/net/TcpSocket.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/net/BigEndian.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/Utf8.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>

namespace platform::net {

namespace asio = boost::asio;
using asio::ip::tcp;

// The asio side of one connection. Its coroutines hold it; `owner` is cleared when the socket
// closes or goes away, so they stop touching it.
struct TcpSocket::Connection {
    explicit Connection(asio::io_context& context) : socket(context), resolver(context) {}

    tcp::socket socket;
    tcp::resolver resolver;
    TcpSocket* owner = nullptr;
    std::vector<std::uint8_t> pending;
    bool writing = false;
};

namespace {

bool refusedBySystem(const boost::system::error_code& error) {
    return error == asio::error::access_denied || error == asio::error::no_permission;
}

} // namespace

TcpSocket::TcpSocket() : TcpSocket(loop::CurrentScheduler::get()) {}

TcpSocket::TcpSocket(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, int port) {
    close();
    _input.clear();
    _output.clear();
    _connection = std::make_shared<Connection>(_scheduler.context());
    _connection->owner = this;
    asio::co_spawn(_scheduler.context(), run(_connection, host, port), asio::detached);
}

void TcpSocket::close() {
    _connected = false;
    if (!_connection) {
        return;
    }
    _connection->owner = nullptr;
    boost::system::error_code ignored;
    _connection->resolver.cancel();
    _connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
    _connection->socket.close(ignored);
    _connection.reset();
}

asio::awaitable<void> TcpSocket::run(std::shared_ptr<Connection> connection, std::string host, int port) {
    boost::system::error_code error;
    auto token = asio::redirect_error(asio::use_awaitable, error);
    if (port < 1 || port > 65535) {
        error = asio::error::invalid_argument;
    }
    tcp::resolver::results_type endpoints;
    if (!error) {
        endpoints = co_await connection->resolver.async_resolve(host, std::to_string(port), token);
    }
    if (!error) {
        co_await asio::async_connect(connection->socket, endpoints, token);
    }
    if (connection->owner == nullptr) {
        co_return;
    }
    if (error) {
        connection->owner->ended(true, host + ":" + std::to_string(port) + ": " + error.message(),
                                 refusedBySystem(error));
        co_return;
    }
    connection->owner->_connected = true;
    connection->owner->dispatchEvent(std::make_shared<events::Event>(CONNECT));

    std::array<std::uint8_t, 64 * 1024> buffer;
    while (connection->owner != nullptr) {
        std::size_t count = co_await connection->socket.async_read_some(asio::buffer(buffer), token);
        if (connection->owner == nullptr) {
            co_return;
        }
        if (count > 0) {
            connection->owner->arrived(buffer.data(), count);
        }
        if (error && connection->owner != nullptr) {
            bool closedByPeer = error == asio::error::eof || error == asio::error::connection_reset;
            connection->owner->ended(!closedByPeer, error.message(), false);
        }
    }
}

asio::awaitable<void> TcpSocket::drain(std::shared_ptr<Connection> connection) {
    boost::system::error_code error;
    while (!connection->pending.empty() && !error) {
        std::vector<std::uint8_t> chunk;
        chunk.swap(connection->pending);
        co_await asio::async_write(connection->socket, asio::buffer(chunk),
                                   asio::redirect_error(asio::use_awaitable, error));
    }
    connection->writing = false;
    if (error && connection->owner != nullptr) {
        connection->owner->ended(true, "write failed: " + error.message(), false);
    }
}

void TcpSocket::arrived(const std::uint8_t* bytes, std::size_t count) {
    _input.insert(_input.end(), bytes, bytes + count);
    dispatchEvent(std::make_shared<ProgressEvent>(ProgressEvent::SOCKET_DATA, count, _input.size()));
}

void TcpSocket::ended(bool error, const std::string& message, bool refused) {
    // Closing first: a listener may connect again or destroy the socket.
    close();
    if (!error) {
        dispatchEvent(std::make_shared<events::Event>(CLOSE));
    } else {
        dispatchEvent(std::make_shared<ErrorEvent>(
            refused ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR, message));
    }
}

std::vector<std::uint8_t> TcpSocket::readBytes(std::size_t count) {
    count = std::min(count, _input.size());
    std::vector<std::uint8_t> bytes(_input.begin(), _input.begin() + static_cast<std::ptrdiff_t>(count));
    _input.erase(_input.begin(), _input.begin() + static_cast<std::ptrdiff_t>(count));
    return bytes;
}

std::optional<std::int32_t> TcpSocket::readInt() {
    if (_input.size() < 4) {
        return std::nullopt;
    }
    return BigEndian::readInt32(readBytes(4).data());
}

std::string TcpSocket::readUTFBytes(std::size_t count) {
    return Utf8::decode(readBytes(count));
}

void TcpSocket::writeBytes(const std::vector<std::uint8_t>& bytes) {
    _output.insert(_output.end(), bytes.begin(), bytes.end());
}

void TcpSocket::writeInt(std::int32_t value) {
    BigEndian::appendInt32(_output, value);
}

void TcpSocket::writeUTFBytes(const std::string& text) {
    _output.insert(_output.end(), text.begin(), text.end());
}

bool TcpSocket::flush() {
    if (!_connected || !_connection) {
        return false;
    }
    _connection->pending.insert(_connection->pending.end(), _output.begin(), _output.end());
    _output.clear();
    if (!_connection->writing) {
        _connection->writing = true;
        asio::co_spawn(_scheduler.context(), drain(_connection), asio::detached);
    }
    return true;
}

} // namespace platform::net
