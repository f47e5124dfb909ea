/*
 * Drives the money service through a bench that records what it sends and feeds it hand-written
 * server messages. A test usually calls an operation, checks the XML of the recorded command,
 * answers under that command's id, and reads the resulting event from the bench's list of heard
 * events. The id ties the steps together: an answer must carry the id of a command really sent, so
 * the request comes first. Other tests check input that must send or raise nothing, and the last
 * one checks currency symbols without the bench.
 */
#include "session/client/money/MoneyServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "session/client/interfaces/money/CurrencyConfiguration.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/CashOutResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "session/client/interfaces/money/event/GetExternalCreditsCompletedEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <cmath>

using client::interfaces::money::CurrencyConfiguration;
using client::money::MoneyServices;
using client::testing::LogCapture;
namespace events = client::interfaces::money::event;
namespace models = client::interfaces::money::model;

namespace {

// Must equal the name the service logs under, or the captures stay empty and the counts below
// fail.
constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.money.MoneyServices";

class MoneyServicesTest : public ::testing::Test {
protected:
    // Only events of the four listed types reach bench.heard. A type missing here would make
    // heardLast return null and let checks for an empty list pass without proving anything.
    client::testing::SessionServiceBench<MoneyServices> bench{
        "MoneyServices",
        {"getCurrentCreditsCompleted", "cashInResponseReceived", "cashOutResponseReceived",
         "getExternalCreditsCompleted"}};
    // An alias into the bench, so it has to be declared after it.
    std::shared_ptr<MoneyServices>& service = bench.service;
};

TEST_F(MoneyServicesTest, ACreditsRequestIsAnsweredWithTheAmountCurrencyAndParameters) {
    service->getCurrentCreditsAsync(nullptr);
    EXPECT_EQ(bench.lastCommand(), "<GetCurrentCredits CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    const auto id = bench.lastCommandId();
    // Written out with receive, because answer builds a self-closing element and could not carry
    // the Parameter children.
    bench.receive("<CreditsData CommandId=\"" + id +
                  "\" CommandType=\"Response\" Amount=\"250.5\" Currency=\"EUR\">"
                  "<Parameter Type=\"Decimal\" Name=\"Freebet\" Value=\"5\"/>"
                  "<Parameter Name=\"Untyped\" Value=\"1\"/></CreditsData>");

    ASSERT_EQ(bench.heard.size(), 1U);
    const auto event = bench.heardLast<events::GetCurrentCreditsCompletedEvent>();
    ASSERT_TRUE(event);
    // The event's timestamp is the command id read as a number, so id "12" gives 12.0.
    EXPECT_EQ(event->Timestamp(), std::stod(id));
    const auto& credits = *event->credits();
    EXPECT_DOUBLE_EQ(credits.amount, 250.5);
    EXPECT_EQ(credits.currency, "EUR");
    EXPECT_EQ(credits.status, "");
    ASSERT_TRUE(credits.params());
    ASSERT_EQ(credits.params()->items().size(), 1U) << "the parameter without a Type is skipped";
    const auto freebet = credits.GetNamedParameter("Freebet");
    ASSERT_TRUE(freebet);
    // A parameter of type Decimal arrives boxed as a platform::Number; any other kind of value
    // would make this cast null.
    const auto value = std::dynamic_pointer_cast<platform::Number>(freebet->value());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->value(), 5);
}

TEST_F(MoneyServicesTest, AnswersWithoutAttributesReadAsEmptyAndZeroAndAbsentNewAmountStaysMinusOne) {
    service->getCurrentCreditsAsync(nullptr);
    bench.answer("CreditsData");
    auto credits = bench.heardLast<events::GetCurrentCreditsCompletedEvent>();
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->credits()->amount, 0);
    EXPECT_EQ(credits->credits()->currency, "");
    // Without Parameter children the container is still there, only empty, so readers need no null
    // check.
    ASSERT_TRUE(credits->credits()->params());
    EXPECT_TRUE(credits->credits()->params()->items().empty());

    struct Case {
        const char* attributes;
        double newAmount;
    };
    // The -1 separates "no new amount given" from a real balance of zero: a missing NewAmount
    // stays -1, while "0" reads as 0.
    for (const auto& [attributes, newAmount] :
         {Case{"Status=\"OK\"", -1}, Case{"Status=\"OK\" NewAmount=\"0\"", 0},
          Case{"Status=\"OK\" NewAmount=\"12.5\"", 12.5}}) {
        // Each round sends its own command, since answer takes its id from the last message sent.
        service->cashInAsync(nullptr, std::make_shared<models::CashInOutModel>());
        bench.answer("CashInResponse", attributes);
        const auto cashIn = bench.heardLast<events::CashInResponseReceivedEvent>();
        ASSERT_TRUE(cashIn) << attributes;
        EXPECT_EQ(cashIn->StatusModel()->Status, "OK");
        EXPECT_EQ(cashIn->StatusModel()->NewAmount, newAmount) << attributes;
    }

    service->cashOutAsync(nullptr, std::make_shared<models::CashInOutModel>());
    // Text that is not a number becomes NaN rather than 0 or -1. NaN is unequal even to itself,
    // hence the isnan check below.
    bench.answer("CashOutResponse", "Status=\"NOT_ENOUGH_FUNDS\" NewAmount=\"lots\"");
    const auto cashOut = bench.heardLast<events::CashOutResponseReceivedEvent>();
    ASSERT_TRUE(cashOut);
    EXPECT_EQ(cashOut->StatusModel()->Status, "NOT_ENOUGH_FUNDS");
    EXPECT_TRUE(std::isnan(cashOut->StatusModel()->NewAmount));
}

TEST_F(MoneyServicesTest, ExternalCreditsCarryTheAccountStatusAndNoParameters) {
    service->getExternalCreditsAsync(nullptr);
    // The trailing space ends the element name, so a longer name with the same beginning would not
    // match.
    EXPECT_NE(bench.lastCommand().find("<GetExternalAccountCredits "), std::string::npos);
    bench.receive("<ExternalCreditsData CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\" Amount=\"3\" Currency=\"USD\" "
                  "ExternalAccountStatus=\"EXTERNAL_SESSION_EXPIRED\">"
                  "<Parameter Type=\"Decimal\" Name=\"Freebet\" Value=\"5\"/></ExternalCreditsData>");
    const auto event = bench.heardLast<events::GetExternalCreditsCompletedEvent>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->credits()->amount, 3);
    EXPECT_EQ(event->credits()->status, "EXTERNAL_SESSION_EXPIRED");
    // The same Freebet element is readable from a CreditsData answer, but in external credits it
    // is ignored and the lookup gives null.
    EXPECT_EQ(event->credits()->GetNamedParameter("Freebet"), nullptr);
}

TEST_F(MoneyServicesTest, ADepositIsAnInternalCashInWithoutItsCreditType) {
    auto deposit = std::make_shared<models::AddDepositModel>();
    deposit->amount = 10;
    deposit->currency = "EUR";
    // Set on purpose: the exact comparison below then shows that the value is dropped, not merely
    // unset.
    deposit->CreditType = 1;
    service->addDepositAsync(nullptr, deposit);
    EXPECT_EQ(bench.lastCommand(),
              "<CashIn Amount=\"10\" Currency=\"EUR\" PaymentProvider=\"INTERNAL\" CommandId=\"" +
                  bench.lastCommandId() + "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");

    // The currency is left unset here and goes out as the literal text "null". Unlike the deposit,
    // a cash-out names no payment provider.
    auto cashOut = std::make_shared<models::CashInOutModel>();
    cashOut->Amount = 2.25;
    service->cashOutAsync(nullptr, cashOut);
    EXPECT_EQ(bench.lastCommand(), "<CashOut Amount=\"2.25\" Currency=\"null\" CommandId=\"" +
                                       bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
}

TEST_F(MoneyServicesTest, TwoCreditRequestsAreBothQueuedAndEachAnswerKeepsItsOwnTimestamp) {
    service->getCurrentCreditsAsync(nullptr);
    const auto first = bench.lastCommandId();
    service->getCurrentCreditsAsync(nullptr);
    const auto second = bench.lastCommandId();
    EXPECT_EQ(std::stoi(second), std::stoi(first) + 1);
    // Neither request has been answered yet, so both are still held; the second does not replace
    // the first.
    EXPECT_EQ(bench.queue->commands().size(), 2U);

    // Answered in reverse order, to show that answers are paired by id and not by arrival. The
    // first event heard therefore carries the second id.
    bench.receive("<CreditsData CommandId=\"" + second + "\" CommandType=\"Response\" Amount=\"2\"/>");
    bench.receive("<CreditsData CommandId=\"" + first + "\" CommandType=\"Response\" Amount=\"1\"/>");
    ASSERT_EQ(bench.heard.size(), 2U);
    EXPECT_EQ(std::dynamic_pointer_cast<events::GetCurrentCreditsCompletedEvent>(bench.heard[0])->Timestamp(),
              std::stod(second));
    EXPECT_EQ(std::dynamic_pointer_cast<events::GetCurrentCreditsCompletedEvent>(bench.heard[1])->Timestamp(),
              std::stod(first));
}

TEST_F(MoneyServicesTest, UnknownAndUnmatchedCommandsRaiseNothingAndAreLogged) {
    const LogCapture service_log(SERVICE_LOGGER);
    const LogCapture manager_log("net.Lumora.online.client.protocol.ProtocolManager");
    bench.receive("<SetCurrentCredits CommandId=\"5\" CommandType=\"Request\" Amount=\"1\"/>");
    // A Response with an id that no command of this test used, so there is no request to pair it
    // with.
    bench.receive("<CreditsData CommandId=\"999999\" CommandType=\"Response\" Amount=\"1\"/>");

    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(manager_log.contains("WARNING Unknown element SetCurrentCredits"));
    // One warning for each message: the unknown element and the unmatched answer both reach the
    // service as a null message.
    EXPECT_EQ(service_log.count("WARNING Could not handle the message: null"), 2U);
}

TEST_F(MoneyServicesTest, OperationsWithoutModelSendNothing) {
    const LogCapture log(SERVICE_LOGGER);
    service->addDepositAsync(nullptr, nullptr);
    service->cashInAsync(nullptr, nullptr);
    service->cashOutAsync(nullptr, nullptr);
    EXPECT_TRUE(bench.transport->sent.empty());
    // One SEVERE entry for each of the three null models, and nothing reaches the transport.
    EXPECT_EQ(log.atLevel("SEVERE").size(), 3U);
}

TEST(CurrencyConfigurationTest, OnlyDollarCodesShowTheDollarSign) {
    for (const auto* code : {"US", "USD"}) {
        EXPECT_EQ(CurrencyConfiguration::getCurrencySymbol(code), "$") << code;
    }
    // GBP and an empty code get the euro sign as well, the same one the default gives.
    for (const auto* code : {"EUR", "GBP", ""}) {
        EXPECT_EQ(CurrencyConfiguration::getCurrencySymbol(code), "€") << code;
    }
    EXPECT_EQ(CurrencyConfiguration::getDefaultCurrencySymbol(), "€");
}

} // namespace
