/*
 * Checks which transport class the factory gives for a type text, and when the command queue is
 * put in front of it. The queue is observed from outside: a command is sent and then looked for in
 * the queue by its id. Factory, queue and settings are shared instances, so the fixture stops the
 * queue around each test and sets the settings back afterwards.
 */
#include "comm/client/transport/TransportFactory.h"
#include "comm/client/CommandMsgDouble.h"
#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/http/HttpTransportService.h"
#include "comm/client/transport/socket/SocketTransportService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

using client::queue::CommandQueue;
using client::settings::VariableHolder;
using client::testing::CommandMsgDouble;
using client::transport::TransportFactory;
using client::transport::http::HttpTransportService;
using client::transport::socket::SocketTransportService;

namespace {

class TransportFactoryTest : public ::testing::Test {
protected:
    TransportFactoryTest() {
        client::testing::testScheduler();
        CommandQueue::getInstance()->stopQueue();
    }
    ~TransportFactoryTest() override {
        CommandQueue::getInstance()->stopQueue();
        auto& settings = VariableHolder::getInstance();
        // These are fixed values, not ones saved beforehand. A test that changes a further setting
        // has to add it here.
        settings.messageRetry(true);
        settings.pingSend(true);
        settings.TransportType("Socket");
        // Replaces the creators with a new set, which drops what provideToServiceFactories
        // registered.
        client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    }

    // Whether the command queue sees what the transport sends.
    static bool queued(const client::interfaces::transport::ITransportServicesPtr& transport, double id) {
        transport->sendMessage(CommandMsgDouble::outgoing(
            "GameServices", "Req", id, client::protocol::msg::Message::MESSAGE_TYPE_COMPLEX_REQUEST));
        // Finding the command also takes it out, so a later check does not meet it again.
        return CommandQueue::getInstance()->removeCommandFromQueue(id) != nullptr;
    }
};

} // namespace

TEST_F(TransportFactoryTest, OnlyTheExactTextHttpGivesTheHttpTransport) {
    auto& factory = TransportFactory::getInstance();
    // A wrong case or an empty text is not an error: it falls back to the socket transport.
    EXPECT_TRUE(std::dynamic_pointer_cast<SocketTransportService>(factory.getTransportService("http")));
    EXPECT_TRUE(std::dynamic_pointer_cast<SocketTransportService>(factory.getTransportService("")));
    EXPECT_TRUE(std::dynamic_pointer_cast<SocketTransportService>(factory.getTransportService("Socket")));
    EXPECT_TRUE(std::dynamic_pointer_cast<HttpTransportService>(factory.getTransportService("HTTP")));
}

TEST_F(TransportFactoryTest, TheCommandQueueIsPutInFrontWhileMessageRetryIsOn) {
    auto& factory = TransportFactory::getInstance();
    VariableHolder::getInstance().messageRetry(false);
    EXPECT_FALSE(queued(factory.getTransportService("Socket"), 901));
    // Asking for the HTTP transport turns message retry on, although it was switched off two lines
    // earlier. The socket check after it relies on that, so the order of these steps matters.
    EXPECT_TRUE(queued(factory.getTransportService("HTTP"), 902));
    EXPECT_TRUE(VariableHolder::getInstance().messageRetry());
    EXPECT_TRUE(queued(factory.getTransportService("Socket"), 903));
}

TEST_F(TransportFactoryTest, OnlyGetInstanceMakesTheFactory) {
    try {
        // The constructor can be called but throws, so FAIL is reached only if it returns
        // normally.
        TransportFactory other;
        FAIL() << "a second factory was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Error: Instantiation failed: Use TransportFactory.getInstance() instead of new.");
    }
}

TEST_F(TransportFactoryTest, ServiceFactoriesBuildTheirTransportHere) {
    // Has to come before the service factory is asked for its transport. The type is then taken
    // from the settings, not from an argument.
    TransportFactory::provideToServiceFactories();
    VariableHolder::getInstance().TransportType("HTTP");
    auto serviceFactory = std::make_shared<client::service::ServiceFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<HttpTransportService>(serviceFactory->getTransportService()));
}
