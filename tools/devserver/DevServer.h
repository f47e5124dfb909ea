#pragma once

#include "devserver/CommandLog.h"
#include "devserver/ServerOptions.h"
#include "devserver/game/ServerState.h"
#include "devserver/net/HttpGameEndpoint.h"
#include "devserver/net/HttpServer.h"
#include "devserver/net/SocketServer.h"
#include "devserver/web/ContentFiles.h"
#include "devserver/web/LobbyWebService.h"
#include "devserver/web/PageViewSink.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <ostream>

namespace devserver {

// The whole local server on one run loop: the game server's socket port and one HTTP port with
// the game endpoint, the lobby web service, the page-view sink and the content files.
class DevServer {
public:
    // Throws game::AccountStoreError when the accounts file cannot be read.
    DevServer(boost::asio::io_context& io, const ServerOptions& options, std::ostream& log);

    // Binds both ports on 127.0.0.1; throws boost::system::system_error when a port is taken.
    void start();
    void stop();

    std::uint16_t socketPort() const { return _sockets.port(); }
    std::uint16_t httpPort() const { return _http.port(); }
    const web::PageViewSink& pageViews() const { return _pageViews; }

private:
    ServerOptions _options;
    CommandLog _log;
    game::ServerState _state;
    net::SocketServer _sockets;
    net::HttpGameEndpoint _gameEndpoint;
    web::LobbyWebService _lobby;
    web::PageViewSink _pageViews;
    web::ContentFiles _content;
    net::HttpServer _http;
};

} // namespace devserver
