#pragma once

#include "platform/net/UrlRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace logging {
class Logger;
}
namespace platform::net {
class HttpExchange;
}

namespace client::transport::http {

// One reusable HTTP request with its handlers attached: a new load abandons the request still
// open, and after close no handler runs.
class HttpLoader {
public:
    struct Handlers {
        std::function<void(const std::string& answer)> complete;
        std::function<void(const std::string& reason)> ioError;
        std::function<void(const std::string& reason)> securityError;
    };

    // Open, progress and status notices go to the logger at FINEST.
    HttpLoader(Handlers handlers, logging::Logger& logger);
    ~HttpLoader();
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;

    void load(platform::net::UrlRequest request);
    // Abandons an open request and detaches the handlers for good.
    void close();

private:
    Handlers _handlers;
    logging::Logger& _logger;
    std::shared_ptr<platform::net::HttpExchange> _exchange;
    bool _closed = false;
};

} // namespace client::transport::http
