#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <functional>
#include <optional>

namespace devserver::net {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;
// Answers a request, now or later; no response closes the connection without an answer.
using Responder = std::function<void(std::optional<HttpResponse>)>;

// A handler of one family of addresses.
class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    // Whether this handler serves the request's address; if so it answers through the responder.
    virtual bool handle(const HttpRequest& request, const Responder& respond) = 0;
};

HttpResponse makeResponse(const HttpRequest& request, unsigned status, const std::string& contentType,
                          std::string body);

} // namespace devserver::net
