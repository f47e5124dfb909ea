#pragma once

#include "foundation/params/LobbyRequest.h"
#include "platform/net/HttpExchange.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}

namespace mobile::util {

// One GET to the operator's lobby web service with the shell's common outcome rules: the status
// report is logged at FINEST, a failure at SEVERE as a fixed text with the operation and the
// HTTP status (never the platform's error text or the address, which may carry a password),
// and no answer within 30 s counts as a failure.
class LobbyServiceRequest {
public:
    static constexpr double TIMEOUT_MS = 30000;
    // The reply body, or none when the request failed.
    using Done = std::function<void(const std::optional<std::string>& body)>;

    // The exchange under way; dropping or cancelling it drops the outcome.
    static std::shared_ptr<platform::net::HttpExchange> send(const params::LobbyRequest& request,
                                                             const std::string& operation,
                                                             const std::shared_ptr<logging::Logger>& logger,
                                                             Done done);
};

} // namespace mobile::util
