/*
 * Builds one TLS client context on first use and hands the same object to every caller, so a
 * change made through the reference affects them all.
 */
#include "platform/net/TlsClientContext.h"

namespace platform::net {

boost::asio::ssl::context& TlsClientContext::shared() {
    static boost::asio::ssl::context context = [] {
        boost::asio::ssl::context made(boost::asio::ssl::context::tls_client);
        made.set_options(boost::asio::ssl::context::default_workarounds |
                         boost::asio::ssl::context::no_sslv2 | boost::asio::ssl::context::no_sslv3 |
                         boost::asio::ssl::context::no_tlsv1 | boost::asio::ssl::context::no_tlsv1_1);
        // Loads the authorities that verify_peer checks the certificate chain against.
        made.set_default_verify_paths();
        made.set_verify_mode(boost::asio::ssl::verify_peer);
        return made;
    }();
    return context;
}

} // namespace platform::net
