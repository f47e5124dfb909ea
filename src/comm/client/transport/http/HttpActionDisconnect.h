#pragma once

#include "comm/client/transport/http/HttpSessionAction.h"

namespace client::transport::http {

// The request that tells the server the client leaves; the server confirms with DISCONNECTED.
class HttpActionDisconnect : public HttpSessionAction {
public:
    HttpActionDisconnect(HttpTransportService& transport,
                         interfaces::transport::ITransportServiceInfoPtr data);

    // False when an id of the session is not known or the request cannot be started.
    bool disconnectRequest();
};

} // namespace client::transport::http
