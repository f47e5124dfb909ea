/*
 * Fetches pages over https from in-process peers with freshly made certificates and checks which
 * of them are accepted. A test creates a certificate, adds it to the shared client context if it
 * is to be trusted, starts a peer with it and requests a URL on that peer's port. A refusal must
 * be a security error whose message names the check that failed.
 */
#include "platform/net/HttpExchange.h"

#include "platform/loop/ManualScheduler.h"
#include "platform/net/HttpsPeerSupport.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/TlsClientContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform::net;
using platform::net::test::HttpsPeer;
using platform::net::test::TestCertificate;

namespace {

// The result stays empty if the wait ends without an answer, so callers test it before reading it.
std::optional<TransferResult> fetch(platform::loop::ManualScheduler& scheduler, const std::string& url) {
    std::optional<TransferResult> result;
    HttpExchange::Handlers handlers;
    handlers.finished = [&](const TransferResult& done) { result = done; };
    HttpExchange::start(scheduler, UrlRequest(url), std::move(handlers));
    platform::net::test::runUntil(scheduler.context(), [&] { return result.has_value(); });
    return result;
}

// The context is shared by the whole process and nothing here removes a certificate again, so it
// stays trusted in later tests too. Each test therefore makes its own.
void trust(const TestCertificate& certificate) {
    TlsClientContext::shared().add_certificate_authority(boost::asio::buffer(certificate.certificatePem));
}

} // namespace

TEST(HttpsExchangeTest, TrustedCertificateForTheRequestedNameIsAccepted) {
    platform::loop::ManualScheduler scheduler;
    auto certificate = TestCertificate::make("DNS:localhost,IP:127.0.0.1");
    trust(certificate);
    HttpsPeer peer(scheduler.context(), certificate, "secret text");
    // The certificate lists both a DNS name and an IP address, which are matched by separate
    // rules, so both forms of host are tried.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        auto result = fetch(scheduler, "https://" + host + ":" + std::to_string(peer.port()) + "/");
        ASSERT_TRUE(result) << host;
        EXPECT_EQ(result->outcome, TransferResult::Outcome::Success) << host << ": " << result->message;
        EXPECT_EQ(result->data, "secret text") << host;
    }
}

TEST(HttpsExchangeTest, ARefusedCertificateIsASecurityErrorThatNamesTheFailedCheck) {
    platform::loop::ManualScheduler scheduler;
    auto otherName = TestCertificate::make("DNS:other.example,IP:10.1.2.3");
    // Trusting this certificate leaves the name as the only thing wrong with it; the expired one
    // below is trusted for the same reason.
    trust(otherName);
    auto expired = TestCertificate::make("DNS:localhost,IP:127.0.0.1", {nullptr, -60});
    trust(expired);
    // This authority is deliberately not passed to trust. The certificate it issues has the right
    // names, so only the unknown issuer can be the reason for refusal.
    auto unknownAuthority = TestCertificate::make("DNS:authority.example");
    auto unknownIssuer = TestCertificate::make("DNS:localhost,IP:127.0.0.1", {&unknownAuthority, 86400});
    HttpsPeer wrongNamePeer(scheduler.context(), otherName, "x");
    HttpsPeer expiredPeer(scheduler.context(), expired, "x");
    HttpsPeer unknownIssuerPeer(scheduler.context(), unknownIssuer, "x");
    struct Case {
        std::string what;
        unsigned short port;
        std::string host;
        std::string reason;
    };
    for (const auto& c : std::vector<Case>{
             {"wrong name", wrongNamePeer.port(), "localhost", "hostname mismatch"},
             {"wrong address", wrongNamePeer.port(), "127.0.0.1", "IP address mismatch"},
             {"expired", expiredPeer.port(), "localhost", "certificate has expired"},
             {"unknown issuer", unknownIssuerPeer.port(), "localhost",
              "unable to get local issuer certificate"},
             {"unknown issuer", unknownIssuerPeer.port(), "127.0.0.1",
              "unable to get local issuer certificate"},
         }) {
        auto result = fetch(scheduler, "https://" + c.host + ":" + std::to_string(c.port) + "/");
        ASSERT_TRUE(result) << c.what << " " << c.host;
        EXPECT_EQ(result->outcome, TransferResult::Outcome::SecurityError) << c.what << " " << c.host;
        // Only part of the message is compared, as the rest may hold other details. The same
        // certificate gives a different reason for a DNS name than for an address.
        EXPECT_NE(std::string::npos, result->message.find(c.reason))
            << c.what << " " << c.host << ": " << result->message;
    }
}
