/*
 * Checks the card service on the same kind of bench: requests are compared as the XML they send,
 * and pushed commands are read back through the events they raise. Cards arrive as hands with
 * cards inside, and the tests follow ids, flags and missing parts from the XML into the model.
 * GetCards stays in a queue and is sent again until its answer comes, whereas CardOverride is sent
 * once. CardOverride also exists as a command of the server, which raises an event instead.
 */
#include "livetable/client/card/CardServices.h"

#include "foundation/client/LogCapture.h"
#include "platform/loop/TestScheduler.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/card/event/CardReceivedEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

using client::card::CardServices;
using client::testing::LogCapture;
namespace events = client::interfaces::card::event;

namespace {

class CardServicesTest : public ::testing::Test {
protected:
    client::testing::SessionServiceBench<CardServices> bench{"CardServices",
                                                             {"cardReceived", "cardOverride"}};
    std::shared_ptr<CardServices>& service = bench.service;

    // The cards of one pushed command, which must raise "cardReceived".
    std::shared_ptr<client::interfaces::card::model::CardsModel> cardsOf(const std::string& command) {
        bench.receive(command);
        const auto event = bench.heardLast<events::CardReceivedEvent>();
        // A failed check here does not stop the test, so a missing event is returned as null for
        // the caller to deal with.
        EXPECT_TRUE(event) << command;
        return event ? event->cardsModel : nullptr;
    }
};

TEST_F(CardServicesTest, GetCardsIsAComplexRequestResentUnansweredWithItsIdMarkedAsRetry) {
    service->getCards();
    const auto id = bench.lastCommandId();
    const std::string first =
        "<GetCards CommandId=\"" + id + "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>";
    EXPECT_EQ(bench.lastCommand(), first);

    // No answer has come, so the request goes out a second time. The id stays the same and only
    // the retry mark changes from 0 to 1, which lets the later answer match either copy.
    client::testing::testScheduler().advance(5000);
    ASSERT_EQ(bench.transport->sent.size(), 2U);
    EXPECT_EQ(bench.lastCommand(),
              "<GetCards CommandId=\"" + id + "\" CommandType=\"ComplexRequest\" CommandRetry=\"1\"/>");

    // The answer to GetCards is named Cards and is matched by its CommandId. It raises the event
    // and also takes the request out of the queue.
    bench.receive("<Cards CommandId=\"" + id + "\" CommandType=\"Response\"/>");
    ASSERT_EQ(bench.heard.size(), 1U);
    EXPECT_EQ(bench.heardLast<events::CardReceivedEvent>()->Timestamp(), std::stod(id));
    EXPECT_TRUE(bench.queue->commands().empty()) << "the answer ends the resending";
}

TEST_F(CardServicesTest, CardOverrideWritesTheHandAsNullWhenNoneIsGiven) {
    service->cardOverride();
    // Without arguments the hand is written as the word null and the order as 0; neither attribute
    // is left out.
    EXPECT_EQ(bench.lastCommand(), "<CardOverride Hand=\"null\" Order=\"0\" CommandId=\"" +
                                       bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    service->cardOverride("h2", 3);
    EXPECT_EQ(bench.lastCommand(), "<CardOverride Hand=\"h2\" Order=\"3\" CommandId=\"" +
                                       bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    // The queue holds requests that wait for an answer, and a command of type Request does not
    // enter it.
    EXPECT_TRUE(bench.queue->commands().empty()) << "a plain request is not held for resending";
}

TEST_F(CardServicesTest, HandsAndCardsAreReadInOrderWithTheirHandsIdAndUnsetListsWhenAbsent) {
    // No Hand element means an unset list, the same rule that a hand without cards follows below.
    EXPECT_FALSE(cardsOf("<Cards CommandId=\"7\" CommandType=\"Request\"/>")->Hand);

    // The first hand has one full card and one without Order or Orientation; the second hand is
    // empty. Together they show the order of reading and the defaults.
    const auto cards = cardsOf("<Cards CommandId=\"8\" CommandType=\"Request\">"
                               "<Hand Id=\"h1\" EventType=\"ADDED\" CardSum=\"21\">"
                               "<Card Value=\"ACE\" Suit=\"S\" Orientation=\"VERTICAL\" Order=\"3\"/>"
                               "<Card Value=\"KING\" Suit=\"H\"/></Hand>"
                               "<Hand Id=\"h2\"/></Cards>");
    ASSERT_TRUE(cards && cards->Hand);
    ASSERT_EQ(cards->Hand->size(), 2U);
    const auto& first = *cards->Hand->at(0);
    EXPECT_EQ(first.Id, "h1");
    EXPECT_EQ(first.EventType, "ADDED");
    // The sum stays a text, while the Order of a card is read as a number.
    EXPECT_EQ(first.CardSum, "21");
    ASSERT_TRUE(first.Cards);
    ASSERT_EQ(first.Cards->size(), 2U);
    EXPECT_EQ(first.Cards->at(0)->Value, "ACE");
    EXPECT_EQ(first.Cards->at(0)->Suit, "S");
    EXPECT_EQ(first.Cards->at(0)->Orientation, "VERTICAL");
    EXPECT_EQ(first.Cards->at(0)->Order, 3);
    EXPECT_EQ(first.Cards->at(1)->Order, 0) << "a missing Order";
    // The XML of a card does not name its hand; the id is taken from the Hand element around it,
    // for both cards alike.
    for (const auto& card : *first.Cards) {
        EXPECT_EQ(card->HandId, "h1");
    }
    EXPECT_EQ(cards->Hand->at(1)->Id, "h2");
    EXPECT_FALSE(cards->Hand->at(1)->Cards) << "a hand without cards has no card list, not an empty one";
    EXPECT_EQ(bench.heardLast<events::CardReceivedEvent>()->Timestamp(), 8);
}

TEST_F(CardServicesTest, CardFlagsFollowTheirCommandAndAreTrueOnlyForTrueInAnyCase) {
    struct Case {
        const char* command;
        const char* attributes;
        bool error;
        bool lastDecision;
        bool verificationRequired;
    };
    // The first two rows carry the same kind of attributes and differ in the command:
    // OverrideCards leaves Error false even for "TRUE", while the other two flags are read as in
    // Cards. The third row shows that "yes" is not taken for true, and the last that missing
    // attributes are false.
    for (const auto& c : {
             Case{"Cards", "Error=\"TRUE\" LastDecision=\"True\" VerificationRequired=\"true\"", true, true,
                  true},
             Case{"OverrideCards", "Error=\"TRUE\" LastDecision=\"True\" VerificationRequired=\"TRUE\"",
                  false, true, true},
             Case{"Cards", "Error=\"yes\" LastDecision=\"yes\" VerificationRequired=\"false\"", false, false,
                  false},
             Case{"Cards", "", false, false, false},
         }) {
        // Puts the attributes on a single card in a single hand, so the front of each list below
        // is the card under test.
        const std::string command = std::string("<") + c.command +
                                    " CommandId=\"3\" CommandType=\"Request\">" + "<Hand Id=\"h\"><Card " +
                                    c.attributes + "/></Hand></" + c.command + ">";
        const auto cards = cardsOf(command);
        ASSERT_TRUE(cards && cards->Hand && cards->Hand->front()->Cards) << command;
        const auto& card = *cards->Hand->front()->Cards->front();
        EXPECT_EQ(card.Error, c.error) << command;
        EXPECT_EQ(card.LastDecision, c.lastDecision) << command;
        EXPECT_EQ(card.verificationRequired, c.verificationRequired) << command;
    }
}

TEST_F(CardServicesTest, ACardOverrideOfTheServerRaisesItsHandAndOrderAndTakesNoCommandId) {
    // Sent to learn which CommandId the service has reached before the server's command arrives.
    service->getCards();
    const auto before = std::stoi(bench.lastCommandId());
    bench.receive("<CardOverride CommandId=\"41\" CommandType=\"Request\" Hand=\"h3\" Order=\"2.7\"/>");
    const auto event = bench.heardLast<events::CardOverrideEvent>();
    ASSERT_TRUE(event && event->cardOverrideModel);
    EXPECT_EQ(event->Type(), "cardOverride");
    EXPECT_EQ(event->cardOverrideModel->Hand, "h3");
    // "2.7" is cut to 2, not rounded to 3.
    EXPECT_EQ(event->cardOverrideModel->Order, 2);
    EXPECT_EQ(event->Timestamp(), 41);
    service->getCards();
    // The server's 41 leaves the service's own count alone: the next request gets the id right
    // after the first one.
    EXPECT_EQ(std::stoi(bench.lastCommandId()), before + 1);
}

TEST_F(CardServicesTest, UnknownCommandsAndUnmatchedAnswersRaiseNothingAndAreLogged) {
    LogCapture log("net.Lumora.online.client.card.CardServices");
    LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    // The handler registered with the transport is called directly, since its returned info tells
    // whether a command was handled.
    const auto handler = bench.transport->handlers.at("CardServices").handler;
    // Two ways to fail: GetCards is a request the service itself sends and does not know as an
    // incoming command, while Cards is known but answers an id, 999, that nobody waits for.
    for (const char* command : {"<Message><CardServices><GetCards CommandId=\"5\" CommandType=\"Request\"/>"
                                "</CardServices></Message>",
                                "<Message><CardServices><Cards CommandId=\"999\" CommandType=\"Response\"/>"
                                "</CardServices></Message>"}) {
        const auto root = platform::xml::XmlParser::parse(command);
        const auto info =
            handler->handleMessage(root.elements().front().elements().front(), nullptr, nullptr);
        EXPECT_FALSE(info->handled()) << command;
    }
    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(manager.contains("WARNING Unknown element GetCards"));
    // Both commands end in this warning, but the unknown element is reported by the protocol
    // manager's logger as well.
    EXPECT_EQ(log.count("WARNING Could not handle the message: null"), 2U);
}

} // namespace
