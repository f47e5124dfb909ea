#pragma once

#include "devserver/CommandLog.h"
#include "devserver/net/HttpTypes.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver::net {

// One HTTP client connection: reads a request, lets the first handler that serves its address
// answer (possibly later, for a long poll), then reads the next.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    static constexpr std::size_t BODY_LIMIT = 16 * 1024 * 1024;

    HttpConnection(boost::asio::ip::tcp::socket socket, const std::vector<HttpHandler*>& handlers,
                   CommandLog& log);
    void start();
    void close();

private:
    void read();
    void dispatch();
    // Answers a request that cannot be read with 400, then closes.
    void refuse();
    void write(std::optional<HttpResponse> response);

    boost::beast::tcp_stream _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    std::vector<HttpHandler*> _handlers;
    CommandLog& _log;
    std::shared_ptr<HttpResponse> _response;
};

} // namespace devserver::net
