/*
 * Configures the shared session request as a poll, with its own action name, query,
 * missing-session text and logger. The base class sends it and passes the answer to the transport.
 */
#include "comm/client/transport/http/HttpActionPushPoll.h"

#include "comm/client/transport/http/HttpTransportDefs.h"
#include "foundation/logging/Logger.h"

namespace client::transport::http {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.http.HttpActionPushPoll");
    return *instance;
}

} // namespace

HttpActionPushPoll::HttpActionPushPoll(HttpTransportService& transport,
                                       interfaces::transport::ITransportServiceInfoPtr data)
    : HttpSessionAction(
          transport, std::move(data), HttpTransportDefs::ACTIONS_PUSH_POLL, HttpTransportDefs::POLL_ACTION,
          "Response doesn't contain session info. No pushPoll request will be made. Returning false.",
          logger()) {}

// Requests share one loader, so a call that gets as far as loading cancels a poll still open.
bool HttpActionPushPoll::pushPollRequest() {
    return sendRequest();
}

} // namespace client::transport::http
