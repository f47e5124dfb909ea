/*
 * Turns a lobby request into an HTTP exchange and reduces its outcome to one callback: the body on
 * success, none on any failure. The handlers own copies of the logger, the operation name and the
 * callback, so they do not depend on the caller's variables.
 */
#include "shell/mobile/util/LobbyServiceRequest.h"

#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"

namespace mobile::util {

std::shared_ptr<platform::net::HttpExchange>
LobbyServiceRequest::send(const params::LobbyRequest& request, const std::string& operation,
                          const std::shared_ptr<logging::Logger>& logger, Done done) {
    platform::net::UrlRequest urlRequest(request.url());
    urlRequest.method = request.method();
    urlRequest.timeoutMs = TIMEOUT_MS;
    platform::net::HttpExchange::Handlers handlers;
    handlers.status = [logger](int status) {
        // The logger may be null here and below; the outcome is still delivered without it.
        if (logger && logger->isLoggable(logging::Level::FINEST)) {
            logger->finest("startLoginService.onHttpResponse() status " + std::to_string(status));
        }
    };
    handlers.finished = [logger, operation,
                         done = std::move(done)](const platform::net::TransferResult& result) {
        if (result.outcome == platform::net::TransferResult::Outcome::Success) {
            done(result.data);
            return;
        }
        if (logger) {
            const char* kind = result.outcome == platform::net::TransferResult::Outcome::SecurityError
                                   ? " request refused for security, status "
                                   : " request failed, status ";
            // With operation "login" and status 503, a failure other than a security error logs
            // "login request failed, status 503".
            logger->severe(operation + kind + std::to_string(result.httpStatus));
        }
        // Failures are reported too, so a caller waiting for the outcome can go on. The callback
        // is called unchecked and must not be empty.
        done(std::nullopt);
    };
    return platform::net::HttpExchange::start(platform::loop::CurrentScheduler::get(), std::move(urlRequest),
                                              std::move(handlers));
}

} // namespace mobile::util
