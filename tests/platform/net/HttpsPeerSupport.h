#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

namespace platform::net::test {

// A freshly made self-signed certificate and its key, in PEM.
struct TestCertificate {
    // altNames as in a subjectAltName extension, e.g. "DNS:localhost,IP:127.0.0.1".
    static TestCertificate make(const std::string& altNames);

    std::string certificatePem;
    std::string keyPem;
};

// A loopback HTTPS server that answers every request with 200 and a fixed body.
class HttpsPeer {
public:
    HttpsPeer(boost::asio::io_context& context, const TestCertificate& certificate, std::string body);
    ~HttpsPeer();

    unsigned short port() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace platform::net::test
