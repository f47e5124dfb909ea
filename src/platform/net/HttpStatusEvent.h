#pragma once

#include "platform/events/Event.h"

namespace platform::net {

// The status of an HTTP answer, sent before its body is read.
class HttpStatusEvent : public events::Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";

    explicit HttpStatusEvent(int status) : Event(HTTP_STATUS), _status(status) {}

    int status() const { return _status; }
    std::string className() const override { return "HTTPStatusEvent"; }

private:
    int _status;
};

} // namespace platform::net
