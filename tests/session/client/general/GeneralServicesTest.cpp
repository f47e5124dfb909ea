/*
 * Drives one GeneralServices object from both ends: tests call its send methods and read what a
 * recording transport got, or feed XML commands through a Dispatcher and read the events that come
 * out. The fixture wires queue, transport, factory and service together and gathers the events in
 * one list, in order of arrival. The command queue and the settings are shared by the whole
 * process, so a value left by one test reaches the next unless SetUp or the test puts it back.
 * Because an InitData response with an unknown CommandId is dropped while messageRetry is on,
 * tests read the id from the last sent message or switch the setting off for a while.
 */
#include "session/client/general/GeneralServices.h"

#include "comm/client/RecordingTransport.h"
#include "comm/client/keyexchange/KeyExchangeFactory.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/crypto/BigInteger.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/general/event/ActiveHandReceivedEvent.h"
#include "session/client/interfaces/general/event/AnnouncementEvent.h"
#include "session/client/interfaces/general/event/ContinueGameResponseEvent.h"
#include "session/client/interfaces/general/event/GameContinuedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameFinishedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameInProgressReceivedEvent.h"
#include "session/client/interfaces/general/event/GamePausedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameVoidedReceivedEvent.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/general/event/SelectPositionResponseEvent.h"
#include "session/client/interfaces/general/event/SessionStatusReceivedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"
#include "session/client/interfaces/general/event/TableStatsSummaryReceivedEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

using client::general::GeneralServices;
using client::interfaces::general::model::GenericParamsModel;
using client::testing::LogCapture;
using platform::crypto::BigInteger;
using platform::events::EventPtr;
namespace events = client::interfaces::general::event;

namespace {

// LogCapture listens on this name, so it must equal the logger name the service writes to. With a
// wrong name the checks for a line would fail, but the check for an absent warning in
// TakesTheAnswersToTheTablesRequests would pass without proving anything.
constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.general.GeneralServices";
// The 1024-bit prime of a well-known Diffie-Hellman group; any large odd modulus would do.
constexpr const char* PRIME =
    "00FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A"
    "08798E3404DDEF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C4"
    "2E9A637ED6B0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFF"
    "FFFFFFFFFF";

// GoogleTest builds a new fixture object for each test, so transport, factory, dispatcher, service
// and the list of events start fresh. The queue and the settings come from getInstance and outlive
// the fixture.
class GeneralServicesTest : public ::testing::Test {
protected:
    // The order of the steps matters: the queue is emptied and joined to the transport first, the
    // factory gets the transport before the service is created from it, and the handler is looked
    // up after that.
    void SetUp() override {
        // The returned scheduler is ignored here; the call comes first so that whatever it sets up
        // is in place before the queue and the service are touched.
        client::testing::testScheduler();
        queue = client::queue::CommandQueue::getInstance();
        // Requests still waiting from an earlier test must not be sent into this one, where tests
        // count the messages.
        queue->stopQueue();
        transport->registerSendMessageHandler(queue);
        auto& settings = client::settings::VariableHolder::getInstance();
        // The baseline is answer matching on. Tests that switch it off put it back themselves, but
        // setting it here also covers a test that ended early.
        settings.messageRetry(true);
        // SendsInitForEachProfile leaves this flag true, and its own expected texts start from
        // PlayForFun="false".
        settings.PlayForFun(false);
        factory->transport = transport;
        service = GeneralServices::create(factory);
        factory->general = service;
        // The dispatcher gets the very handler that the service registered with the transport. If
        // creation had registered none, at() would throw std::out_of_range, so broken wiring shows
        // up here and not as a test that hears nothing.
        dispatcher.registerService("GeneralServices", transport->handlers.at("GeneralServices").handler,
                                   false);
        // An event type missing from this list goes unheard, so heard.empty() speaks for the
        // listed types alone. A test for a new event needs its type added here first.
        for (const auto* type :
             {events::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
              events::InitDataReceivedEvent::INIT_DATA_RECEIVED,
              events::SessionStatusReceivedEvent::SESSION_STATUS_RECEIVED,
              events::ShowMessageReceivedEvent::SHOW_MESSAGE_RECEIVED,
              events::SetGameConfigurationReceivedEvent::SET_GAME_CONFIGURATION_RESPONSE_RECEIVED,
              events::AnnouncementEvent::ANNOUNCEMENT_EVENT,
              events::ActiveHandReceivedEvent::ACTIVE_HAND_RESPONSE,
              events::TableStatsSummaryReceivedEvent::TABLE_STATS_SUMMARY_RECEIVED,
              events::GameFinishedReceivedEvent::GAME_FINISHED_RESPONSE,
              events::GamePausedReceivedEvent::GAME_PAUSED_RECEIVED,
              events::GameContinuedReceivedEvent::GAME_CONTINUED_RECEIVED,
              events::GameVoidedReceivedEvent::GAME_VOIDED_RECEIVED,
              events::GameInProgressReceivedEvent::GAME_IN_PROGRESS_RECEIVED,
              events::ContinueGameResponseEvent::GAME_CONTINUED_RESPONSE_RECEIVED,
              events::SelectPositionResponseEvent::SELECT_POSITION_RESPONSE_RECEIVED}) {
            // One list for all types keeps the order across types, which RaisesTheLiveTablePushes
            // depends on. The listener writes through this, so the service must not raise events
            // once the fixture is gone.
            service->addEventListener(type, [this](const EventPtr& event) { heard.push_back(event); });
        }
    }
    void TearDown() override {
        queue->stopQueue();
        // The service was created from this factory and the factory points back at it. If the
        // service keeps its factory, clearing the pointer breaks the cycle of shared pointers so
        // that both can be freed.
        factory->general = nullptr;
    }

    // Wraps the text in the envelope and dispatches it as one message. The text may hold several
    // commands side by side, and it is pasted in unescaped, so callers must pass well-formed XML
    // with special characters already escaped.
    void receive(const std::string& commands) {
        dispatcher.DispatchMessage("<Message><GeneralServices>" + commands + "</GeneralServices></Message>");
    }
    // Empty arguments give attributes that are present but empty, not absent ones. The answer uses
    // CommandId 0, the id seen on the sent INIT, and it is taken even if nothing was sent before,
    // as the abort test shows.
    void receiveKeyExchange(const std::string& status, const std::string& p, const std::string& g,
                            const std::string& publicKey) {
        receive("<KeyExchangeData Status=\"" + status + "\" P=\"" + p + "\" G=\"" + g + "\" PublicKey=\"" +
                publicKey + "\" CommandId=\"0\" CommandType=\"Response\" CommandRetry=\"0\"/>");
    }
    // Looks at the last typed message alone. The result is null if nothing was sent, if the last
    // entry is null or has no GeneralServices part, or if that part carries no key exchange data,
    // so callers must check it before use.
    std::shared_ptr<client::interfaces::models::KeyExchangeData> lastKeyExchangeSent() const {
        if (transport->typed.empty() || !transport->typed.back() ||
            !transport->typed.back()->GeneralServices) {
            return nullptr;
        }
        return transport->typed.back()->GeneralServices->KeyExchangeData;
    }
    std::string lastSent() const { return transport->sent.empty() ? "" : transport->sent.back(); }
    // Ids count up across the process, so a test can't write them down in advance and takes them
    // from the last sent text instead. The first CommandId in the text wins; without a send or a
    // numeric id the result is empty.
    std::string lastCommandId() const {
        std::smatch match;
        // The match keeps iterators into the searched string, so the text needs a named copy that
        // lives until match[1] is read; regex_search refuses a temporary here.
        const auto sent = lastSent();
        return std::regex_search(sent, match, std::regex(R"re(CommandId="(\d+)")re")) ? match[1].str() : "";
    }
    // Gives null both when nothing was heard and when the last event has another type, so one null
    // check covers both. An event of the wanted type that is followed by another type is not
    // found.
    template <typename Event> std::shared_ptr<Event> heardLast() const {
        return heard.empty() ? nullptr : std::dynamic_pointer_cast<Event>(heard.back());
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    client::testing::ProtocolSchemaInstalled schema;
    std::shared_ptr<client::queue::CommandQueue> queue;
    std::shared_ptr<client::testing::RecordingTransport> transport =
        std::make_shared<client::testing::RecordingTransport>();
    std::shared_ptr<client::testing::ServiceFactoryDouble> factory =
        std::make_shared<client::testing::ServiceFactoryDouble>();
    client::transport::dispatcher::Dispatcher dispatcher;
    std::shared_ptr<GeneralServices> service;
    std::vector<EventPtr> heard;
};

// Plays the server's half of a Diffie-Hellman agreement: INIT goes out, KEY brings prime,
// generator and the server's public value, the client answers with its own, and END raises the
// event with the key.
TEST_F(GeneralServicesTest, AgreesOnTheKeyThatTheServerComputes) {
    service->sendKeyExchangeStartAsync("");
    auto init = lastKeyExchangeSent();
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->Status, "INIT");
    // The fields with no value yet are sent as the text "null", not left out.
    EXPECT_EQ(init->P, "null");
    EXPECT_EQ(init->G, "null");
    EXPECT_EQ(init->PublicKey, "null");
    EXPECT_EQ(init->CommandType, "ComplexRequest");
    EXPECT_EQ(init->CommandId, 0);

    const auto prime = BigInteger::fromHex(PRIME);
    const auto generator = BigInteger::fromHex("02");
    // A fixed secret makes the server side repeatable. The client's secret stays unknown to the
    // test, which works from the public value in the reply.
    const auto serverSecret = BigInteger::fromHex("5cbc3a17604b31dc18851a71c5227dca");
    // The server's public value is 2 to the power of serverSecret, modulo the prime.
    receiveKeyExchange("KEY", PRIME, "02", generator.modPow(serverSecret, prime).toHex());

    const auto reply = lastKeyExchangeSent();
    ASSERT_NE(reply, nullptr);
    // Compares pointers: lastKeyExchangeSent would still return the INIT if the KEY step had sent
    // nothing.
    ASSERT_NE(reply, init);
    EXPECT_EQ(reply->Status, "KEY");
    EXPECT_EQ(reply->P, "null");
    EXPECT_EQ(reply->G, "null");
    ASSERT_TRUE(reply->PublicKey && !reply->PublicKey->empty());
    // The key may not be announced before END, even though the client already has all it needs to
    // compute it.
    EXPECT_TRUE(heard.empty());

    receiveKeyExchange("END", "", "", "");
    const auto ended = heardLast<events::KeyExchangeDataEvent>();
    ASSERT_NE(ended, nullptr);
    // Derives the key from the other side, with the server's secret and the client's public value.
    // Both sides reach the same power of the generator, so the two results must be equal.
    const auto serverSide =
        client::keyexchange::KeyExchangeFactory::getInstance().getKeyExchangeService()->CalculateSecretKey(
            prime, serverSecret, *reply->PublicKey);
    ASSERT_TRUE(serverSide);
    ASSERT_TRUE(ended->secretKey());
    EXPECT_EQ(ended->secretKey()->size(), 16U);
    EXPECT_EQ(*ended->secretKey(), *serverSide);
}

// No KEY step comes first, so there is no key to hand over. The event is still raised, with an
// empty key, and listeners must therefore check secretKey() before they use it.
TEST_F(GeneralServicesTest, AnAbortEndsTheAgreementLikeAnEnd) {
    const LogCapture log(SERVICE_LOGGER);
    receiveKeyExchange("ABORT", "", "", "");
    const auto ended = heardLast<events::KeyExchangeDataEvent>();
    ASSERT_NE(ended, nullptr);
    EXPECT_FALSE(ended->secretKey());
    EXPECT_TRUE(log.contains("WARNING The server aborted the key agreement; it ends as if finished"));
    EXPECT_TRUE(log.contains("WARNING The key agreement ended without a key; the session is not encrypted"));
}

// A faulty step leaves three traces to check: the expected log line, no further message and no
// event. An empty Status has a log line of its own, apart from the one for an unexpected status or
// missing values.
TEST_F(GeneralServicesTest, ABadKeyAgreementStepIsOnlyLogged) {
    struct Case {
        const char* what;
        const char* status;
        const char* p;
        const char* line;
    };
    const std::vector<Case> cases{
        {"an error status", "ERROR", "0b", "SEVERE Status is neither KEY nor END or key data is missing"},
        {"a KEY without its values", "KEY", "",
         "SEVERE Status is neither KEY nor END or key data is missing"},
        {"no status", "", "0b", "SEVERE Status is not set or invalid"},
    };
    for (const auto& c : cases) {
        // A new capture per case is needed because the first two cases expect the same line; a
        // shared one would let the first case's line satisfy the second.
        const LogCapture log(SERVICE_LOGGER);
        const auto sends = transport->sent.size();
        receiveKeyExchange(c.status, c.p, "02", "");
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        EXPECT_EQ(transport->sent.size(), sends) << c.what;
        EXPECT_TRUE(heard.empty()) << c.what;
    }
}

// Each row gives the arguments that vary and the attributes they must produce, in exact order.
// Content id 40, configured id 41 and external game id X stay the same.
TEST_F(GeneralServicesTest, SendsInitForEachProfile) {
    struct Case {
        const char* what;
        std::optional<std::string> contentSessionId;
        std::optional<std::string> loginSessionId;
        double contentGroup;
        double machine;
        double tournament;
        std::optional<std::string> position;
        bool restore;
        std::string attributes;
    };
    // The rows show which values are left out. A machine of -1 writes no EgmId and a tournament of
    // 0 or -1 writes no TournamentId, while 17 and 7 are written. ContentGroupId is written even
    // at -1. An absent session id becomes the text "null", but an absent position drops its
    // attribute, and GameRestore appears just for the restore row.
    const std::vector<Case> cases{
        {"init connection", std::nullopt, std::string("L-1"), -1, -1, -1, std::nullopt, false,
         "ContentSessionId=\"null\" LoginSessionId=\"L-1\" ContentId=\"40\" ConfiguredContentId=\"41\" "
         "ContentGroupId=\"-1\" PlayForFun=\"false\" ExtGameId=\"X\""},
        {"game connection, tournament 0", std::string("null"), std::nullopt, 3, 17, 0, std::string("P2"),
         false,
         "ContentSessionId=\"null\" LoginSessionId=\"null\" ContentId=\"40\" ConfiguredContentId=\"41\" "
         "ContentGroupId=\"3\" PlayForFun=\"false\" EgmId=\"17\" PositionId=\"P2\" ExtGameId=\"X\""},
        {"game connection, tournament 7", std::string("null"), std::string("L-1"), -1, -1, 7, std::nullopt,
         false,
         "ContentSessionId=\"null\" LoginSessionId=\"L-1\" ContentId=\"40\" ConfiguredContentId=\"41\" "
         "ContentGroupId=\"-1\" PlayForFun=\"false\" TournamentId=\"7\" ExtGameId=\"X\""},
        {"restore", std::string("CS-9"), std::string("L-1"), 2, 5, -1, std::nullopt, true,
         "ContentSessionId=\"CS-9\" LoginSessionId=\"L-1\" ContentId=\"40\" ConfiguredContentId=\"41\" "
         "ContentGroupId=\"2\" PlayForFun=\"false\" EgmId=\"5\" ExtGameId=\"X\" GameRestore=\"true\""},
    };
    auto& settings = client::settings::VariableHolder::getInstance();
    for (const auto& c : cases) {
        service->sendInitAsync(c.contentSessionId, c.loginSessionId, 40, c.contentGroup, 41, c.machine,
                               c.tournament, c.position, std::string("X"), c.restore);
        // The whole text is compared, so an extra, missing or moved attribute fails the row. The
        // id is the one part taken from the message itself.
        EXPECT_EQ(lastSent(), "<Message>\n  <GeneralServices>\n    <Init " + c.attributes + " CommandId=\"" +
                                  lastCommandId() +
                                  "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>\n"
                                  "  </GeneralServices>\n</Message>")
            << c.what;
        // The text "null" and an absent value mean the same to the settings: both are stored as no
        // session. "CS-9" in the restore row is stored as it stands.
        const auto expectedSession = c.contentSessionId == "null" ? std::nullopt : c.contentSessionId;
        EXPECT_EQ(settings.ContentSessionId(), expectedSession) << c.what;
        EXPECT_EQ(settings.ConfiguredContentId(), 41) << c.what;
    }
    settings.PlayForFun(true);
    service->sendInitAsync(std::nullopt, std::nullopt, 1, -1, 2, -1, -1, std::nullopt, std::nullopt);
    EXPECT_NE(lastSent().find("PlayForFun=\"true\""), std::string::npos);
    // SetUp does not reset the session id, so it is cleared here for the tests that follow.
    settings.ContentSessionId(std::nullopt);
}

// The answer carries the id of the Init just sent, since matching is on. That id also comes back
// as the event's timestamp.
TEST_F(GeneralServicesTest, InitDataEndsTheFailoverAndIsRaised) {
    auto& settings = client::settings::VariableHolder::getInstance();
    service->sendInitAsync(std::nullopt, std::nullopt, 1, -1, 2, -1, -1, std::nullopt, std::nullopt);
    const auto id = lastCommandId();
    // Set after the request went out, so that the change back to false can be put down to the
    // answer.
    settings.FailoverMode(true);
    receive(
        "<InitData ContentSessionId=\"CS-1\" ContentSessionStatus=\"OK\" ServerVersion=\"2.1\" CommandId=\"" +
        id +
        "\" CommandType=\"Response\" CommandRetry=\"0\">"
        "<RestoreData ContentId=\"40\" ContentGroupId=\"3\" ConfiguredContentId=\"41\" EgmId=\"5\" "
        "ContentSessionId=\"CS-0\"/><RestoreData ContentId=\"50\"/></InitData>");
    EXPECT_FALSE(settings.FailoverMode());
    const auto event = heardLast<events::InitDataReceivedEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Timestamp(), std::stod(id));
    const auto& model = *event->initDataModel();
    EXPECT_EQ(model.contentSessionId, "CS-1");
    EXPECT_EQ(model.contentSessionStatus, "OK");
    // Attributes missing from the answer read as empty strings, here the login status and, in the
    // second RestoreData, the EgmId.
    EXPECT_EQ(model.loginSessionStatus, "");
    EXPECT_EQ(model.serverVersion, "2.1");
    ASSERT_EQ(model.RestoreContents.size(), 2U);
    EXPECT_EQ(model.RestoreContents[0]->ContentId, "40");
    EXPECT_EQ(model.RestoreContents[0]->ContentGroup, "3");
    EXPECT_EQ(model.RestoreContents[0]->ConfiguredContentId, "41");
    EXPECT_EQ(model.RestoreContents[0]->EgmId, "5");
    EXPECT_EQ(model.RestoreContents[0]->ContentSessionId, "CS-0");
    EXPECT_EQ(model.RestoreContents[1]->ContentId, "50");
    EXPECT_EQ(model.RestoreContents[1]->EgmId, "");
}

TEST_F(GeneralServicesTest, AnInitDataWithoutRestoreDataListsNoGame) {
    // No Init was sent, so id 9 matches no request, and with matching on the answer would be
    // dropped before its content could be tested.
    client::settings::VariableHolder::getInstance().messageRetry(false);
    receive(
        "<InitData ContentSessionId=\"CS-1\" CommandId=\"9\" CommandType=\"Response\" CommandRetry=\"0\"/>");
    client::settings::VariableHolder::getInstance().messageRetry(true);
    const auto event = heardLast<events::InitDataReceivedEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->initDataModel()->RestoreContents.empty());
}

// The counterpart of the test above: the same kind of answer with matching left on. Id 4242
// belongs to no request, so a warning is logged and no event follows.
TEST_F(GeneralServicesTest, AnAnswerToNoRequestIsDropped) {
    const LogCapture log(SERVICE_LOGGER);
    receive("<InitData ContentSessionId=\"CS-1\" CommandId=\"4242\" CommandType=\"Response\" "
            "CommandRetry=\"0\"/>");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.contains("WARNING Could not handle the message: null"));
}

// A text added without a name becomes a Parameter element of Type String that has no name
// attribute. Without parameters the command holds no Parameter element at all.
TEST_F(GeneralServicesTest, AsksForTheGameConfigurationWithItsParameters) {
    auto params = std::make_shared<GenericParamsModel>();
    params->AddParameter(std::make_shared<platform::Text>("base"));
    service->getGameConfiguration(params);
    EXPECT_EQ(lastSent(), "<Message>\n  <GeneralServices>\n    <GetGameConfiguration CommandId=\"" +
                              lastCommandId() +
                              "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\">\n"
                              "      <Parameter Type=\"String\" Value=\"base\"/>\n"
                              "    </GetGameConfiguration>\n  </GeneralServices>\n</Message>");
    service->getGameConfiguration();
    EXPECT_EQ(lastSent().find("Parameter"), std::string::npos);
}

// One null value stops the whole command, not just that parameter. The service logs a single line,
// whose text is left open here.
TEST_F(GeneralServicesTest, AParameterWithoutValueSendsNothing) {
    const LogCapture log(SERVICE_LOGGER);
    auto params = std::make_shared<GenericParamsModel>();
    params->AddNamedParameter("Slot", nullptr);
    service->getGameConfiguration(params);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_EQ(log.lines().size(), 1U);
}

// Selecting goes out as a ComplexRequest, unselecting and the state query as plain Requests. The
// order of the given positions is kept in the child elements.
TEST_F(GeneralServicesTest, SendsPositionsAndTheGameStateRequest) {
    service->selectPosition({"3", "4"});
    EXPECT_NE(lastSent().find("<SelectPosition CommandId=\"" + lastCommandId() +
                              "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\">\n"
                              "      <Position Id=\"3\"/>\n      <Position Id=\"4\"/>"),
              std::string::npos);
    service->unselectPosition({"3"});
    EXPECT_NE(lastSent().find("<UnselectPosition CommandId=\"" + lastCommandId() +
                              "\" CommandType=\"Request\" CommandRetry=\"0\">"),
              std::string::npos);
    service->getGameState();
    EXPECT_NE(lastSent().find("<GetGameState CommandId=\"" + lastCommandId() +
                              "\" CommandType=\"Request\" CommandRetry=\"0\"/>"),
              std::string::npos);
}

// The configuration request is left unanswered on purpose, which makes it a candidate for being
// sent again.
TEST_F(GeneralServicesTest, ASessionStatusStopsTheResendOfEarlierRequests) {
    service->getGameConfiguration();
    receive("<SessionStatus Status=\"CLOSED\" CommandId=\"77\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    const auto event = heardLast<events::SessionStatusReceivedEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->sessionStatusModel()->status, "CLOSED");
    EXPECT_EQ(event->Timestamp(), 77);
    // Counted after the status was handled, so that a message sent in the meantime is not taken
    // for a resend.
    const auto sends = transport->sent.size();
    // Moves the test clock forward without real waiting; a resend due within that span would raise
    // the count.
    client::testing::testScheduler().advance(30000);
    EXPECT_EQ(transport->sent.size(), sends);
}

// Pins how loosely each attribute is read, and that missing ones become 0 or false.
TEST_F(GeneralServicesTest, ReadsShowMessageByItsRules) {
    struct Case {
        const char* what;
        const char* attributes;
        int messageCode;
        int type;
        int option;
        bool transparent;
        int timeout;
    };
    // The same text can read differently by attribute: "7ab" gives type 7 but message code 0,
    // because the code must be a number as a whole, though spaces around it are fine, so " 12 "
    // gives 12. A timeout of "30s" gives 30. The flag must be exactly "true"; "TRUE" counts as
    // false.
    const std::vector<Case> cases{
        {"type only", "Type=\"3\"", 0, 3, 0, false, 0},
        {"upper-case flag", "Type=\"4\" Option=\"-1\" Transparent=\"TRUE\"", 0, 4, -1, false, 0},
        {"exact flag", "Transparent=\"true\" Timeout=\"30s\"", 0, 0, 0, true, 30},
        {"digit and letters", "MessageCode=\"7ab\" Type=\"7ab\"", 0, 7, 0, false, 0},
        {"whole code", "MessageCode=\" 12 \"", 12, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        receive(std::string("<ShowMessage ") + c.attributes +
                " Key=\"NOT_ENOUGH_MONEY\" Title=\"T\" Message=\"M\" CommandId=\"5\" CommandType=\"Request\" "
                "CommandRetry=\"0\"/>");
        const auto event = heardLast<events::ShowMessageReceivedEvent>();
        ASSERT_NE(event, nullptr) << c.what;
        const auto& model = *event->showMessageModel();
        EXPECT_EQ(model.messageCode, c.messageCode) << c.what;
        EXPECT_EQ(model.type, c.type) << c.what;
        EXPECT_EQ(model.option, c.option) << c.what;
        EXPECT_EQ(model.transparent, c.transparent) << c.what;
        EXPECT_EQ(model.timeout, c.timeout) << c.what;
        EXPECT_EQ(model.key, events::ShowMessageReceivedEvent::NOT_ENOUGH_MONEY) << c.what;
        EXPECT_EQ(model.title, "T") << c.what;
        EXPECT_EQ(model.message, "M") << c.what;
        // Without this, a message that raised nothing would go unnoticed, as heardLast would
        // return the event of the previous row.
        heard.clear();
    }
}

// Init travels from client to server. When it comes in, the protocol manager reports it under its
// own logger, so the capture listens there and not on the service.
TEST_F(GeneralServicesTest, TheClientsOwnCommandIsUnknown) {
    const LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    receive("<Init CommandId=\"3\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager.count("WARNING Unknown element Init"), 1U);
}

// The answer must carry the id of the request, which returns as the timestamp. Element text is
// read as a number, so "1000" becomes 1000.
TEST_F(GeneralServicesTest, RaisesTheConfigurationThatAnswersItsRequest) {
    auto params = std::make_shared<GenericParamsModel>();
    params->AddParameter(std::make_shared<platform::Text>("base"));
    service->getGameConfiguration(params);
    const auto id = lastCommandId();
    receive("<SetGameConfiguration CommandId=\"" + id +
            "\" CommandType=\"Response\" CommandRetry=\"0\"><Denomination>1000</Denomination>"
            "</SetGameConfiguration>");
    const auto event = heardLast<events::SetGameConfigurationReceivedEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Timestamp(), std::stod(id));
    EXPECT_EQ(event->SetGameConfig()->Denomination, 1000);
}

// The answer matches its request, so it is the content that fails. The escaped attribute unescapes
// to "<Message", which is no complete XML, and this error inside the restore data suppresses the
// whole event.
TEST_F(GeneralServicesTest, AnUnreadableConfigurationRaisesNothing) {
    const LogCapture log(SERVICE_LOGGER);
    service->getGameConfiguration();
    receive("<SetGameConfiguration CommandId=\"" + lastCommandId() +
            "\" CommandType=\"Response\" CommandRetry=\"0\"><ContentRestoreData Restore=\"true\">"
            "<Request Request=\"&lt;Message\" Response=\"x\"/></ContentRestoreData></SetGameConfiguration>");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.contains("SEVERE Error in message xml."));
}

// Sends four commands in one message and expects one event for each, in the same order.
TEST_F(GeneralServicesTest, RaisesTheLiveTablePushes) {
    receive(
        "<SetAnnouncement Id=\"4\" Type=\"GENERAL\" Style=\"INFO\" Text=\"two%20words \" "
        "ConfiguredContentId=\"9\" CommandId=\"11\" CommandType=\"Request\" CommandRetry=\"0\"/>"
        "<CancelAnnouncement CommandId=\"12\" CommandType=\"Request\" CommandRetry=\"0\"/>"
        "<ActiveHand GameId=\"G\" Hand=\"H\" CommandId=\"13\" CommandType=\"Request\" CommandRetry=\"0\"/>"
        "<TableStatsSummary GameId=\"G\" CommandId=\"14\" CommandType=\"Request\" CommandRetry=\"0\">"
        "<Position Id=\"1\" BetCount=\"2\" BetAmount=\"3.5\" BetAmountType=\"EUR\"/><Position Id=\"2\"/>"
        "<PlayersStats TotalPlayers=\"10\"><PlayersStat Name=\"ACTIVE\" Value=\"5\"/>"
        "<PlayersStat Name=\"VIRTUAL\" Value=\"3\"/><PlayersStat Name=\"WATCHING\" Value=\"2\"/>"
        "<PlayersStat Name=\"active\" Value=\"9\"/></PlayersStats><PlayersStats/></TableStatsSummary>");
    ASSERT_EQ(heard.size(), 4U);
    const auto announcement = std::dynamic_pointer_cast<events::AnnouncementEvent>(heard[0]);
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->Timestamp(), 11);
    EXPECT_EQ(announcement->announcementModel()->Id, 4);
    // The text is percent-decoded and loses its trailing space: "two%20words " becomes "two
    // words".
    EXPECT_EQ(announcement->announcementModel()->Text, "two words");
    EXPECT_EQ(announcement->announcementModel()->ConfiguredContentId, "9");
    const auto cancel = std::dynamic_pointer_cast<events::AnnouncementEvent>(heard[1]);
    ASSERT_NE(cancel, nullptr);
    // A cancel arrives as the same event type as an announcement. Listeners tell them apart by the
    // type CANCEL, and an Id missing from the command reads as 0.
    EXPECT_EQ(cancel->announcementModel()->Id, 0);
    EXPECT_EQ(cancel->announcementModel()->Type, "CANCEL");
    const auto hand = std::dynamic_pointer_cast<events::ActiveHandReceivedEvent>(heard[2]);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->activeHandModel()->toString(), "Active hand [gameId: G, handId: H]");
    const auto stats = std::dynamic_pointer_cast<events::TableStatsSummaryReceivedEvent>(heard[3]);
    ASSERT_NE(stats, nullptr);
    const auto& model = *stats->TableStatsModel();
    // The names are matched with their case, so the later entry "active" with 9 leaves the count
    // at 5. The empty second PlayersStats does not wipe the counts either.
    EXPECT_EQ(model.ActivePlayers, 5);
    EXPECT_EQ(model.VirtualPlayers, 3);
    EXPECT_EQ(model.WatchingPlayers, 2);
    EXPECT_EQ(model.TotalPlayers, 0);
    ASSERT_EQ(model.Positions.size(), 2U);
    EXPECT_EQ(model.Positions[0]->BetAmount, 3.5);
    EXPECT_EQ(model.Positions[0]->BetAmountTypeProp, "EUR");
    // A position without bet attributes is kept in the list, with an amount of 0.
    EXPECT_EQ(model.Positions[1]->BetAmount, 0);
}

// The event names are written out as literals, so a changed constant fails here even if the
// service and its listeners still agree with each other.
TEST_F(GeneralServicesTest, RaisesTheLiveGamePushesWithTheirRecords) {
    struct Case {
        const char* what;
        std::string command;
        const char* type;
        // The record's fields as the test reads them back.
        std::string fields;
    };
    // Turns each kind of event into one string so that all rows share a single comparison. A type
    // not handled here gives a text that no row expects, so it fails.
    const auto fieldsOf = [](const EventPtr& event) -> std::string {
        if (const auto e = std::dynamic_pointer_cast<events::GameFinishedReceivedEvent>(event)) {
            return e->GameFinished() ? e->GameFinished()->toString() : "none";
        }
        if (const auto e = std::dynamic_pointer_cast<events::GamePausedReceivedEvent>(event)) {
            return e->toString();
        }
        if (const auto e = std::dynamic_pointer_cast<events::GameContinuedReceivedEvent>(event)) {
            return e->gameContinuedModel()->gameId;
        }
        if (const auto e = std::dynamic_pointer_cast<events::GameVoidedReceivedEvent>(event)) {
            return e->gameVoidedModel()->gameId + "/" + e->gameVoidedModel()->Reason;
        }
        if (const auto e = std::dynamic_pointer_cast<events::GameInProgressReceivedEvent>(event)) {
            return e->toString();
        }
        return "unexpected event";
    };
    // The commands are left open at the end because the loop adds the id attributes and closes the
    // tag. A missing GameId still raises the event with an empty id, and a pause type outside the
    // known list, such as COFFEE, is passed on unchanged.
    const std::vector<Case> cases{
        {"finished", "<GameFinished GameId=\"G1\"", "GameFinishedResponse", "GAME Finished [gameId: G1]"},
        {"finished without id", "<GameFinished", "GameFinishedResponse", "GAME Finished [gameId: ]"},
        {"paused", "<GamePaused GameId=\"G2\" Type=\"LOW_PROBABILITY_CARD\"", "gamePaused",
         "GamePausedReceivedEvent : [GamePausedModel - gameId:G2, pause type: LOW_PROBABILITY_CARD]"},
        {"paused for a reason outside the list", "<GamePaused GameId=\"G2\" Type=\"COFFEE\"", "gamePaused",
         "GamePausedReceivedEvent : [GamePausedModel - gameId:G2, pause type: COFFEE]"},
        {"continued", "<GameContinued GameId=\"G3\"", "gameContinued", "G3"},
        {"voided", "<GameVoided GameId=\"G4\" ReasonType=\"OM_DOWN\"", "gameVoided", "G4/OM_DOWN"},
        {"in progress", "<GameInProgress GameId=\"G5\"", "gameInProgress",
         "GameInProgressReceivedEvent : [GameInProgressModel - G5]"},
    };
    for (const auto& c : cases) {
        // Starting each row with an empty list lets the size check prove that one command raises
        // exactly one event.
        heard.clear();
        receive(c.command + " CommandId=\"31\" CommandType=\"Request\" CommandRetry=\"0\"/>");
        ASSERT_EQ(heard.size(), 1U) << c.what;
        EXPECT_EQ(heard[0]->type(), c.type) << c.what;
        EXPECT_EQ(std::dynamic_pointer_cast<client::event::BaseEvent>(heard[0])->Timestamp(), 31) << c.what;
        EXPECT_EQ(fieldsOf(heard[0]), c.fields) << c.what;
    }
}

// Unlike the configuration and InitData answers, this one does not hand its CommandId on: the
// timestamp stays 0.
TEST_F(GeneralServicesTest, AnswersPositionsWithoutATimestamp) {
    service->selectPosition({"3", "4"});
    receive("<SelectPositionResponse CommandId=\"" + lastCommandId() +
            "\" CommandType=\"Response\" CommandRetry=\"0\"><Position Id=\"3\" Status=\"OK\"/>"
            "<Position Id=\"4\" Status=\"TAKEN\"/></SelectPositionResponse>");
    auto event = heardLast<events::SelectPositionResponseEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Timestamp(), 0);
    ASSERT_TRUE(event->SelectPosModel()->positions);
    ASSERT_EQ(event->SelectPosModel()->positions->size(), 2U);
    EXPECT_EQ(event->SelectPosModel()->positions->at(1)->id, "4");
    EXPECT_EQ(event->SelectPosModel()->positions->at(1)->status, "TAKEN");

    // An empty selection is still sent, as an element without children, and it still gets an
    // answer.
    service->selectPosition({});
    EXPECT_NE(lastSent().find("<SelectPosition CommandId=\"" + lastCommandId() +
                              "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>"),
              std::string::npos);
    receive("<SelectPositionResponse CommandId=\"" + lastCommandId() +
            "\" CommandType=\"Response\" CommandRetry=\"0\"/>");
    event = heardLast<events::SelectPositionResponseEvent>();
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->SelectPosModel(), nullptr);
    // Without Position elements the list is absent, not empty, so a listener must test it before
    // reading. This also proves that a second event came, because the first one had a list.
    EXPECT_FALSE(event->SelectPosModel()->positions);
}

TEST_F(GeneralServicesTest, TakesTheAnswersToTheTablesRequests) {
    // The client never sends these requests, so their answers can only pass with answer
    // matching off.
    client::settings::VariableHolder::getInstance().messageRetry(false);
    const LogCapture log(SERVICE_LOGGER);
    receive("<ContinueGameResponse GameId=\"G\" CommandId=\"41\" CommandType=\"Response\" "
            "CommandRetry=\"0\"/>"
            "<PauseGameResponse GameId=\"G\" CommandId=\"42\" CommandType=\"Response\" CommandRetry=\"0\"/>"
            "<VoidGameResponse GameId=\"G\" CommandId=\"43\" CommandType=\"Response\" CommandRetry=\"0\"/>");
    client::settings::VariableHolder::getInstance().messageRetry(true);
    // Only the continue answer reaches a listener. The pause and void answers are accepted without
    // raising any of the events listened for, and the check below shows that they are not reported
    // as unhandled.
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0]->type(), "gameContinuedResponse");
    EXPECT_EQ(std::dynamic_pointer_cast<client::event::BaseEvent>(heard[0])->Timestamp(), 0);
    EXPECT_FALSE(log.contains("Could not handle the message"));
}

// Both are commands the client sends, so when they come in they are treated like Init: one warning
// each from the protocol manager and no event.
TEST_F(GeneralServicesTest, APositionRequestFromTheServerIsUnknown) {
    const LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    receive("<SelectPosition CommandId=\"3\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    receive("<UnselectPosition CommandId=\"4\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager.count("WARNING Unknown element SelectPosition"), 1U);
    EXPECT_EQ(manager.count("WARNING Unknown element UnselectPosition"), 1U);
}

} // namespace
