#pragma once

#include "comm/client/interfaces/transport/ITransportServiceInfo.h"
#include "comm/client/transport/http/HttpLoader.h"

#include <string>

namespace logging {
class Logger;
}

namespace client::transport::http {

class HttpTransportService;

// A request of the session that the HTTP transport repeats through one request object, with
// the two ids of the session as headers and as body. The poll and the disconnect request.
class HttpSessionAction {
public:
    virtual ~HttpSessionAction();
    HttpSessionAction(const HttpSessionAction&) = delete;
    HttpSessionAction& operator=(const HttpSessionAction&) = delete;

    // Unlinks from the transport and abandons an open request; nothing is reported afterwards.
    void disposeAndCleanup();

protected:
    // action: "pushPoll" or "disconnect"; query: what is appended to the address.
    HttpSessionAction(HttpTransportService& transport, interfaces::transport::ITransportServiceInfoPtr data,
                      std::string action, std::string query, std::string noSessionText,
                      logging::Logger& logger);

    // False when an id of the session is not known or the request cannot be started.
    bool sendRequest();

private:
    void onComplete(const std::string& answer);
    void onIoError(const std::string& reason);
    void onSecurityError(const std::string& reason);

    HttpTransportService* _transport;
    interfaces::transport::ITransportServiceInfoPtr _data;
    std::string _action;
    std::string _query;
    std::string _noSessionText;
    logging::Logger& _logger;
    HttpLoader _loader;
};

} // namespace client::transport::http
