#pragma once

#include <boost/asio/ssl/context.hpp>

namespace platform::net {

// The TLS settings of every client connection: TLS 1.2 or later, the peer's certificate
// checked against the system's trusted authorities.
class TlsClientContext {
public:
    static boost::asio::ssl::context& shared();
};

} // namespace platform::net
