#pragma once

#include "devserver/CommandLog.h"
#include "devserver/net/HttpConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace devserver::net {

// The HTTP port on 127.0.0.1, shared by the game endpoint, the lobby web service, the page-view
// sink and the content files; each request goes to the first handler that serves its address.
class HttpServer {
public:
    HttpServer(boost::asio::io_context& io, CommandLog& log, std::vector<HttpHandler*> handlers);

    void start(std::uint16_t port);
    void stop();
    std::uint16_t port() const { return _port; }

private:
    void accept();

    CommandLog& _log;
    std::vector<HttpHandler*> _handlers;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    std::vector<std::weak_ptr<HttpConnection>> _open;
};

} // namespace devserver::net
