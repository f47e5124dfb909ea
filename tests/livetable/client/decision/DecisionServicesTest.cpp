/*
 * Checks both directions of DecisionServices on a session bench. Outgoing CheckDecision and
 * FinalDecision commands are compared as XML and followed in the resend queue until an answer
 * takes them off. Incoming XML is turned into events whose models are read field by field, with
 * attention to what a missing or unreadable attribute becomes. Most incoming cases go through
 * push(), while the replay and unknown-command tests call handleMessage directly to choose the
 * request passed along or to see whether the message was handled.
 */
#include "livetable/client/decision/DecisionServices.h"

#include "comm/client/interfaces/models/CheckDecision.h"
#include "comm/client/interfaces/models/FinalDecision.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/LogCapture.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/decision/event/AvailableDecisionListReceivedEvent.h"
#include "session/client/interfaces/decision/event/DecisionStatusReceivedEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using client::decision::DecisionServices;
using client::testing::LogCapture;
namespace events = client::interfaces::decision::event;
namespace model = client::interfaces::decision::model;

namespace {

constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.decision.DecisionServices";

model::DecisionModelPtr decision(const std::string& id, const std::string& hand, const std::string& type) {
    auto made = std::make_shared<model::DecisionModel>();
    made->Id = id;
    made->Hand = hand;
    made->Type = type;
    return made;
}

class DecisionServicesTest : public ::testing::Test {
protected:
    client::testing::SessionServiceBench<DecisionServices> bench{
        "DecisionServices",
        {"availableDecisionListResponse", "decisionStatusResponse", "decisionStatsSummaryReceived",
         "decisionStartReceived", "decisionResponse", "finalDecisionResponse"}};
    std::shared_ptr<DecisionServices>& service = bench.service;

    // The event the pushed command raises; it must be the last one heard.
    template <typename Event> std::shared_ptr<Event> push(const std::string& name, const std::string& rest) {
        // The caller's `rest` has to finish the element, either with "/>" or with a body and its
        // end tag. The fixed CommandId 12 must come back as the event's Timestamp.
        bench.receive("<" + name + " CommandId=\"12\" CommandType=\"Request\" " + rest);
        const auto event = bench.heardLast<Event>();
        // An EXPECT, because ASSERT macros work only in functions returning void. A missing event
        // therefore comes back as null, and the caller has to test it before use.
        EXPECT_TRUE(event) << name;
        if (event) {
            EXPECT_EQ(event->Timestamp(), 12);
        }
        return event;
    }
};

TEST_F(DecisionServicesTest, CheckDecisionSendsTheDecisionsInOrderAsAComplexRequest) {
    // Both decisions travel in one command, in the order given. Each model's Id goes out as
    // DecisionId.
    service->checkDecision("g1", {decision("d1", "0", "HIT"), decision("d2", "1", "STAND")});
    EXPECT_EQ(bench.lastCommand(),
              "<CheckDecision GameId=\"g1\" CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\">"
                  "<Decision DecisionId=\"d1\" Hand=\"0\" Type=\"HIT\"/>"
                  "<Decision DecisionId=\"d2\" Hand=\"1\" Type=\"STAND\"/></CheckDecision>");
    EXPECT_EQ(bench.transport->sent.size(), 1U);

    service->finalDecision("g1", "f9");
    EXPECT_EQ(bench.lastCommand(), "<FinalDecision GameId=\"g1\" FinalDecisionId=\"f9\" CommandId=\"" +
                                       bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    // Neither command has been answered, so both are still held for resending.
    EXPECT_EQ(bench.queue->commands().size(), 2U);
}

// The server would never answer an empty CheckDecision, and its resends would end the connection.
TEST_F(DecisionServicesTest, CheckDecisionWithoutDecisionsLogsAndSendsNothing) {
    LogCapture log(SERVICE_LOGGER);
    service->checkDecision("g1", {});
    EXPECT_TRUE(bench.transport->sent.empty());
    // The queue is checked as well as the transport, since a command held there could still go out
    // later.
    EXPECT_TRUE(bench.queue->commands().empty());
    EXPECT_TRUE(log.contains("SEVERE no decisions to send"));
}

TEST_F(DecisionServicesTest, AStatusAnsweringAQueuedCheckDecisionEndsItsResendingAndItsRepeatIsDropped) {
    service->checkDecision("g1", {decision("PickBonus", "3", "PickBonus")});
    // The answer repeats the id of the queued request, which is what ends the resending. Its
    // second DecisionInfo has no Status, and that reads as an empty string without spoiling the
    // rest of the message.
    const auto answer = "<DecisionStatus CommandId=\"" + bench.lastCommandId() +
                        "\" CommandType=\"Response\" GameId=\"g1\">"
                        "<DecisionInfo Hand=\"3\" Status=\"OK\"/><DecisionInfo Hand=\"4\"/></DecisionStatus>";
    bench.receive(answer);
    ASSERT_EQ(bench.heard.size(), 1U);
    const auto event = bench.heardLast<events::DecisionStatusReceivedEvent>();
    ASSERT_TRUE(event && event->decisionStatusModel);
    EXPECT_EQ(event->Timestamp(), std::stod(bench.lastCommandId()));
    EXPECT_EQ(event->RequestMessageModel(), nullptr) << "a live answer comes without its request";
    const auto& infos = event->decisionStatusModel->decisionInfos;
    ASSERT_EQ(infos.size(), 2U);
    EXPECT_EQ(infos[0]->hand, "3");
    EXPECT_EQ(infos[0]->status, "OK");
    EXPECT_EQ(infos[1]->status, "");
    EXPECT_TRUE(bench.queue->commands().empty());

    LogCapture log(SERVICE_LOGGER);
    // The same text a second time finds no waiting request any more, so the count of heard events
    // stays at 1 and only a warning is logged.
    bench.receive(answer);
    EXPECT_EQ(bench.heard.size(), 1U);
    EXPECT_TRUE(log.contains("WARNING Could not handle the message: null"));
}

TEST_F(DecisionServicesTest, ReplayedAnswersCarryTheRequestRecordOfTheirOwnKind) {
    const auto check = std::make_shared<client::interfaces::models::CheckDecision>();
    const auto final = std::make_shared<client::interfaces::models::FinalDecision>();
    // `request` is handed to the service along with the answer; `carried` is what the event must
    // then give back. A request of the other kind is replaced by null, so a listener never gets a
    // FinalDecision with a DecisionStatus.
    struct Case {
        const char* command;
        platform::ObjectPtr request;
        platform::ObjectPtr carried;
    };
    // Nothing reads this object; it matters by being alive. It lasts to the end of the test, so
    // each answer in the loop is handled as part of a replay, where an event may carry its
    // request.
    const client::protocol::RestoreReplayScope replaying;
    for (const auto& c :
         {Case{"DecisionStatus", check, check}, Case{"DecisionStatus", final, nullptr},
          Case{"FinalDecisionResponse", final, final}, Case{"FinalDecisionResponse", check, nullptr}}) {
        const auto answer =
            platform::xml::XmlParser::parse(std::string("<") + c.command +
                                            " CommandId=\"4\" CommandType=\"Response\" Status=\"OK\">"
                                            "<Restore>true</Restore></" +
                                            c.command + ">");
        // Called directly instead of through bench.receive, so that the request can be chosen
        // freely. A request of the wrong kind still leaves the answer handled.
        EXPECT_TRUE(service->handleMessage(answer, nullptr, c.request)->handled()) << c.command;
        const auto event = std::dynamic_pointer_cast<client::event::BaseEvent>(bench.heard.back());
        EXPECT_EQ(event->RequestMessageModel(), c.carried) << c.command;
    }
    // The last case of the loop was a FinalDecisionResponse, so this is the latest event. Its Hand
    // was missing from the XML and stays unset.
    const auto final_ = bench.heardLast<events::FinalDecisionResponseEvent>();
    ASSERT_TRUE(final_ && final_->FinalDecisionResponseModel);
    EXPECT_EQ(final_->FinalDecisionResponseModel->status, "OK");
    EXPECT_FALSE(final_->FinalDecisionResponseModel->hand);
}

TEST_F(DecisionServicesTest, AvailableDecisionsConvertTheirFlagsNumbersAndAbsentList) {
    // Without any AvailableDecision child the list itself is unset, so a reader has to test
    // Decisions before dereferencing it.
    auto empty = push<events::AvailableDecisionListReceivedEvent>("AvailableDecisionList",
                                                                  "GameId=\"g1\" FinalDecisionId=\"f1\"/>");
    ASSERT_TRUE(empty && empty->availableDecisionListModel);
    EXPECT_EQ(empty->availableDecisionListModel->GameId, "g1");
    EXPECT_EQ(empty->availableDecisionListModel->FinalDecisionId, "f1");
    EXPECT_FALSE(empty->availableDecisionListModel->Decisions) << "absent, not empty";

    // "30s" is read by its leading digits and gives 30. The second decision has neither Timeout
    // nor BetValue: the first becomes 0, the second NaN, which equals nothing, not even itself,
    // and so needs isnan.
    const auto list = push<events::AvailableDecisionListReceivedEvent>(
        "AvailableDecisionList",
        "GameId=\"g1\"><AvailableDecision Hand=\"0\" Type=\"HIT\" Timeout=\"30s\" Bet=\"true\" "
        "BetValue=\"2.5\" "
        "DecisionId=\"d1\"/><AvailableDecision Bet=\"True\"/></AvailableDecisionList>");
    ASSERT_TRUE(list && list->availableDecisionListModel && list->availableDecisionListModel->Decisions);
    const auto& decisions = *list->availableDecisionListModel->Decisions;
    ASSERT_EQ(decisions.size(), 2U);
    EXPECT_EQ(decisions[0]->Hand, "0");
    EXPECT_EQ(decisions[0]->Type, "HIT");
    EXPECT_EQ(decisions[0]->TimeOut, 30);
    EXPECT_TRUE(decisions[0]->BettingEnabled);
    EXPECT_EQ(decisions[0]->BetValue, 2.5);
    EXPECT_EQ(decisions[0]->Id, "d1");
    EXPECT_FALSE(decisions[1]->BettingEnabled) << "\"Bet\" counts only as exactly \"true\"";
    EXPECT_EQ(decisions[1]->TimeOut, 0);
    EXPECT_TRUE(std::isnan(decisions[1]->BetValue));
}

TEST_F(DecisionServicesTest, AStatsSummaryReadsItsPositionsAndWithoutThemRaisesNoModel) {
    // "4.9" is cut to 4, not rounded to 5, and a missing count becomes 0. "TRUE" is accepted for
    // Deal, whereas Bet in the list of available decisions has to be written "true".
    const auto summary = push<events::DecisionStatsSummaryEvent>(
        "DecisionStatsSummary",
        "GameId=\"g1\" Deal=\"TRUE\"><Positions><Position Id=\"p1\"><DecisionStats>"
        "<DecisionStat DecisionType=\"HIT\" DecisionCount=\"4.9\"/>"
        "<DecisionStat DecisionType=\"STAND\"/></DecisionStats></Position></Positions>"
        "</DecisionStatsSummary>");
    ASSERT_TRUE(summary && summary->DecisionStatsSummary);
    EXPECT_TRUE(summary->DecisionStatsSummary->Deal) << "\"Deal\" is true in any letter case";
    ASSERT_EQ(summary->DecisionStatsSummary->Positions.size(), 1U);
    const auto& position = *summary->DecisionStatsSummary->Positions[0];
    EXPECT_EQ(position.Id, "p1");
    ASSERT_EQ(position.DecisionStas.size(), 2U);
    EXPECT_EQ(position.DecisionStas[0]->DecisionTypeData, "HIT");
    EXPECT_EQ(position.DecisionStas[0]->DecisionCount, 4);
    EXPECT_EQ(position.DecisionStas[1]->DecisionCount, 0);

    LogCapture log("net.Lumora.online.client.decision.msg.DecisionServiceMsg");
    // One summary has no Positions, the other a Position without DecisionStats. Each logs one
    // SEVERE line and still raises its event, but with a null model, so listeners have to check
    // for it.
    for (const char* broken :
         {"GameId=\"g1\"/>", "><Positions><Position Id=\"p1\"/></Positions></DecisionStatsSummary>"}) {
        const auto event = push<events::DecisionStatsSummaryEvent>("DecisionStatsSummary", broken);
        ASSERT_TRUE(event) << broken;
        EXPECT_FALSE(event->DecisionStatsSummary) << broken;
    }
    const auto severe = log.atLevel("SEVERE");
    ASSERT_EQ(severe.size(), 2U);
    // rfind with start position 0 can match only at the very beginning, which makes this a test
    // for the prefix.
    EXPECT_EQ(severe[0].rfind("SEVERE Error parsing XML: ", 0), 0U) << severe[0];
}

TEST_F(DecisionServicesTest, DecisionStartReadsADateTimeAndLeavesAnUnreadableOneUnset) {
    using namespace std::chrono;
    // The fraction of a second survives in Start, down to 250 ms, and the time is taken as UTC.
    // Interval loses its fraction: "15.8" gives 15.
    const auto start = push<events::DecisionStartEvent>(
        "DecisionStart", "GameId=\"g1\" Interval=\"15.8\" Start=\"2024-05-01T12:30:00.250Z\"/>");
    ASSERT_TRUE(start && start->DecStartModel && start->DecStartModel->Start);
    EXPECT_EQ(start->DecStartModel->Interval, 15);
    EXPECT_EQ(*start->DecStartModel->Start, sys_days{2024y / May / 1} + 12h + 30min + 250ms);
    // Missing and unreadable values end alike: "1500" is no date-time and leaves Start unset, and
    // "soon" gives an Interval of 0.
    for (const char* rest : {"GameId=\"g1\"/>", "Start=\"1500\" Interval=\"soon\"/>"}) {
        const auto unset = push<events::DecisionStartEvent>("DecisionStart", rest);
        ASSERT_TRUE(unset && unset->DecStartModel) << rest;
        EXPECT_FALSE(unset->DecStartModel->Start) << rest;
        EXPECT_EQ(unset->DecStartModel->Interval, 0) << rest;
    }
}

TEST_F(DecisionServicesTest, ADecisionPushLeavesItsIdUnsetAndTheClientsOwnCommandsAreUnknown) {
    // The pushed DecisionId "d7" does not reach the model, whose Id stays empty, while the same
    // attribute on an AvailableDecision does fill Id. Code that handles this event cannot find the
    // decision by its Id.
    const auto pushed = push<events::DecisionReceivedEvent>(
        "Decision", "GameId=\"g1\" Hand=\"2\" Type=\"SPLIT\" AdditionalData=\"x\" DecisionId=\"d7\"/>");
    ASSERT_TRUE(pushed && pushed->decisionModel);
    EXPECT_EQ(pushed->decisionModel->GameId, "g1");
    EXPECT_EQ(pushed->decisionModel->Hand, "2");
    EXPECT_EQ(pushed->decisionModel->Type, "SPLIT");
    EXPECT_EQ(pushed->decisionModel->AdditionalData, "x");
    EXPECT_EQ(pushed->decisionModel->Id, "");

    LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    // Taken after the push above, so that only events raised by the loop would change it.
    const auto heard = bench.heard.size();
    // These two elements exist only in the outgoing direction. When one arrives it is reported as
    // not handled, logged as unknown and raises no event.
    for (const char* name : {"CheckDecision", "FinalDecision"}) {
        const auto command = platform::xml::XmlParser::parse(std::string("<") + name +
                                                             " CommandId=\"3\" CommandType=\"Request\"/>");
        EXPECT_FALSE(service->handleMessage(command, nullptr, nullptr)->handled()) << name;
        EXPECT_TRUE(manager.contains(std::string("WARNING Unknown element ") + name));
    }
    EXPECT_EQ(bench.heard.size(), heard);
}

} // namespace
