#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/service/ServiceDoubles.h"
#include "foundation/client/service/ServicePicker.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/client/GuiServicesDouble.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <gtest/gtest.h>

using client::service::ServiceFactory;
using client::service::ServicePicker;
using client::settings::VariableHolder;
using namespace client::testing;

namespace {

class ServiceFactoryTest : public ::testing::Test {
protected:
    ~ServiceFactoryTest() override { VariableHolder::getInstance().TransportType("Socket"); }

    InstalledCreators creators;
    std::shared_ptr<ServiceFactory> factory = std::make_shared<ServiceFactory>();
};

} // namespace

TEST_F(ServiceFactoryTest, EachServiceIsMadeOnceAndEachFactoryHasItsOwn) {
    auto other = std::make_shared<ServiceFactory>();
    EXPECT_EQ(factory->getEventServices(), factory->getEventServices());
    EXPECT_NE(factory->getEventServices(), other->getEventServices());
    EXPECT_EQ(factory->getMoneyService(), factory->getMoneyService());
    EXPECT_NE(factory->getMoneyService(), other->getMoneyService());
    EXPECT_EQ(factory->getStorageServices(), factory->getStorageServices());
    EXPECT_NE(factory->getStorageServices(), other->getStorageServices());
    EXPECT_EQ(factory->getTransportService(), factory->getTransportService());
    EXPECT_NE(factory->getTransportService(), other->getTransportService());
    EXPECT_EQ(creators.transports.size(), 2u);
}

TEST_F(ServiceFactoryTest, TheFirstProtocolServiceMakesTheTransportAndRegistersWithIt) {
    factory->getMoneyService();
    ASSERT_EQ(creators.transports.size(), 1u);
    EXPECT_EQ(creators.transports[0]->handlers.count("MoneyServices"), 1u);
    EXPECT_EQ(factory->getTransportService(), creators.transports[0]);
}

TEST_F(ServiceFactoryTest, TheTransportKindIsReadAtItsFirstRequestOnly) {
    factory->getMoneyService();
    VariableHolder::getInstance().TransportType("HTTP");
    factory->getTransportService();
    EXPECT_EQ(creators.transportTypes, std::vector<std::string>{"Socket"});
    factory->resetTransportService();
    factory->getTransportService();
    EXPECT_EQ(creators.transportTypes, (std::vector<std::string>{"Socket", "HTTP"}));
}

TEST_F(ServiceFactoryTest, StopContentForgetsTheServicesAndTheGuiService) {
    auto gui = std::make_shared<GuiServicesDouble>();
    factory->setGuiServices(gui);
    EXPECT_EQ(factory->getGuiServices(), gui);
    const auto transport = factory->getTransportService();
    const auto money = factory->getMoneyService();
    const auto storage = factory->getStorageServices();
    const auto events = factory->getEventServices();

    factory->stopContent();
    EXPECT_EQ(factory->getGuiServices(), nullptr);
    EXPECT_NE(factory->getTransportService(), transport);
    EXPECT_NE(factory->getMoneyService(), money);
    EXPECT_NE(factory->getStorageServices(), storage);
    EXPECT_NE(factory->getEventServices(), events);
    // The old transport is only forgotten, not closed.
    EXPECT_FALSE(transport->isClosed());
}

TEST_F(ServiceFactoryTest, AServiceThatNoLibraryProvidesIsNoneAndLogged) {
    LogCapture capture("net.Lumora.online.client.service.ServiceFactory");
    EXPECT_EQ(factory->getGeneralService(), nullptr);
    EXPECT_EQ(factory->getChatService(), nullptr);
    EXPECT_EQ(factory->getLocalizationService2(), nullptr);
    EXPECT_EQ(capture.atLevel("WARNING").size(), 3u);
}

TEST_F(ServiceFactoryTest, FactoriesAreNumberedInOrderOfMakingHoweverTheyAreMade) {
    LogCapture capture("net.Lumora.online.client.service.ServicePicker");
    const auto direct = std::make_shared<ServiceFactory>();
    const auto picked =
        std::dynamic_pointer_cast<ServiceFactory>(ServicePicker::getService("ServiceFactory"));
    const auto pickedAgain = std::dynamic_pointer_cast<ServiceFactory>(ServicePicker::getService("Other"));
    ASSERT_TRUE(picked && pickedAgain);
    EXPECT_EQ(picked->uid(), direct->uid() + 1);
    EXPECT_EQ(pickedAgain->uid(), direct->uid() + 2);
    EXPECT_NE(picked, pickedAgain);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"WARNING Request unknown"});
}
