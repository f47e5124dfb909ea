#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

namespace platform::net::test {

struct TestCertificate;

struct TestCertificateOptions {
    // Signed with this certificate's key and naming it as the issuer; self-signed when null.
    const TestCertificate* issuer = nullptr;
    // Valid until this many seconds from now; below 0 for one that has expired.
    long validForSeconds = 86400;
};

// A freshly made certificate and its key, in PEM.
struct TestCertificate {
    // altNames as in a subjectAltName extension, e.g. "DNS:localhost,IP:127.0.0.1".
    static TestCertificate make(const std::string& altNames);
    static TestCertificate make(const std::string& altNames, const TestCertificateOptions& options);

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
