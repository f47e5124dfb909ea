/*
 * Triggers a log line in each of five communication classes and checks that a capture on their
 * common logger prefix receives it. A table pairs each action with the start of the line it should
 * produce, and the loop searches just the lines added since that action began. The logger and the
 * command queue outlive the test, so it ends by stopping the queue and taking back the level.
 */
#include "comm/client/CommandMsgDouble.h"
#include "comm/client/RecordingTransport.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationUtil.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/LogCapture.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using client::protocol::msg::Message;
using client::testing::LogCapture;

namespace {

struct LoggingClass {
    const char* name;
    std::function<void()> logSomething;
    // Start of the expected entry, level name first. What follows it, such as the text of an
    // error, is not compared.
    std::string line;
};

// One logging configuration entry for the client's prefix configures every communication class:
// each class's logger lies under it, so its records reach the entry's publisher at its level.
TEST(CommunicationLoggers, OneEntryForTheClientPrefixReachesEveryCommunicationClass) {
    client::testing::testScheduler();
    const auto prefix = logging::Logger::getLogger("net.Lumora.online.client");
    // The level must let the finest entries through: with a threshold such as INFO, the three rows
    // that expect FINE or FINER would find nothing.
    prefix->setLevel(&logging::Level::FINEST);
    const LogCapture log("net.Lumora.online.client");
    auto link = std::make_shared<client::testing::RecordingTransport>();
    // Makes the queue hear of messages sent over the link, which the command queue row depends on.
    link->registerSendMessageHandler(client::queue::CommandQueue::getInstance());

    const std::vector<LoggingClass> classes = {
        {"the dispatcher", [] { client::transport::dispatcher::Dispatcher().DispatchMessage("<Message>"); },
         "SEVERE Error while dispatching the message: "},
        {"the command queue",
         [&] {
             link->sendMessage(client::testing::CommandMsgDouble::outgoing(
                 "GameServices", "Req", 7, Message::MESSAGE_TYPE_COMPLEX_REQUEST));
         },
         "FINER Command queued: "},
        {"the record mapper",
         [] {
             client::serialization::xmlserialization::XMLSerializationController().deserializeObject(
                 nullptr, platform::xml::Node::createElement("Init"));
         },
         "FINE given shema not provided"},
        {"the schema holder",
         [] { client::serialization::xmlserialization::XMLSerializationUtil("s.xsd", "<", "p"); },
         "FINE Error creating and parsing XSD schema: "},
        {"the message envelope", [] { Message().getCommandId(); },
         "SEVERE Error parsing XML: the envelope holds no command"},
    };
    for (const auto& loggingClass : classes) {
        const std::size_t before = log.lines().size();
        loggingClass.logSomething();
        bool reached = false;
        for (std::size_t index = before; index < log.lines().size(); ++index) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            reached = reached || log.lines()[index].rfind(loggingClass.line, 0) == 0;
        }
        EXPECT_TRUE(reached) << loggingClass.name << " does not log under the client's prefix";
    }
    client::queue::CommandQueue::getInstance()->stopQueue();
    prefix->setLevel(nullptr);
}

} // namespace
