/*
 * Accepts clients on the loopback address and gives each a SocketConnection that works on the same
 * state and log. accept() arms itself again after each client. The pending handler holds a bare
 * this, so the server must outlive it.
 */
#include "devserver/net/SocketServer.h"

#include <boost/asio/ip/address_v4.hpp>

namespace devserver::net {

namespace asio = boost::asio;
using asio::ip::tcp;

SocketServer::SocketServer(asio::io_context& io, game::ServerState& state, CommandLog& log,
                           FaultSwitches faults)
    : _state(state), _log(log), _faults(faults), _acceptor(io) {}

void SocketServer::start(std::uint16_t port) {
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    // Port 0 lets the system choose, so the real number is known only after bind().
    _port = _acceptor.local_endpoint().port();
    if (_faults.refuseSocket) {
        _log.notice("socket port " + std::to_string(_port) + " refuses connections");
        return;
    }
    _acceptor.listen();
    accept();
}

void SocketServer::stop() {
    boost::system::error_code ignored;
    _acceptor.close(ignored);
    for (auto& weak : _open) {
        if (auto connection = weak.lock()) {
            connection->endSession();
        }
    }
    _open.clear();
}

void SocketServer::accept() {
    _acceptor.async_accept([this](auto error, tcp::socket socket) {
        // stop() closes the acceptor, which completes the pending accept with an error and ends
        // the loop here.
        if (error) {
            return;
        }
        auto connection = std::make_shared<SocketConnection>(std::move(socket), _state, _log, _faults,
                                                             "socket#" + std::to_string(++_connections));
        // Entries of finished connections go before a new one is added, which keeps the list from
        // growing with each client.
        std::erase_if(_open, [](const auto& weak) { return weak.expired(); });
        _open.push_back(connection);
        connection->start();
        accept();
    });
}

} // namespace devserver::net
