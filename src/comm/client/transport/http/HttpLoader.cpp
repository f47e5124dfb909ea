/*
 * Runs one HTTP exchange at a time and passes its outcome to one of three handlers. load replaces
 * the current exchange, the finished callback releases it and reports, and close ends the loader's
 * use for good.
 */
#include "comm/client/transport/http/HttpLoader.h"

#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/HttpExchange.h"

#include <utility>

namespace client::transport::http {

using platform::net::TransferResult;

HttpLoader::HttpLoader(Handlers handlers, logging::Logger& logger)
    : _handlers(std::move(handlers)), _logger(logger) {}

HttpLoader::~HttpLoader() {
    close();
}

void HttpLoader::load(platform::net::UrlRequest request) {
    if (_closed) {
        return;
    }
    // The callbacks below capture this loader, so an exchange has to be cancelled before the
    // loader lets go of it.
    if (_exchange) {
        _exchange->cancel();
    }
    platform::net::HttpExchange::Handlers handlers;
    handlers.opened = [this] { _logger.finest("openHandler"); };
    handlers.status = [this](int status) { _logger.finest("statusHandler: " + std::to_string(status)); };
    handlers.progress = [this](std::size_t loaded, std::size_t total) {
        _logger.finest("progressHandler: " + std::to_string(loaded) + " of " + std::to_string(total));
    };
    // The handler may destroy this loader, so it is called from a copy and nothing here
    // touches the loader afterwards.
    handlers.finished = [this](const TransferResult& result) {
        // Released before the handler runs: a load made from inside the handler stores its new
        // exchange here, and a later reset would discard that one.
        _exchange.reset();
        switch (result.outcome) {
        case TransferResult::Outcome::Success: {
            const auto complete = _handlers.complete;
            complete(result.data);
            break;
        }
        case TransferResult::Outcome::IoError: {
            const auto ioError = _handlers.ioError;
            ioError(result.message);
            break;
        }
        case TransferResult::Outcome::SecurityError: {
            const auto securityError = _handlers.securityError;
            securityError(result.message);
            break;
        }
        }
    };
    _exchange = platform::net::HttpExchange::start(platform::loop::CurrentScheduler::get(),
                                                   std::move(request), std::move(handlers));
}

void HttpLoader::close() {
    // Stays set, so a later load does nothing and reports nothing. A second close, such as the
    // destructor's after an explicit one, finds no exchange.
    _closed = true;
    if (_exchange) {
        _exchange->cancel();
        _exchange.reset();
    }
}

} // namespace client::transport::http
