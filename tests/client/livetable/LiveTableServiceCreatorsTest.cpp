/*
 * Checks that creators provided once serve factories made afterwards. Two factories are asked for
 * betting services: each must keep its own instance, and each one's transport must hold the
 * handler registered under the service's name.
 */
#include "client/livetable/LiveTableServiceCreators.h"

#include "client/betting/BettingServices.h"
#include "client/service/ServiceDoubles.h"
#include "client/service/ServiceFactory.h"

#include <gtest/gtest.h>

using namespace client::testing;

// Every factory makes the live-table services on first request, so each connection has them
// registered for the server's pushes.
TEST(LiveTableServiceCreators, EveryFactoryMakesItsOwnServicesRegisteredWithItsTransport) {
    InstalledCreators installed;
    client::livetable::LiveTableServiceCreators::provideToServiceFactories();
    auto first = std::make_shared<client::service::ServiceFactory>();
    auto second = std::make_shared<client::service::ServiceFactory>();

    const auto betting = first->getBettingService();
    ASSERT_TRUE(std::dynamic_pointer_cast<client::betting::BettingServices>(betting));
    EXPECT_EQ(first->getBettingService(), betting);
    EXPECT_NE(second->getBettingService(), betting);
    // One transport for each factory, although the first was asked twice: the repeated request
    // returned the kept service and opened nothing new.
    ASSERT_EQ(installed.transports.size(), 2u);
    for (const auto& transport : installed.transports) {
        EXPECT_EQ(transport->handlers.count("BettingServices"), 1u);
    }
}
