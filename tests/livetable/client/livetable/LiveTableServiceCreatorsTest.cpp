/*
 * Checks that once LiveTableServiceCreators has provided its creators, a ServiceFactory hands out
 * the concrete live-table services. Each service is made once per factory, and repeated requests
 * return the same object. Every factory has a transport of its own, on which its services are
 * found registered by element name, together with the flag that tells whether they take whole
 * messages.
 */
#include "livetable/client/livetable/LiveTableServiceCreators.h"

#include "foundation/client/service/ServiceDoubles.h"
#include "foundation/client/service/ServiceFactory.h"
#include "livetable/client/betting/BettingServices.h"
#include "livetable/client/card/CardServices.h"
#include "livetable/client/chat/ChatServices.h"
#include "livetable/client/communication/CommunicationServices.h"
#include "livetable/client/decision/DecisionServices.h"

#include <gtest/gtest.h>

using namespace client::testing;

// Every factory makes the live-table services on first request, so each connection has them
// registered for the server's pushes.
TEST(LiveTableServiceCreators, EveryFactoryMakesItsOwnServicesRegisteredWithItsTransport) {
    // Declared ahead of the factories and so destroyed after them. Its transports list shows how
    // many connections the factories opened.
    InstalledCreators installed;
    client::livetable::LiveTableServiceCreators::provideToServiceFactories();
    auto first = std::make_shared<client::service::ServiceFactory>();
    auto second = std::make_shared<client::service::ServiceFactory>();

    const auto betting = first->getBettingService();
    ASSERT_TRUE(std::dynamic_pointer_cast<client::betting::BettingServices>(betting));
    EXPECT_EQ(first->getBettingService(), betting);
    EXPECT_NE(second->getBettingService(), betting);
    // Two factories give two transports, although the first was asked for its service twice.
    ASSERT_EQ(installed.transports.size(), 2u);
    for (const auto& transport : installed.transports) {
        EXPECT_EQ(transport->handlers.count("BettingServices"), 1u);
    }
}

// The card, decision and method-call services, each registered for its element on its factory's
// connection.
TEST(LiveTableServiceCreators, EveryFactoryMakesTheCardDecisionAndMethodCallServicesForItsConnection) {
    InstalledCreators installed;
    client::livetable::LiveTableServiceCreators::provideToServiceFactories();
    auto factory = std::make_shared<client::service::ServiceFactory>();

    const auto card = factory->getCardServices();
    EXPECT_TRUE(std::dynamic_pointer_cast<client::card::CardServices>(card));
    EXPECT_EQ(factory->getCardServices(), card);
    const auto decision = factory->getDecisionServices();
    EXPECT_TRUE(std::dynamic_pointer_cast<client::decision::DecisionServices>(decision));
    EXPECT_EQ(factory->getDecisionServices(), decision);
    const auto communication = factory->getCommunicationService();
    EXPECT_TRUE(std::dynamic_pointer_cast<client::communication::CommunicationServices>(communication));
    EXPECT_EQ(factory->getCommunicationService(), communication);
    // Three services were made but there is still one transport: the services of a factory share
    // its connection.
    ASSERT_EQ(installed.transports.size(), 1u);
    for (const char* element : {"CardServices", "DecisionServices", "CommunicationServices"}) {
        const auto registered = installed.transports.front()->handlers.find(element);
        // Has to be an ASSERT: going on with the end iterator would dereference it in the next
        // check.
        ASSERT_NE(registered, installed.transports.front()->handlers.end()) << element;
        EXPECT_FALSE(registered->second.batch) << element;
    }
}

// The chat service takes whole messages from its factory's connection.
TEST(LiveTableServiceCreators, EveryFactoryMakesAChatServiceThatTakesWholeMessages) {
    InstalledCreators installed;
    client::livetable::LiveTableServiceCreators::provideToServiceFactories();
    auto factory = std::make_shared<client::service::ServiceFactory>();

    const auto chat = factory->getChatService();
    EXPECT_TRUE(std::dynamic_pointer_cast<client::chat::ChatServices>(chat));
    EXPECT_EQ(factory->getChatService(), chat);
    ASSERT_EQ(installed.transports.size(), 1u);
    const auto& handlers = installed.transports.front()->handlers;
    // Stops the test if the entry is missing, because at() below would throw.
    ASSERT_EQ(handlers.count("ChatServices"), 1u);
    // Chat is the one registered with batch set; the card, decision and method-call services above
    // have it off.
    EXPECT_TRUE(handlers.at("ChatServices").batch);
}
