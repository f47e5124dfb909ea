#pragma once

#include "devserver/CommandLog.h"
#include "devserver/net/HttpTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace devserver::web {

// Takes the usage-tracking page views ("piwik.php" under any path) and records their queries.
class PageViewSink : public net::HttpHandler {
public:
    using PageView = std::vector<std::pair<std::string, std::string>>;

    explicit PageViewSink(CommandLog& log) : _log(log) {}

    bool handle(const net::HttpRequest& request, const net::Responder& respond) override;
    const std::vector<PageView>& views() const { return _views; }

private:
    CommandLog& _log;
    std::vector<PageView> _views;
};

} // namespace devserver::web
