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

std::optional<TransferResult> fetch(platform::loop::ManualScheduler& scheduler, const std::string& url) {
    std::optional<TransferResult> result;
    HttpExchange::Handlers handlers;
    handlers.finished = [&](const TransferResult& done) { result = done; };
    HttpExchange::start(scheduler, UrlRequest(url), std::move(handlers));
    platform::net::test::runUntil(scheduler.context(), [&] { return result.has_value(); });
    return result;
}

void trust(const TestCertificate& certificate) {
    TlsClientContext::shared().add_certificate_authority(boost::asio::buffer(certificate.certificatePem));
}

} // namespace

TEST(HttpsExchangeTest, TrustedCertificateForTheRequestedNameIsAccepted) {
    platform::loop::ManualScheduler scheduler;
    auto certificate = TestCertificate::make("DNS:localhost,IP:127.0.0.1");
    trust(certificate);
    HttpsPeer peer(scheduler.context(), certificate, "secret text");
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        auto result = fetch(scheduler, "https://" + host + ":" + std::to_string(peer.port()) + "/");
        ASSERT_TRUE(result) << host;
        EXPECT_EQ(result->outcome, TransferResult::Outcome::Success) << host << ": " << result->message;
        EXPECT_EQ(result->data, "secret text") << host;
    }
}

TEST(HttpsExchangeTest, CertificateForAnotherNameOrFromNoTrustedAuthorityIsASecurityError) {
    platform::loop::ManualScheduler scheduler;
    auto otherName = TestCertificate::make("DNS:other.example,IP:10.1.2.3");
    trust(otherName);
    auto untrusted = TestCertificate::make("DNS:localhost,IP:127.0.0.1");
    HttpsPeer wrongName(scheduler.context(), otherName, "x");
    HttpsPeer unknownIssuer(scheduler.context(), untrusted, "x");
    for (const auto& [what, port] : std::vector<std::pair<std::string, unsigned short>>{
             {"name", wrongName.port()}, {"issuer", unknownIssuer.port()}}) {
        for (const std::string host : {"127.0.0.1", "localhost"}) {
            auto result = fetch(scheduler, "https://" + host + ":" + std::to_string(port) + "/");
            ASSERT_TRUE(result) << what << " " << host;
            EXPECT_EQ(result->outcome, TransferResult::Outcome::SecurityError) << what << " " << host;
        }
    }
}
