#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net::test {

// A loopback HTTP server for tests: each request goes to the handler, which answers through
// the reply function at once or later (to keep requests in flight).
class HttpPeer {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        // Announce the whole body but send only its first half, then close.
        bool cutShort = false;
    };
    using Reply = std::function<void(Response)>;
    using Handler = std::function<void(const Request&, Reply)>;

    HttpPeer(boost::asio::io_context& context, Handler handler);
    ~HttpPeer();

    // "http://127.0.0.1:port" followed by the path.
    std::string url(const std::string& path) const;
    unsigned short port() const;
    const std::vector<Request>& requests() const { return *_requests; }

private:
    struct State;
    std::shared_ptr<State> _state;
    std::shared_ptr<std::vector<Request>> _requests;
};

} // namespace platform::net::test
