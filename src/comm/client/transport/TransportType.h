#pragma once

namespace client::transport {

// The two transport kinds, as the setting TransportType names them.
struct TransportType {
    static constexpr const char* SOCKET = "Socket";
    static constexpr const char* HTTP = "HTTP";
};

} // namespace client::transport
