/*
 * Drives the command queue on a test clock and checks what it records, resends, drops and gives
 * up. A message sent on a recording transport reaches the queue through the registered send
 * handler; the queue then resends over the same transport, whose sent list and givenUp count the
 * tests read back. The queue is one instance shared by all tests, so the fixture stops it before
 * and after each of them. Most figures follow from a 5000 ms retry interval and five resends,
 * which put the end of an unanswered command 30000 ms after its send.
 */
#include "comm/client/queue/CommandQueue.h"

#include "comm/client/CommandMsgDouble.h"
#include "comm/client/RecordingTransport.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/protocol/msg/SerializationWrapper.h"
#include "comm/client/queue/CommandTimeEvent.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"
#include "platform/number/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using client::protocol::msg::Message;
using client::queue::CommandQueue;
using client::queue::CommandTimeEvent;
using client::testing::CommandMsgDouble;
using client::testing::LogCapture;
using client::testing::RecordingTransport;

namespace {

class CommandQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        client::testing::testScheduler();
        queue = CommandQueue::getInstance();
        queue->stopQueue();
        // Lets a hide timer left running by an earlier test run out.
        advance(5000);
        // Registered after the clock has moved on, so an event from a leftover timer does not
        // count towards onTimeCount.
        onTime = queue->addEventListener(CommandTimeEvent::RESPONSE_ON_TIME,
                                         [this](const auto&) { ++onTimeCount; });
    }
    void TearDown() override {
        // The listener captures this fixture while the queue lives on after it, so it must be gone
        // before the fixture is destroyed.
        queue->removeEventListener(onTime);
        queue->stopQueue();
    }

    static void advance(double ms) { client::testing::testScheduler().advance(ms); }

    // Gives a separate link on each call, so a test can close or disconnect one and watch that
    // another is unaffected. Without the handler registration the link would send, but the queue
    // would hear nothing of it.
    std::shared_ptr<RecordingTransport> transport() {
        auto transport = std::make_shared<RecordingTransport>();
        transport->registerSendMessageHandler(queue);
        return transport;
    }

    // Commands left in the default group 0 do not replace one another: 30 and 32 stay side by side
    // in a later test, while two commands of the INIT group do not.
    static std::shared_ptr<CommandMsgDouble> complex(double id, double group = 0) {
        return CommandMsgDouble::outgoing("GameServices", "PrimaryWager", id,
                                          Message::MESSAGE_TYPE_COMPLEX_REQUEST, group);
    }

    std::shared_ptr<CommandQueue> queue;
    platform::events::ListenerId onTime = 0;
    int onTimeCount = 0;
};

} // namespace

TEST_F(CommandQueueTest, OnlyComplexRequestsOfCommandClassesAreRecorded) {
    auto link = transport();
    link->sendMessage(CommandMsgDouble::outgoing("GameServices", "A", 1, Message::MESSAGE_TYPE_REQUEST));
    link->sendMessage(CommandMsgDouble::outgoing("GameServices", "B", 2, Message::MESSAGE_TYPE_RESPONSE));
    link->sendMessage(
        std::make_shared<client::testing::PlainMsgDouble>(platform::xml::Node::createElement("C")));
    link->sendMessage(complex(4));
    // Of the four messages sent, the request, the response and the plain message leave no entry;
    // command 4 alone does, with all five resends still to come.
    ASSERT_EQ(queue->commands().size(), 1u);
    EXPECT_EQ(queue->commands()[0]->id(), 4);
    EXPECT_EQ(queue->commands()[0]->retriesLeft(), 5);
}

TEST_F(CommandQueueTest, UnansweredComplexRequestIsResentFiveTimesThenTheConnectionIsGivenUp) {
    auto link = transport();
    LogCapture log("net.Lumora.online.client.queue.CommandQueue");
    link->sendMessage(complex(41));
    auto resent = link->sent.front();
    // The 16 characters replaced are exactly CommandRetry="0". The expected resend is thus the
    // first send with only the mark changed, and the mark stays 1 through all five resends: it is
    // a flag, not a counter.
    resent.replace(resent.find("CommandRetry=\"0\""), 16, "CommandRetry=\"1\"");
    for (int resend = 1; resend <= 5; ++resend) {
        // Stopping 1 ms short and then stepping over pins the resend to exactly 5000 ms after the
        // previous send.
        advance(4999);
        EXPECT_EQ(link->sent.size(), static_cast<std::size_t>(resend)) << resend;
        advance(1);
        ASSERT_EQ(link->sent.size(), static_cast<std::size_t>(resend + 1)) << resend;
        EXPECT_EQ(link->sent.back(), resent);
        EXPECT_EQ(queue->commands().size(), 1u) << "a resend is not recorded again";
    }
    EXPECT_EQ(queue->commands()[0]->retriesLeft(), 0);
    // With no resends left the command still gets a whole interval for its last answer: the fifth
    // resend goes out at 25000 ms and the connection is given up at 30000 ms, not before.
    advance(4999);
    EXPECT_EQ(link->givenUp, 0);
    advance(1);
    EXPECT_EQ(link->givenUp, 1);
    EXPECT_TRUE(queue->commands().empty());
    // One first send and five resends; giving up sends nothing more.
    EXPECT_EQ(link->sent.size(), 6u);
    EXPECT_TRUE(log.contains("FINE No more retries left. Removing from queue."));
}

TEST_F(CommandQueueTest, ResendsKeepTheIdAndMarkTheRetry) {
    auto link = transport();
    auto message = complex(9);
    link->sendMessage(message);
    advance(5000);
    // An answer is matched by id, so a resend must not give the message a new one.
    EXPECT_EQ(message->getCommandId(), 9);
    EXPECT_NE(link->sent.back().find(R"(CommandId="9" CommandType="ComplexRequest" CommandRetry="1")"),
              std::string::npos);
}

TEST_F(CommandQueueTest, ANewerCommandOfAGroupTakesTheOlderOnesPlaceAndItsResends) {
    auto link = transport();
    link->sendMessage(complex(20, Message::MESSAGE_GROUP_ID_INIT));
    advance(5000);
    advance(5000);
    // Two ticks, at 5000 and 10000 ms, have taken the count from 5 to 3.
    ASSERT_EQ(queue->commands().at(0)->retriesLeft(), 3);
    link->sendMessage(complex(22, Message::MESSAGE_GROUP_ID_INIT));
    ASSERT_EQ(queue->commands().size(), 1u);
    EXPECT_EQ(queue->commands()[0]->id(), 22);
    // The newcomer takes over the 3 resends left instead of starting at 5, so replacing a command
    // does not renew its count.
    EXPECT_EQ(queue->commands()[0]->retriesLeft(), 3);
    // An answer that still arrives for 20 finds nothing to remove, because 22 now holds the place.
    EXPECT_EQ(queue->removeCommandFromQueue(20), nullptr);
}

TEST_F(CommandQueueTest, AResentGroupCommandIsReplacedInItsPlaceAndTheWalkGoesOn) {
    auto link = transport();
    link->sendMessage(complex(30));
    // The group command stands between two ungrouped ones, so a replacement that moved it, or a
    // walk that stopped at it, would show in the checks on the entries at 1 and 2.
    link->sendMessage(complex(31, Message::MESSAGE_GROUP_ID_INIT));
    link->sendMessage(complex(32));
    advance(5000);
    ASSERT_EQ(queue->commands().size(), 3u);
    EXPECT_EQ(link->sent.size(), 6u) << "all three resent in one tick";
    EXPECT_EQ(queue->commands()[1]->id(), 31);
    // The resend costs 31 one retry, just as it costs 32 one: replacing the entry neither resets
    // the count nor takes it down twice.
    EXPECT_EQ(queue->commands()[1]->retriesLeft(), 4);
    EXPECT_EQ(queue->commands()[2]->retriesLeft(), 4);
}

TEST_F(CommandQueueTest, AnswerTimingEmitsResponseOnTime) {
    auto link = transport();
    link->sendMessage(complex(50));
    link->sendMessage(complex(51));
    // Commands 50 and 51 are now 1000 ms old, inside the 1500 ms limit, so the answer to 50 raises
    // the event at once.
    advance(1000);
    ASSERT_NE(queue->removeCommandFromQueue(50), nullptr);
    EXPECT_EQ(onTimeCount, 1) << "answered within 1500 ms";

    // Keeps the queue from being empty when 51 is answered late, which is the condition for the
    // event to be held back.
    link->sendMessage(complex(52));
    advance(1000);
    LogCapture log("net.Lumora.online.client.queue.CommandQueue");
    ASSERT_NE(queue->removeCommandFromQueue(51), nullptr);
    EXPECT_EQ(onTimeCount, 1) << "late while another command waits";
    EXPECT_TRUE(log.contains("WARNING !DispatchResonseTooLate invoked"));
    // The late answer to 51 came 2000 ms after its send. The event it held back follows 2000 ms
    // after that answer, and the two steps of 1999 and 1 pin that moment.
    advance(1999);
    EXPECT_EQ(onTimeCount, 1);
    advance(1);
    EXPECT_EQ(onTimeCount, 2);

    advance(1000);
    // Command 52 has waited 4000 ms by now, well over the limit, but its removal leaves no command
    // behind, so the event comes at once and not after another 2000 ms.
    ASSERT_NE(queue->removeCommandFromQueue(52), nullptr);
    EXPECT_EQ(onTimeCount, 3) << "late, but the queue is now empty";
}

TEST_F(CommandQueueTest, UnansweredForLongerThanTheResponseTimerGivesResponseOnTimeAfterTheHideTimer) {
    auto link = transport();
    link->sendMessage(complex(60));
    // No answer comes at all here: 1500 ms for the response timer and 2000 ms for the hide timer
    // put the event at 3500 ms, ahead of the first resend at 5000 ms.
    advance(1500 + 1999);
    EXPECT_EQ(onTimeCount, 0);
    advance(1);
    EXPECT_EQ(onTimeCount, 1);
}

TEST_F(CommandQueueTest, OverdueEarliestCommandMakesThePeriod3000) {
    auto first = transport();
    auto second = transport();
    first->sendMessage(complex(70));
    second->sendMessage(complex(71));
    // Closed after the send, so 71 is already recorded and falls due at the same moment as 70.
    second->closed = true;
    advance(5000);
    // Resending 70 finds 71 already due; 71 is then dropped, its transport being closed.
    EXPECT_EQ(queue->retryPeriod(), 3000);
    ASSERT_EQ(queue->commands().size(), 1u);
    // The one entry is the first send of 71; the closed link gets no resend.
    EXPECT_EQ(second->sent.size(), 1u);
}

TEST_F(CommandQueueTest, CommandsOfALostLinkWaitUntilItIsBackThenAllGoAtTheNextTick) {
    auto lost = transport();
    auto other = transport();
    lost->sendMessage(complex(80));
    lost->sendMessage(complex(81));
    other->sendMessage(complex(82));
    queue->onDisconnectedEvent(lost);
    // Twice the 30000 ms an unanswered command lasts: 82 runs through its resends and is given up,
    // while 80 and 81 neither send nor expire.
    advance(60000);
    EXPECT_EQ(lost->sent.size(), 2u);
    EXPECT_EQ(queue->commands().size(), 2u) << "the other link's command ran its course";
    EXPECT_EQ(other->givenUp, 1);

    queue->onConnectedEvent(lost);
    advance(5000);
    // Two first sends and one resend for each of the two commands. The long wait does not lead to
    // several resends in a row.
    EXPECT_EQ(lost->sent.size(), 4u);
}

// A link that comes back in another content session must not carry the old session's wager
// into it: the server would refuse it or play it again, and that answer would reach the game as
// the first send's. The server restores that round instead.
TEST_F(CommandQueueTest, ALinkBackInAnotherContentSessionDropsTheOldSessionsCommands) {
    // The command is sent while sentIn is the content session, and the link comes back under
    // backIn. The command is dropped only when both are real sessions and differ; a missing id on
    // either side, or the text "null", keeps it.
    struct Case {
        const char* name;
        std::optional<std::string> sentIn;
        std::optional<std::string> backIn;
        bool resent;
    };
    auto& settings = client::settings::VariableHolder::getInstance();
    for (const Case& c :
         {Case{"the same session", "cs-1", "cs-1", true}, Case{"another session", "cs-1", "cs-2", false},
          Case{"sent before any session", std::nullopt, "cs-2", true},
          Case{"no session named", "cs-1", std::nullopt, true},
          Case{"a refused session", "cs-1", "null", true}}) {
        // All rows use the same queue, so commands left by the previous row must go before the
        // sizes are checked again.
        queue->stopQueue();
        // Must be set before the send, since the command is judged by the session it was sent in.
        settings.ContentSessionId(c.sentIn);
        auto link = transport();
        auto other = transport();
        link->sendMessage(complex(95));
        other->sendMessage(complex(96));
        queue->onDisconnectedEvent(link);
        // The new session is set for the whole client before the link reports back. Command 96 was
        // sent in the old session too, yet it is resent in every row, because the check covers
        // only the link that reconnected.
        settings.ContentSessionId(c.backIn);
        LogCapture log("net.Lumora.online.client.queue.CommandQueue");
        queue->onConnectedEvent(link, c.backIn);
        advance(5000);
        // Two sends mean the first one and a resend; one means the command was dropped before its
        // tick.
        EXPECT_EQ(link->sent.size(), c.resent ? 2u : 1u) << c.name;
        EXPECT_EQ(queue->commands().size(), c.resent ? 2u : 1u) << c.name;
        EXPECT_EQ(other->sent.size(), 2u) << c.name << ": another link's command is left alone";
        EXPECT_EQ(link->givenUp, 0) << c.name;
        const auto& lines = log.lines();
        // The warning must appear exactly in the row that drops the command, so a needless warning
        // fails the test as well as a missing one.
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string& line) {
                                  return line.rfind(
                                             "WARNING Command of an ended content session is not resent.",
                                             0) == 0;
                              }),
                  !c.resent)
            << c.name;
    }
    // The settings are a shared instance, so the session set by the last row would otherwise carry
    // over into later tests.
    settings.ContentSessionId(std::nullopt);
}

TEST_F(CommandQueueTest, ACommandOfAClosedTransportIsRemovedNotResent) {
    auto link = transport();
    link->sendMessage(complex(90));
    link->closed = true;
    LogCapture log("net.Lumora.online.client.queue.CommandQueue");
    advance(5000);
    EXPECT_TRUE(queue->commands().empty());
    EXPECT_EQ(link->sent.size(), 1u);
    // Dropping a command of a closed link is not the same as running out of resends, so the
    // connection is not reported as given up.
    EXPECT_EQ(link->givenUp, 0);
    EXPECT_TRUE(log.contains("WARNING Command invalid or transport closed. Removing from queue."));
}

TEST_F(CommandQueueTest, AfterStopQueueNewRequestsAreRecordedAndRetried) {
    auto link = transport();
    link->sendMessage(complex(100));
    queue->stopQueue();
    EXPECT_TRUE(queue->commands().empty());
    // Two full intervals pass without a resend, so stopping ends the retries as well as emptying
    // the list.
    advance(10000);
    EXPECT_EQ(link->sent.size(), 1u);
    link->sendMessage(complex(101));
    advance(5000);
    // First sends of 100 and 101, plus one resend of 101; command 100 does not come back when the
    // queue starts again.
    EXPECT_EQ(link->sent.size(), 3u);
}

TEST_F(CommandQueueTest, ACommandPrintsItsFields) {
    auto link = transport();
    auto data = std::make_shared<client::transport::TransportServiceInfo>();
    data->server("games.example");
    data->port(4502);
    // An empty url still leaves its separator, which is why the expected text ends in 4502 and a
    // colon.
    data->url("");
    link->init(data);
    link->sendMessage(complex(110, 1));
    // The clock is not advanced between the send and this reading, so it equals the send time, and
    // the execute time is one interval of 5000 ms later.
    const auto now = client::testing::testScheduler().epochMs();
    EXPECT_EQ(queue->commands()[0]->toString(),
              "Command.id(110).groupId(1).retriesLeft(5).executeTime(" +
                  platform::number::toString(now + 5000) +
                  ").transportServiceData(games.example:4502:).disconnected(false).sendTime(" +
                  platform::number::toString(now) + ")");
}

// A step of the key agreement, sent typed, has no message to send again: when its answer has not
// taken it out by its first due tick, it is dropped there, with nothing lost to warn about.
TEST_F(CommandQueueTest, ATypedKeyExchangeCommandIsDroppedQuietlyAtItsFirstDueTickWithoutResend) {
    // Builds a typed envelope whose record has no id set, so the queue reads it as 0 and both
    // typed sends collide on that id. The command type can be set after wrapping because the
    // envelope shares the record.
    auto typed = [] {
        auto record = std::make_shared<client::interfaces::models::KeyExchangeData>();
        const auto envelope = client::protocol::msg::SerializationWrapper::wrapAround(
            record, "KeyExchangeData", "GeneralServices");
        record->CommandType = "ComplexRequest";
        return envelope;
    };
    // On the game's own link, and on the init connection's, closed by then.
    for (const bool closed : {false, true}) {
        auto link = transport();
        // The null message is what makes this a typed send: the queue gets the envelope but
        // nothing it could send a second time.
        link->sendMessage(nullptr, typed());
        ASSERT_EQ(queue->commands().size(), 1u);
        EXPECT_EQ(queue->commands()[0]->id(), 0);
        EXPECT_EQ(queue->commands()[0]->groupId(), std::nullopt);
        link->sendMessage(nullptr, typed());
        EXPECT_EQ(queue->commands().size(), 1u) << "a typed command with the same id is not recorded";

        link->closed = closed;
        LogCapture log("net.Lumora.online.client.queue.CommandQueue");
        advance(5000);
        EXPECT_TRUE(queue->commands().empty());
        // Both sends went out although one was recorded; the tick adds no third.
        EXPECT_EQ(link->sent.size(), 2u);
        EXPECT_EQ(link->givenUp, 0);
        std::vector<std::string> removals;
        std::copy_if(
            log.lines().begin(), log.lines().end(), std::back_inserter(removals),
            [](const std::string& line) { return line.find("Removing from queue") != std::string::npos; });
        // Exactly one removal line, at FINE, even on the closed link: the typed case is handled
        // ahead of the closed transport case, which would log a WARNING.
        ASSERT_EQ(removals.size(), 1u) << "closed " << closed;
        EXPECT_TRUE(
            removals[0].starts_with("FINE Typed command is not resent. Removing from queue: Command.id(0)."))
            << removals[0];
    }
}

TEST_F(CommandQueueTest, ACommandWithoutResendsLeftStillWaitsItsFullIntervalWhileOthersTick) {
    auto first = transport();
    auto second = transport();
    first->sendMessage(complex(120));
    advance(2000);
    second->sendMessage(complex(121));
    // The ticks for 121 come 2000 ms after those for 120; the one 2000 ms after the last resend
    // of 120 must not give its connection up yet.
    advance(27999);
    EXPECT_EQ(first->sent.size(), 6u);
    EXPECT_EQ(first->givenUp, 0);
    advance(1);
    EXPECT_EQ(first->givenUp, 1);
}
