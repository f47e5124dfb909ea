/*
 * Checks which incoming commands ProtocolManager lets through, by sending requests over a
 * recording transport and then parsing answers to them. The transport passes what is sent to the
 * shared CommandQueue, where an ordinary answer must find its waiting request; that request then
 * leaves the queue and becomes LastResponseCommand. Time moves when a test advances the test
 * scheduler. The queue and the retry setting are shared between tests, so the fixture resets them
 * before and after each one.
 */
#include "comm/client/protocol/ProtocolManager.h"
#include "comm/client/protocol/RestoreReplayScope.h"

#include "comm/client/CommandMsgDouble.h"
#include "comm/client/RecordingTransport.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/protocol/msg/SerializationWrapper.h"
#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

using client::protocol::msg::Message;
using client::queue::CommandQueue;
using client::testing::CommandMsgDouble;
using client::testing::LogCapture;
using platform::xml::XmlParser;

namespace {

// Supplies the table from element name to message builder that parseWithTable works from, and
// makes checkMessage callable from the tests. Plain builds a message that is no CommandMsg, to
// reach the refusal of such messages.
class GameManagerDouble : public client::protocol::ProtocolManager {
public:
    client::interfaces::util::protocol::IMessagePtr
    parseMessage(const platform::xml::Node& command) override {
        static const MessageTable table{
            {"Answer", [](const auto& c) { return std::make_shared<CommandMsgDouble>("GameServices", c); }},
            {"KeyExchangeData",
             [](const auto& c) { return std::make_shared<CommandMsgDouble>("GeneralServices", c); }},
            {"Plain", [](const auto& c) { return std::make_shared<client::testing::PlainMsgDouble>(c); }},
        };
        return parseWithTable(table, command);
    }
    using ProtocolManager::checkMessage;
};

class ProtocolManagerTest : public ::testing::Test {
protected:
    // The queue must be registered with the link before the first send, or the requests would not
    // reach it. messageRetry has to be on for answers to be matched at all, and one test turns it
    // off.
    void SetUp() override {
        client::testing::testScheduler();
        queue = CommandQueue::getInstance();
        queue->stopQueue();
        link->registerSendMessageHandler(queue);
        client::settings::VariableHolder::getInstance().messageRetry(true);
    }
    void TearDown() override {
        queue->stopQueue();
        client::settings::VariableHolder::getInstance().messageRetry(true);
    }

    void send(double id, const std::string& type) {
        link->sendMessage(CommandMsgDouble::outgoing("GameServices", "Request", id, type));
    }
    client::interfaces::util::protocol::IMessagePtr parse(const std::string& command) {
        return manager.parseMessage(XmlParser::parse(command));
    }

    static void advance(double ms) { client::testing::testScheduler().advance(ms); }

    std::shared_ptr<CommandQueue> queue;
    std::shared_ptr<client::testing::RecordingTransport> link =
        std::make_shared<client::testing::RecordingTransport>();
    GameManagerDouble manager;
};

} // namespace

TEST_F(ProtocolManagerTest, AnAnswerTakesItsRequestOutOfTheQueueOnce) {
    send(5, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    EXPECT_NE(parse(R"(<Answer CommandId="5" CommandType="Response"/>)"), nullptr);
    EXPECT_TRUE(queue->commands().empty());
    ASSERT_NE(manager.LastResponseCommand(), nullptr);
    EXPECT_EQ(manager.LastResponseCommand()->id(), 5);
    EXPECT_EQ(manager.LastResponseCommand()->transportServiceInstance(), nullptr);

    // The first answer used up the request, so the repeat finds nothing waiting; the failed match
    // also sets LastResponseCommand back to null.
    EXPECT_EQ(parse(R"(<Answer CommandId="5" CommandType="Response"/>)"), nullptr);
    EXPECT_EQ(manager.LastResponseCommand(), nullptr);
}

// The key agreement's steps go out typed, with CommandId 0, and are answered with CommandId 0.
// Each answer takes its step out of the queue, so that neither the response timer started for the
// step nor the step's drop at the retry tick takes it for late while other commands wait; a
// request that is answered late is still warned about.
TEST_F(ProtocolManagerTest, AKeyAgreementAnswerTakesItsTypedStepOutOfTheQueue) {
    auto step = std::make_shared<client::interfaces::models::KeyExchangeData>();
    step->Status = "INIT";
    step->CommandType = Message::MESSAGE_TYPE_COMPLEX_REQUEST;
    LogCapture log("net.Lumora.online.client.queue.CommandQueue");
    link->sendMessage(nullptr, client::protocol::msg::SerializationWrapper::wrapAround(
                                   step, "KeyExchangeData", "GeneralServices"));
    send(30, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    send(31, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    ASSERT_EQ(queue->commands().size(), 3u);
    advance(200);

    // With id 0 the element name has to match as well: the step waits as KeyExchangeData, so an
    // Answer with id 0 passes it by.
    EXPECT_EQ(parse(R"(<Answer CommandId="0" CommandType="Response"/>)"), nullptr)
        << "another command's answer without an id matches nothing";
    ASSERT_NE(parse(R"(<KeyExchangeData Status="KEY" P="17" G="5" PublicKey="3" CommandId="0" )"
                    R"(CommandType="Response"/>)"),
              nullptr);
    ASSERT_EQ(queue->commands().size(), 2u);
    EXPECT_EQ(queue->commands()[0]->id(), 30);
    ASSERT_NE(manager.LastResponseCommand(), nullptr);
    EXPECT_EQ(manager.LastResponseCommand()->recordName(), "KeyExchangeData");
    EXPECT_EQ(parse(R"(<KeyExchangeData Status="END" CommandId="0" CommandType="Response"/>)"), nullptr)
        << "its step was answered already";

    // With the earlier 200 ms this makes 5200 ms on the test clock. 30 and 31 are still unanswered
    // by then, yet waiting alone logs no warning; that comes with the late answer to 30, which is
    // accepted all the same.
    advance(5000);
    EXPECT_EQ(queue->commands().size(), 2u);
    EXPECT_EQ(log.atLevel("WARNING"), std::vector<std::string>{});

    ASSERT_NE(parse(R"(<Answer CommandId="30" CommandType="Response"/>)"), nullptr);
    EXPECT_EQ(log.atLevel("WARNING"), std::vector<std::string>{"WARNING !DispatchResonseTooLate invoked"})
        << "answered 5200 ms after it was sent, while 31 waits";
}

TEST_F(ProtocolManagerTest, AnAnswerToAPlainRequestIsRefused) {
    // The id is right, but the command went out as Request rather than ComplexRequest, and such a
    // command is not one an answer can be matched to.
    send(6, Message::MESSAGE_TYPE_REQUEST);
    EXPECT_EQ(parse(R"(<Answer CommandId="6" CommandType="Response"/>)"), nullptr);
}

TEST_F(ProtocolManagerTest, AnAnswerWithoutIdIsRefusedAndKeepsTheLastMatch) {
    send(7, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    ASSERT_NE(parse(R"(<Answer CommandId="7" CommandType="Response"/>)"), nullptr);
    // A missing CommandId reads as 0, so both forms end alike: refused, with the match of 7 left
    // standing. An answer with a real id that finds no request clears it instead.
    EXPECT_EQ(parse(R"(<Answer CommandType="Response"/>)"), nullptr);
    EXPECT_EQ(parse(R"(<Answer CommandId="0" CommandType="Response"/>)"), nullptr);
    ASSERT_NE(manager.LastResponseCommand(), nullptr);
    EXPECT_EQ(manager.LastResponseCommand()->id(), 7);
}

TEST_F(ProtocolManagerTest, RestoreAnswersAndServerCommandsPassWithoutTouchingTheQueue) {
    send(8, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    const client::protocol::RestoreReplayScope replaying;
    // Each command carries the id 8 that is really waiting, so a lookup made by mistake would
    // empty the queue and set LastResponseCommand. The first passes for its restore mark, honoured
    // while replaying is in scope; the others pass because their type is not Response.
    for (const char* command :
         {R"(<Answer CommandId="8" CommandType="Response"><Restore>true</Restore></Answer>)",
          R"(<Answer CommandId="8" CommandType="Request"/>)",
          R"(<Answer CommandId="8" CommandType="ComplexRequest"/>)",
          R"(<Answer CommandId="8" CommandType=""/>)", R"(<Answer CommandId="8"/>)"}) {
        EXPECT_NE(parse(command), nullptr) << command;
    }
    EXPECT_EQ(queue->commands().size(), 1u);
    EXPECT_EQ(manager.LastResponseCommand(), nullptr);
}

TEST_F(ProtocolManagerTest, TheRestoreMarkOfAnAnswerFromTheNetworkIsNotHonoured) {
    // Without a RestoreReplayScope the mark counts for nothing and this is an ordinary answer,
    // refused since no request 12 was sent.
    EXPECT_EQ(parse(R"(<Answer CommandId="12" CommandType="Response"><Restore>true</Restore></Answer>)"),
              nullptr);
}

TEST_F(ProtocolManagerTest, AMessageThatIsNoCommandIsRefusedWhateverItsType) {
    LogCapture log("net.Lumora.online.client.protocol.ProtocolManager");
    // A command of type Request would pass, so the refusal here rests on the message's class. Null
    // is refused with the same log line, which makes two.
    EXPECT_EQ(parse(R"(<Plain CommandId="9" CommandType="Request"/>)"), nullptr);
    EXPECT_FALSE(manager.checkMessage(nullptr));
    EXPECT_EQ(log.count("FINE Message is not CommandMsg or is invalid"), 2u);
}

TEST_F(ProtocolManagerTest, WithMessageRetryOffEverythingPassesAndTheQueueIsNotConsulted) {
    send(10, Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    // Switched off only after the send, so that request 10 is already in the queue. The answer
    // passes and leaves it there, and even a null message is let through.
    client::settings::VariableHolder::getInstance().messageRetry(false);
    EXPECT_NE(parse(R"(<Answer CommandId="10" CommandType="Response"/>)"), nullptr);
    EXPECT_NE(parse(R"(<Plain CommandId="10" CommandType="Response"/>)"), nullptr);
    EXPECT_TRUE(manager.checkMessage(nullptr));
    EXPECT_EQ(queue->commands().size(), 1u);
}

TEST_F(ProtocolManagerTest, AnUnknownElementGivesNoMessage) {
    LogCapture log("net.Lumora.online.client.protocol.ProtocolManager");
    EXPECT_EQ(parse(R"(<Mystery CommandId="11" CommandType="Request"/>)"), nullptr);
    EXPECT_TRUE(log.contains("WARNING Unknown element Mystery"));
}
