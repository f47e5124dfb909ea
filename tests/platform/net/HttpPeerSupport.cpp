/*
 * Runs a small HTTP server as coroutines on the caller's io_context. One coroutine accepts
 * connections and starts another for each, which reads a single request, records it and passes it
 * to the handler together with a reply function. Calling that function, at once or later, starts a
 * last coroutine that writes the answer and closes the connection. Nothing moves unless the
 * context is being run.
 */
#include <utility>

#include "platform/net/HttpPeerSupport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <optional>

namespace platform::net::test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;

struct HttpPeer::State : std::enable_shared_from_this<HttpPeer::State> {
    State(asio::io_context& context, Handler handler)
        : acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)), handler(std::move(handler)) {
    }

    // The coroutine owns a reference to the state while it loops. The loop ends when closing the
    // acceptor makes the pending accept throw, and the detached start discards that exception.
    asio::awaitable<void> accept(std::shared_ptr<State> self) {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
            asio::co_spawn(acceptor.get_executor(),
                           serve(self, std::make_shared<tcp::socket>(std::move(socket))), asio::detached);
        }
    }

    asio::awaitable<void> serve(std::shared_ptr<State> self, std::shared_ptr<tcp::socket> socket) {
        boost::beast::flat_buffer buffer;
        Request request;
        co_await http::async_read(*socket, buffer, request, use_awaitable);
        requests->push_back(request);
        // A reply function kept by a test holds on to the socket but not to the state; once the
        // state is gone, calling it does nothing.
        std::weak_ptr<State> weak = self;
        handler(request, [weak, socket](Response response) {
            if (!weak.expired()) {
                asio::co_spawn(socket->get_executor(), answer(socket, std::move(response)), asio::detached);
            }
        });
    }

    // The text lives in the coroutine, because the write only refers to its memory until it has
    // finished.
    static asio::awaitable<void> answer(std::shared_ptr<tcp::socket> socket, Response response) {
        std::string text = "HTTP/1.1 " + std::to_string(response.status) +
                           " Status\r\nContent-Type: " + response.contentType +
                           "\r\nContent-Length: " + std::to_string(response.body.size()) +
                           "\r\nConnection: close\r\n\r\n";
        // The length above is always that of the whole body, so a cut answer of 4000 bytes
        // announces 4000 and sends 2000.
        text += response.cutShort ? response.body.substr(0, response.body.size() / 2) : response.body;
        co_await asio::async_write(*socket, asio::buffer(text), use_awaitable);
        // The client may have closed already, so errors while closing are ignored instead of
        // thrown.
        boost::system::error_code ignored;
        socket->shutdown(tcp::socket::shutdown_send, ignored);
        socket->close(ignored);
    }

    tcp::acceptor acceptor;
    Handler handler;
    // Shared with the peer object, whose inline accessor could not reach into this type, as the
    // header only declares it.
    std::shared_ptr<std::vector<Request>> requests = std::make_shared<std::vector<Request>>();
};

HttpPeer::HttpPeer(asio::io_context& context, Handler handler)
    : _state(std::make_shared<State>(context, std::move(handler))), _requests(_state->requests) {
    asio::co_spawn(context, _state->accept(_state), asio::detached);
}

HttpPeer::~HttpPeer() {
    // Without this the waiting accept would keep the state alive and the port open.
    boost::system::error_code ignored;
    _state->acceptor.close(ignored);
}

std::string HttpPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

unsigned short HttpPeer::port() const {
    return _state->acceptor.local_endpoint().port();
}

} // namespace platform::net::test
