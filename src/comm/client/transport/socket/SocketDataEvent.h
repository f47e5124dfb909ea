/*
 * Carries the bytes of one arrival from OCSocket to the listeners registered for
 * SOCKET_DATA_RECEIVED.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <cstdint>
#include <vector>

namespace client::transport::socket {

// Everything that arrived on the socket at once.
class SocketDataEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SOCKET_DATA_RECEIVED = "onOCSocketData";

    explicit SocketDataEvent(std::vector<std::uint8_t> data)
        : BaseEvent(SOCKET_DATA_RECEIVED), _data(std::move(data)) {}

    // The reference is valid only while the event lives; a listener that needs the bytes longer
    // must copy them.
    const std::vector<std::uint8_t>& data() const { return _data; }

    std::string className() const override { return "SocketDataEvent"; }

private:
    std::vector<std::uint8_t> _data;
};

} // namespace client::transport::socket
