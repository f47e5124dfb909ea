/*
 * Makes throwaway X.509 certificates with OpenSSL and serves them from a loopback TLS server that
 * runs as coroutines on the caller's io_context. TestCertificate::make returns key and certificate
 * as PEM text, so one result can sign the next certificate or be loaded into the server's TLS
 * context. Constructing an HttpsPeer spawns an accept loop, which spawns one serve coroutine per
 * connection; none of them advances until the context runs. The coroutines share ownership of
 * State with the peer, so they may finish after the HttpsPeer itself is gone.
 */
#include <utility>

#include "platform/net/HttpsPeerSupport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <stdexcept>

namespace platform::net::test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

std::string pemOf(const std::function<int(BIO*)>& write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (write(bio.get()) != 1) {
        throw std::runtime_error("PEM writing failed");
    }
    // The pointer leads into the BIO's own buffer, which is freed on return and has no terminating
    // zero, so the text is copied out by its length.
    char* data = nullptr;
    long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// The BIO reads the string in place without copying it, so pem must outlive the BIO. The issuer's
// strings do, as the caller holds them throughout make().
std::unique_ptr<BIO, decltype(&BIO_free)> reading(const std::string& pem) {
    return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free};
}

} // namespace

TestCertificate TestCertificate::make(const std::string& altNames) {
    return make(altNames, TestCertificateOptions{});
}

TestCertificate TestCertificate::make(const std::string& altNames, const TestCertificateOptions& options) {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Certificate cert(X509_new(), X509_free);
    if (!key || !cert) {
        throw std::runtime_error("key generation failed");
    }
    Key issuerKey(nullptr, EVP_PKEY_free);
    Certificate issuerCert(nullptr, X509_free);
    if (options.issuer != nullptr) {
        issuerKey.reset(
            PEM_read_bio_PrivateKey(reading(options.issuer->keyPem).get(), nullptr, nullptr, nullptr));
        issuerCert.reset(
            PEM_read_bio_X509(reading(options.issuer->certificatePem).get(), nullptr, nullptr, nullptr));
        if (!issuerKey || !issuerCert) {
            throw std::runtime_error("the issuer's PEM cannot be read");
        }
    }
    // X.509 versions are encoded from zero: 2 means version 3, the one that allows extensions such
    // as the subjectAltName added below.
    X509_set_version(cert.get(), 2);
    static long serial = 1;
    const long thisSerial = serial++;
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), thisSerial);
    // The start must lie before the end even for an expired certificate. The default 86400 gives
    // min(-3600, 82800) = -3600, an hour ago; -10 gives min(-3600, -3610) = -3610, an hour before
    // its end.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), std::min(-3600L, options.validForSeconds - 3600));
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), options.validForSeconds);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    // Unique per certificate: the trust store is shared by the process and finds an issuer by its
    // name, so two certificates for one host would otherwise stand in for each other.
    std::string commonName = "test " + std::to_string(thisSerial) + " " + altNames;
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // For a self-signed certificate the issuer is its own subject name, so the common name has to
    // be filled in before this copy is made.
    X509_set_issuer_name(cert.get(), issuerCert ? X509_get_subject_name(issuerCert.get()) : name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuerCert ? issuerCert.get() : cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altNames.c_str());
    if (extension == nullptr) {
        throw std::runtime_error("bad subjectAltName " + altNames);
    }
    // X509_add_ext stores a duplicate, so the original still belongs to this function and is freed
    // right after.
    X509_add_ext(cert.get(), extension, -1);
    X509_EXTENSION_free(extension);
    // Signing comes last because the signature covers the fields set above; changing one of them
    // afterwards would invalidate it.
    X509_sign(cert.get(), issuerKey ? issuerKey.get() : key.get(), EVP_sha256());
    return {pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); }), pemOf([&](BIO* bio) {
                return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

struct HttpsPeer::State {
    State(asio::io_context& context, const TestCertificate& certificate, std::string body)
        : tls(asio::ssl::context::tls_server),
          acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)), body(std::move(body)) {
        tls.use_certificate_chain(asio::buffer(certificate.certificatePem));
        tls.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
    }

    // Closing the acceptor makes the pending accept throw, which is the way out of this endless
    // loop; asio::detached discards the exception.
    static asio::awaitable<void> accept(std::shared_ptr<State> self) {
        for (;;) {
            tcp::socket socket = co_await self->acceptor.async_accept(use_awaitable);
            asio::co_spawn(self->acceptor.get_executor(), serve(self, std::move(socket)), asio::detached);
        }
    }

    // Handles one request per connection. Both parameters are taken by value so that the coroutine
    // frame owns them across its suspensions; the socket closes when the frame is destroyed. A
    // failed handshake or read ends this connection alone, not the accept loop.
    static asio::awaitable<void> serve(std::shared_ptr<State> self, tcp::socket socket) {
        asio::ssl::stream<tcp::socket> stream(std::move(socket), self->tls);
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        co_await http::async_read(stream, buffer, request, use_awaitable);
        http::response<http::string_body> response{http::status::ok, 11};
        response.body() = self->body;
        // Sets Content-Length from the body, so it must follow the assignment of the body; the
        // client learns from it where the answer ends.
        response.prepare_payload();
        co_await http::async_write(stream, response, use_awaitable);
    }

    asio::ssl::context tls;
    tcp::acceptor acceptor;
    std::string body;
};

HttpsPeer::HttpsPeer(asio::io_context& context, const TestCertificate& certificate, std::string body)
    : _state(std::make_shared<State>(context, certificate, std::move(body))) {
    asio::co_spawn(context, State::accept(_state), asio::detached);
}

HttpsPeer::~HttpsPeer() {
    // The overload with an error code keeps the destructor from throwing.
    boost::system::error_code ignored;
    _state->acceptor.close(ignored);
}

unsigned short HttpsPeer::port() const {
    return _state->acceptor.local_endpoint().port();
}

} // namespace platform::net::test
