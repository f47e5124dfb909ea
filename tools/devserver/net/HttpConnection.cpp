/*
 * Carries one HTTP connection through a cycle of read, dispatch and write. The next read starts
 * only after the response is written, so requests are served one at a time and in order. Each
 * pending operation and each responder holds a shared pointer to the connection, which keeps it
 * alive without an outside owner.
 */
#include "devserver/net/HttpConnection.h"

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace devserver::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const std::vector<HttpHandler*>& handlers,
                               CommandLog& log)
    : _stream(std::move(socket)), _handlers(handlers), _log(log) {}

void HttpConnection::start() {
    read();
}

void HttpConnection::close() {
    beast::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _stream.socket().close(ignored);
}

void HttpConnection::read() {
    // A Beast parser serves a single message, so each request gets a new one. _buffer stays, as it
    // may already hold the start of the next request.
    _parser.emplace();
    _parser->body_limit(BODY_LIMIT);
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                         // These errors mean that the client left or close() was called, so there
                         // is nobody to answer and nothing to log.
                         if (error == http::error::end_of_stream || error == asio::error::operation_aborted ||
                             error == asio::error::eof || error == asio::error::connection_reset) {
                             self->close();
                             return;
                         }
                         if (error) {
                             self->_log.warning("http", "refused a request: " + error.message());
                             self->refuse();
                             return;
                         }
                         self->dispatch();
                     });
}

void HttpConnection::refuse() {
    HttpRequest request;
    // makeResponse copies this flag into the response, and write() closes after a response without
    // keep-alive.
    request.keep_alive(false);
    write(makeResponse(request, 400, "text/plain; charset=utf-8", "bad request\n"));
}

void HttpConnection::dispatch() {
    const HttpRequest request = _parser->release();
    // A handler may keep this responder for a long poll. It must be called once at most, since a
    // second call would replace _response during a running write.
    Responder respond = [self = shared_from_this()](std::optional<HttpResponse> response) {
        self->write(std::move(response));
    };
    for (HttpHandler* handler : _handlers) {
        if (handler->handle(request, respond)) {
            return;
        }
    }
    respond(makeResponse(request, 404, "text/plain; charset=utf-8", "not found\n"));
}

void HttpConnection::write(std::optional<HttpResponse> response) {
    if (!response) {
        close();
        return;
    }
    // The write is asynchronous, so the response stays in a member until the completion handler
    // lets it go.
    _response = std::make_shared<HttpResponse>(std::move(*response));
    http::async_write(_stream, *_response, [self = shared_from_this()](beast::error_code error, std::size_t) {
        const bool keepAlive = self->_response->keep_alive();
        self->_response.reset();
        if (error || !keepAlive) {
            self->close();
            return;
        }
        self->read();
    });
}

} // namespace devserver::net
