/*
 * Checks the sequence that turns connection data into a ready service factory. The creator starts
 * a transport, asks the general service for a key exchange, hands the agreed key to the transport,
 * sends the init request and decides from the answer whether to raise a created or a failed event.
 * Doubles take the place of the transport and the general service, so each step runs inside the
 * call that triggers it and the test plays the server by dispatching events. Settings and creators
 * are process-wide, so the fixture sets them up and clears them around each test.
 */
#include "foundation/client/service/ServiceFactoryCreator.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "foundation/client/service/ServiceDoubles.h"
#include "foundation/client/service/ServiceFactoryCreatedAndInitializedEvent.h"
#include "foundation/client/service/ServiceFactoryCreationFailedEvent.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/store/StoreSupport.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/session/FactorySessionStart.h"

#include <gtest/gtest.h>

using client::service::ServiceFactoryCreatedAndInitializedEvent;
using client::service::ServiceFactoryCreationFailedEvent;
using client::service::ServiceFactoryCreator;
using client::settings::SharedObjectManager;
using client::settings::VariableHolder;
using namespace client::testing;
namespace general = client::interfaces::general;

namespace {

// Connection data as a plain record.
class ConnectionData : public client::interfaces::transport::ITransportServiceInfo {
public:
    std::string server() const override { return _server; }
    void server(const std::string& server) override { _server = server; }
    std::int32_t port() const override { return _port; }
    void port(std::int32_t port) override { _port = port; }
    // No host name is ever reported, and the setter below drops what it is given; the configured
    // content id is treated the same way and reads as 0.
    std::optional<std::string> hostname() const override { return std::nullopt; }
    void hostname(const std::optional<std::string>&) override {}
    void configuredContentId(double) override {}
    double configuredContentId() const override { return 0; }
    void url(const std::string& url) override { _url = url; }
    std::string url() const override { return _url; }
    std::string toString() const override { return _server; }

private:
    std::string _server;
    std::int32_t _port = 0;
    std::string _url;
};

// Writes each request down as one line of text instead of sending it, so a test can compare both
// content and order.
class GeneralDouble : public ProtocolServiceDouble<general::IGeneralServices> {
public:
    using ProtocolServiceDouble::ProtocolServiceDouble;

    void sendKeyExchangeStartAsync(const std::string& correlation) override {
        calls.push_back("keyExchangeStart '" + correlation + "'");
    }
    void sendInitAsync(const std::optional<std::string>& contentSessionId,
                       const std::optional<std::string>& loginSessionId, double contentId,
                       double contentGroupId, double configuredContentId, double egmId, double tournamentId,
                       const std::optional<std::string>& positionId,
                       const std::optional<std::string>& externalGameId, bool isRestore) override {
        // Absent optional values appear as "none". The numeric ids are cut to int to keep decimals
        // out of the text, and "restore" is added only for a restore request.
        calls.push_back("init " + contentSessionId.value_or("none") + " " + loginSessionId.value_or("none") +
                        " " + std::to_string(int(contentId)) + " " + std::to_string(int(contentGroupId)) +
                        " " + std::to_string(int(configuredContentId)) + " " + std::to_string(int(egmId)) +
                        " " + std::to_string(int(tournamentId)) + " " + positionId.value_or("none") + " " +
                        externalGameId.value_or("none") + (isRestore ? " restore" : ""));
    }

    std::vector<std::string> calls;
};

// Builds the server's answer to the init request. The two statuses are what the creator decides
// on, while the session id is fixed so that tests can look for it afterwards.
std::shared_ptr<general::event::InitDataReceivedEvent> initData(const std::string& contentStatus,
                                                                const std::string& loginStatus) {
    auto model = std::make_shared<general::model::InitDataModel>();
    model->contentSessionStatus = contentStatus;
    model->contentSessionId = "content-session";
    model->loginSessionStatus = loginStatus;
    model->serverVersion = "1.0";
    return std::make_shared<general::event::InitDataReceivedEvent>(model);
}

class ServiceFactoryCreatorTest : public ::testing::Test {
protected:
    ServiceFactoryCreatorTest() {
        // The creators member has already installed the transport and money creators when this
        // body runs. Its destructor resets the whole set, so the two entries added here need no
        // cleanup of their own.
        client::service::ServiceCreators::instance().sessionStart =
            client::session::FactorySessionStart::create;
        // The service is made by the code under test, so the creator keeps a pointer to it. That
        // is how a test gets at the recorded calls and can dispatch the server's answers on it.
        client::service::ServiceCreators::instance().general = [this](const auto& factory) {
            generalService = std::make_shared<GeneralDouble>(factory, "GeneralServices");
            return generalService;
        };
        auto& settings = VariableHolder::getInstance();
        settings.ExternalGameId("external");
        settings.loginId("login");
        settings.username("player");
        parameters->server("chat.example");
        parameters->port(4000);
        // The two events are kept in fields that stay null until their event arrives, so a test
        // can also check that an event has not come.
        subscriptions.add(creator, ServiceFactoryCreatedAndInitializedEvent::CREATED_AND_INITIALIZED,
                          [this](const platform::events::EventPtr& event) {
                              created =
                                  std::dynamic_pointer_cast<ServiceFactoryCreatedAndInitializedEvent>(event);
                          });
        subscriptions.add(creator, ServiceFactoryCreationFailedEvent::CREATION_FAILED,
                          [this](const platform::events::EventPtr& event) {
                              failed = std::dynamic_pointer_cast<ServiceFactoryCreationFailedEvent>(event);
                          });
    }
    ~ServiceFactoryCreatorTest() override {
        auto& settings = VariableHolder::getInstance();
        settings.ExternalGameId(std::nullopt);
        settings.loginId(std::nullopt);
        settings.username(std::nullopt);
        // The fixture never sets this value itself: a successful init stores it, and it would
        // otherwise still be there for the next test.
        settings.ContentSessionId(std::nullopt);
    }

    // Runs the sequence up to the Init request.
    void connectAndAgreeKey() {
        // The transport double reports its connection from within start, so the general service
        // exists as soon as this call returns. A failed ASSERT leaves only this helper and not the
        // calling test.
        creator.CreateAndInitializeSF();
        ASSERT_EQ(creators.transports.size(), 1u);
        ASSERT_TRUE(generalService);
        generalService->dispatchEvent(std::make_shared<general::event::KeyExchangeDataEvent>(key));
    }

    platform::store::testsupport::TemporaryDataHome dataHome;
    // Has to be constructed before the constructor body adds its entries, and is destroyed after
    // the creator because it is declared earlier.
    InstalledCreators creators;
    std::shared_ptr<GeneralDouble> generalService;
    std::shared_ptr<ConnectionData> parameters = std::make_shared<ConnectionData>();
    // The numbers all differ so that a mix-up shows in the init line: 12 is sent as the content
    // id, 34 as the configured content id, 56 as the egm id and 78 as the tournament id. The group
    // id is not among the arguments and goes out as -1.
    ServiceFactoryCreator creator{parameters,
                                  12,
                                  34,
                                  std::optional<std::string>("login-session"),
                                  56,
                                  78,
                                  std::optional<std::string>("seat")};
    std::vector<std::uint8_t> key = std::vector<std::uint8_t>(16, 7);
    // Declared after the creator and so destroyed before it, while the dispatcher it is subscribed
    // to still exists.
    platform::events::Subscriptions subscriptions;
    std::shared_ptr<ServiceFactoryCreatedAndInitializedEvent> created;
    std::shared_ptr<ServiceFactoryCreationFailedEvent> failed;
};

} // namespace

TEST_F(ServiceFactoryCreatorTest, ConnectsAgreesAKeySendsInitAndRaisesTheReadyFactory) {
    connectAndAgreeKey();
    const auto& transport = creators.transports[0];
    // Compares addresses: the transport must get the very connection data object passed to the
    // creator, not a copy.
    EXPECT_EQ(transport->data.get(), parameters.get());
    EXPECT_EQ(transport->starts, 1);
    EXPECT_EQ(transport->secretKey, key);
    // The key exchange starts with an empty correlation, and init follows only after the key has
    // arrived. The content session is "none" because the server has not given one yet.
    EXPECT_EQ(generalService->calls,
              (std::vector<std::string>{"keyExchangeStart ''",
                                        "init none login-session 12 -1 34 56 78 seat external"}));
    // The factory must not be announced while the init answer is outstanding; code that received
    // it earlier would work without a content session.
    EXPECT_FALSE(created);

    generalService->dispatchEvent(initData("OK", "OK"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->CreatedServiceFactory()->getTransportService(), transport);
    EXPECT_EQ(creator.contentSessionId(), "content-session");
    EXPECT_EQ(VariableHolder::getInstance().ContentSessionId(), "content-session");
    EXPECT_EQ(VariableHolder::getInstance().loginId(), "login");
    EXPECT_FALSE(failed);
}

// The content status is decisive: when it is not OK the creation fails and the login data stays as
// it was. With an OK content session, a login status of NONE or AUTHENTICATION_FAILED still yields
// a factory but clears the login settings, and the latter also clears the stored name. EXPIRED
// clears both and fails.
TEST_F(ServiceFactoryCreatorTest, TheInitAnswersStatusesDecideBetweenTheFactoryAndAFailure) {
    struct Case {
        const char* contentStatus;
        const char* loginStatus;
        bool ready;
        bool loginCleared;
        bool storeCleared;
    };
    const std::vector<Case> cases = {
        {"OK", "OK", true, false, false},
        {"OK", "NONE", true, true, false},
        {"OK", "AUTHENTICATION_FAILED", true, true, true},
        {"OK", "EXPIRED", false, true, true},
        {"FAILED", "OK", false, false, false},
    };
    // One creator serves all cases, so the login settings, the stored name and both event fields
    // are put back first. Otherwise a value cleared by one case would be taken for the work of the
    // next.
    for (const auto& c : cases) {
        auto& settings = VariableHolder::getInstance();
        settings.loginId("login");
        settings.username("player");
        SharedObjectManager::SetData("DorazoDuvere", "LoginUsername", "player");
        created = nullptr;
        failed = nullptr;
        // The answer is passed in directly, without connecting first, because only the decision on
        // the two statuses is of interest here.
        creator.InitData(c.contentStatus, "content-session", c.loginStatus, "1.0");
        const std::string name = std::string(c.contentStatus) + "/" + c.loginStatus;
        EXPECT_EQ(created != nullptr, c.ready) << name;
        EXPECT_EQ(failed != nullptr, !c.ready) << name;
        EXPECT_EQ(!settings.loginId() && !settings.username(), c.loginCleared) << name;
        EXPECT_EQ(!SharedObjectManager::GetData("DorazoDuvere", "LoginUsername"), c.storeCleared) << name;
    }
}

TEST_F(ServiceFactoryCreatorTest, AServerThatCannotBeReachedEndsInAFailureEvent) {
    creator.CreateAndInitializeSF();
    // The connection has been reported by now but no key has arrived. The loss of the server must
    // end the wait with a failure event whose reason names the transport event.
    creators.transports[0]->dispatchEvent(
        std::make_shared<client::interfaces::transport::event::ServerDownEvent>());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason(), "transport event serverDown");
    EXPECT_FALSE(created);
}

TEST_F(ServiceFactoryCreatorTest, WithoutASessionStartToTakeTheStepsItFailsInsteadOfWaiting) {
    // Replaces the entry set by the fixture's constructor. Without it nothing would carry out the
    // steps after connecting, so the creator has to report the failure within the call, as no
    // later event would bring it.
    client::service::ServiceCreators::instance().sessionStart = nullptr;
    creator.CreateAndInitializeSF();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason(), "no session start");
    EXPECT_FALSE(created);
}
