/*
 * Listens on a loopback port, keeps each accepted socket and spawns a reader that only counts
 * bytes. The coroutines run on the caller's context, and the accept loop and readers share
 * ownership of State, so they can wind down after the peer is destroyed. Closing the acceptor and
 * the sockets makes their pending operations fail, which ends them.
 */
#include <utility>

#include "platform/net/SilentPeerSupport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <vector>

namespace platform::net::test {

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;

struct SilentPeer::State {
    explicit State(asio::io_context& context)
        : acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

    static asio::awaitable<void> accept(std::shared_ptr<State> self) {
        for (;;) {
            auto socket = std::make_shared<tcp::socket>(co_await self->acceptor.async_accept(use_awaitable));
            // Sockets are not removed when a client leaves, so connections() counts those accepted
            // so far, not those still open.
            self->sockets.push_back(socket);
            asio::co_spawn(self->acceptor.get_executor(), receive(self, socket), asio::detached);
        }
    }

    static asio::awaitable<void> receive(std::shared_ptr<State> self, std::shared_ptr<tcp::socket> socket) {
        std::array<char, 1024> chunk{};
        for (;;) {
            // The end of the stream or a closed socket makes the read throw; that is how this loop
            // ends.
            self->received += co_await socket->async_read_some(asio::buffer(chunk), use_awaitable);
        }
    }

    // The text is taken by value because the buffer merely refers to it: the copy in the coroutine
    // frame lasts until the write completes, whatever the caller does with its own string.
    static asio::awaitable<void> write(std::shared_ptr<tcp::socket> socket, std::string text) {
        co_await asio::async_write(*socket, asio::buffer(text), use_awaitable);
    }

    tcp::acceptor acceptor;
    std::vector<std::shared_ptr<tcp::socket>> sockets;
    std::size_t received = 0;
};

SilentPeer::SilentPeer(asio::io_context& context) : _state(std::make_shared<State>(context)) {
    asio::co_spawn(context, State::accept(_state), asio::detached);
}

SilentPeer::~SilentPeer() {
    boost::system::error_code ignored;
    _state->acceptor.close(ignored);
    for (const auto& socket : _state->sockets) {
        socket->close(ignored);
    }
}

std::string SilentPeer::url(const std::string& path, const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(_state->acceptor.local_endpoint().port()) + path;
}

std::size_t SilentPeer::connections() const {
    return _state->sockets.size();
}

std::size_t SilentPeer::bytesReceived() const {
    return _state->received;
}

void SilentPeer::send(const std::string& text) {
    for (const auto& socket : _state->sockets) {
        asio::co_spawn(socket->get_executor(), State::write(socket, text), asio::detached);
    }
}

} // namespace platform::net::test
