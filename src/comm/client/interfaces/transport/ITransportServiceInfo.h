#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::transport {

// The connection data of one transport.
class ITransportServiceInfo {
public:
    virtual ~ITransportServiceInfo() = default;

    virtual std::string server() const = 0;
    virtual void server(const std::string& server) = 0;
    virtual std::int32_t port() const = 0;
    virtual void port(std::int32_t port) = 0;
    // The client's host name; none when unset.
    virtual std::optional<std::string> hostname() const = 0;
    virtual void hostname(const std::optional<std::string>& hostname) = 0;
    virtual void configuredContentId(double id) = 0;
    virtual double configuredContentId() const = 0;
    virtual void url(const std::string& url) = 0;
    virtual std::string url() const = 0;

    // "TransportServiceInfo object: server=..., port=..., configured content=..., url=...".
    virtual std::string toString() const = 0;
};

using ITransportServiceInfoPtr = std::shared_ptr<ITransportServiceInfo>;

} // namespace client::interfaces::transport
