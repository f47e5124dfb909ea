#pragma once

namespace client::transport::socket {

// What the socket transport reads of the running game's launch configuration, which the
// settings holder keeps: whether the server's disconnect frame asks for a reconnect.
class IFailoverConfiguration {
public:
    virtual ~IFailoverConfiguration() = default;

    virtual bool failover() const = 0;
};

} // namespace client::transport::socket
