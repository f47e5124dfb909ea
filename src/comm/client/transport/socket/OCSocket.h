#pragma once

#include "platform/net/TcpSocket.h"

#include <cstdint>
#include <vector>

namespace client::transport::socket {

// The platform's TCP socket, turning every arrival into one SocketDataEvent with its own bytes
// and a failed write into an OCSocketErrorEvent instead of an error. Building it does not connect.
class OCSocket : public platform::net::TcpSocket {
public:
    OCSocket();

    // Writes all the bytes and flushes. False after the failure was raised.
    bool sendData(const std::vector<std::uint8_t>& bytes);

    std::string className() const override { return "OCSocket"; }

private:
    void onArrival();
};

} // namespace client::transport::socket
