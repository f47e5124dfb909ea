/*
 * Sends a session's request and routes the outcome back to the transport. sendRequest takes the
 * two ids from the transport and hands a POST to the loader, whose callbacks end in the
 * transport's response or error handlers. Once disposeAndCleanup has run, sendRequest returns
 * false.
 */
#include "comm/client/transport/http/HttpSessionAction.h"

#include "comm/client/transport/http/HttpTransportDefs.h"
#include "comm/client/transport/http/HttpTransportService.h"
#include "foundation/logging/Logger.h"

#include <exception>
#include <utility>

namespace client::transport::http {

// The loader is the last member declared, so it is built after the fields its callbacks use and
// destroyed before them.
HttpSessionAction::HttpSessionAction(HttpTransportService& transport,
                                     interfaces::transport::ITransportServiceInfoPtr data, std::string action,
                                     std::string query, std::string noSessionText, logging::Logger& logger)
    : _transport(&transport), _data(std::move(data)), _action(std::move(action)), _query(std::move(query)),
      _noSessionText(std::move(noSessionText)), _logger(logger),
      _loader({[this](const std::string& answer) { onComplete(answer); },
               [this](const std::string& reason) { onIoError(reason); },
               [this](const std::string& reason) { onSecurityError(reason); }},
              logger) {}

HttpSessionAction::~HttpSessionAction() {
    disposeAndCleanup();
}

void HttpSessionAction::disposeAndCleanup() {
    // Cleared before the loader is closed, so a callback that still arrives finds no transport and
    // returns.
    _transport = nullptr;
    _data = nullptr;
    try {
        _loader.close();
    } catch (const std::exception& e) {
        _logger.severe(std::string("Error closing loader ") + e.what());
    }
}

bool HttpSessionAction::sendRequest() {
    if (!_transport || !_data) {
        return false;
    }
    // Read from the transport on each call and not kept here, so a repeated request carries the
    // current ids.
    const auto& guid = _transport->_clientGuid;
    const auto& session = _transport->_sessionId;
    if (!guid || guid->empty() || !session || session->empty()) {
        _logger.info(_noSessionText);
        return false;
    }
    try {
        // The query is appended as it stands and begins with "?" for both the poll and the
        // disconnect, so the url must not carry a query of its own.
        platform::net::UrlRequest request(_data->url() + _query);
        request.method = "POST";
        request.contentType = HttpTransportDefs::CONTENT_TYPES_XML;
        request.headers = {{HttpTransportDefs::HEADERS_ACCEPT, HttpTransportDefs::CONTENT_TYPES_XML},
                           {HttpTransportDefs::HEADERS_CLIENT_GUID, *guid},
                           {HttpTransportDefs::HEADERS_SESSION_ID, *session}};
        // A guid "G1" and a session "S7" give the body "G1:S7".
        request.data = *guid + ":" + *session;
        _loader.load(std::move(request));
    } catch (const std::exception& e) {
        _logger.severe(std::string("Error loading URL request ") + e.what());
        return false;
    }
    // True says only that the request was started; its outcome arrives later through the
    // callbacks.
    return true;
}

// The answer's handling may dispose of this object (a new session replaces the poll), so
// nothing of it is used once the transport has been called.
void HttpSessionAction::onComplete(const std::string& answer) {
    if (auto* transport = _transport) {
        // A copy, since the member could be destroyed while the call still reads it.
        const std::string action = _action;
        transport->handleResponseHeader(answer, action);
    }
}

void HttpSessionAction::onIoError(const std::string& reason) {
    if (_transport) {
        _transport->ioErrorHandler(reason);
    }
}

void HttpSessionAction::onSecurityError(const std::string& reason) {
    if (_transport) {
        _transport->securityErrorHandler(reason);
    }
}

} // namespace client::transport::http
