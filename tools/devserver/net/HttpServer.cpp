/*
 * Listens on the IPv4 loopback address and turns each accepted socket into an HttpConnection with
 * the shared handlers. accept() arms itself again after each connection until stop() closes the
 * acceptor. Connections keep themselves alive; _open holds weak pointers, just so that stop() can
 * close those still there.
 */
#include "devserver/net/HttpServer.h"

#include <boost/asio/ip/address_v4.hpp>

namespace devserver::net {

namespace asio = boost::asio;
using asio::ip::tcp;

HttpServer::HttpServer(asio::io_context& io, CommandLog& log, std::vector<HttpHandler*> handlers)
    : _log(log), _handlers(std::move(handlers)), _acceptor(io) {}

void HttpServer::start(std::uint16_t port) {
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    // Asked from the socket because port 0 lets the system choose a free one.
    _port = _acceptor.local_endpoint().port();
    accept();
}

void HttpServer::stop() {
    boost::system::error_code ignored;
    _acceptor.close(ignored);
    for (auto& weak : _open) {
        if (auto connection = weak.lock()) {
            connection->close();
        }
    }
    _open.clear();
}

void HttpServer::accept() {
    _acceptor.async_accept([this](auto error, tcp::socket socket) {
        // Closing the acceptor completes the pending accept with an error, which ends the loop.
        if (error) {
            return;
        }
        auto connection = std::make_shared<HttpConnection>(std::move(socket), _handlers, _log);
        std::erase_if(_open, [](const auto& weak) { return weak.expired(); });
        _open.push_back(connection);
        connection->start();
        accept();
    });
}

} // namespace devserver::net
