#pragma once

#include "devserver/CommandLog.h"
#include "devserver/FaultSwitches.h"
#include "devserver/game/ServerState.h"
#include "devserver/net/SocketConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace devserver::net {

// The game server's socket port on 127.0.0.1. Refusing connections keeps the port bound without
// listening, so that a client's connect is refused rather than timing out.
class SocketServer {
public:
    SocketServer(boost::asio::io_context& io, game::ServerState& state, CommandLog& log,
                 FaultSwitches faults);

    // Binds the port (0: any free one) and starts accepting; throws boost::system::system_error.
    void start(std::uint16_t port);
    // Stops accepting and ends every open session.
    void stop();
    std::uint16_t port() const { return _port; }

private:
    void accept();

    game::ServerState& _state;
    CommandLog& _log;
    FaultSwitches _faults;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    int _connections = 0;
    std::vector<std::weak_ptr<SocketConnection>> _open;
};

} // namespace devserver::net
