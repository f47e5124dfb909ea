#pragma once

#include "comm/client/interfaces/transport/ITransportServiceInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace client::transport {

// The connection data of one transport. The host name and the configured content id are the
// global settings themselves, so every record shows the same two values.
class TransportServiceInfo : public interfaces::transport::ITransportServiceInfo {
public:
    std::string server() const override { return _server; }
    void server(const std::string& server) override { _server = server; }
    std::int32_t port() const override { return _port; }
    void port(std::int32_t port) override { _port = port; }
    std::optional<std::string> hostname() const override;
    void hostname(const std::optional<std::string>& hostname) override;
    void configuredContentId(double id) override;
    double configuredContentId() const override;
    void url(const std::string& url) override { _url = url; }
    std::string url() const override { return _url; }

    std::string toString() const override;

private:
    std::string _server;
    std::int32_t _port = 0;
    std::string _url;
};

} // namespace client::transport
