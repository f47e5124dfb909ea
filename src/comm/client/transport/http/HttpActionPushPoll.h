#pragma once

#include "comm/client/transport/http/HttpSessionAction.h"

namespace client::transport::http {

// The long poll: while the session lives one poll is open, and each answer sends the next.
class HttpActionPushPoll : public HttpSessionAction {
public:
    HttpActionPushPoll(HttpTransportService& transport, interfaces::transport::ITransportServiceInfoPtr data);

    // False when an id of the session is not known or the request cannot be started.
    bool pushPollRequest();
};

} // namespace client::transport::http
