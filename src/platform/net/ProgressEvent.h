#pragma once

#include "platform/events/Event.h"

#include <cstddef>
#include <string>

namespace platform::net {

// Bytes received so far and the announced total (0 when the sender did not say). A socket
// sends it as SOCKET_DATA with the bytes that just arrived and all that wait to be read.
class ProgressEvent : public events::Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";

    ProgressEvent(std::size_t bytesLoaded, std::size_t bytesTotal)
        : ProgressEvent(PROGRESS, bytesLoaded, bytesTotal) {}
    ProgressEvent(std::string type, std::size_t bytesLoaded, std::size_t bytesTotal)
        : Event(std::move(type)), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal) {}

    std::size_t bytesLoaded() const { return _bytesLoaded; }
    std::size_t bytesTotal() const { return _bytesTotal; }
    std::string className() const override { return "ProgressEvent"; }

private:
    std::size_t _bytesLoaded;
    std::size_t _bytesTotal;
};

} // namespace platform::net
