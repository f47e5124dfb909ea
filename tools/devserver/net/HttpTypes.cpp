/*
 * Builds a complete response in the request's HTTP version, keeping its keep-alive choice, by
 * which the connection later reads on or closes.
 */
#include "devserver/net/HttpTypes.h"

#include <boost/beast/http/field.hpp>

namespace devserver::net {

namespace http = boost::beast::http;

HttpResponse makeResponse(const HttpRequest& request, unsigned status, const std::string& contentType,
                          std::string body) {
    HttpResponse response{static_cast<http::status>(status), request.version()};
    response.set(http::field::server, "devserver");
    response.set(http::field::content_type, contentType);
    response.keep_alive(request.keep_alive());
    response.body() = std::move(body);
    // Sets the content length from the body, so the body must be in place first.
    response.prepare_payload();
    return response;
}

} // namespace devserver::net
