/*
 * Configures the shared session request for leaving the server, with its own action name, query,
 * missing-session text and logger. Sending and routing the answer are left to the base class.
 */
#include "comm/client/transport/http/HttpActionDisconnect.h"

#include "comm/client/transport/http/HttpTransportDefs.h"
#include "foundation/logging/Logger.h"

namespace client::transport::http {

namespace {

logging::Logger& logger() {
    // The base class keeps the logger by reference, so this static has to hold it beyond the
    // action's life.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.http.HttpActionDisconnect");
    return *instance;
}

} // namespace

HttpActionDisconnect::HttpActionDisconnect(HttpTransportService& transport,
                                           interfaces::transport::ITransportServiceInfoPtr data)
    : HttpSessionAction(
          transport, std::move(data), HttpTransportDefs::ACTIONS_DISCONNECT,
          HttpTransportDefs::DISCONNECT_ACTION,
          "Response doesn't contain session info. No disconnect request will be made. Returning false.",
          logger()) {}

bool HttpActionDisconnect::disconnectRequest() {
    return sendRequest();
}

} // namespace client::transport::http
