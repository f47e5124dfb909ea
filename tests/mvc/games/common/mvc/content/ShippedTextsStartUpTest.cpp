/*
 * Runs the start-up of a fun-play game with the real localization service reading the shipped
 * files, while the other services stay doubles. The content is started through ContentStart::run
 * without ContentFixture, so the test does its own set-up and teardown of shared state. Advancing
 * the test scheduler moves the loading on, and a noting logic records the popup and the
 * configuration request that come out of it.
 */
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "gui/client/localization/LocalizationService2.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

namespace games::common::mvc::content {
namespace {

using actions::CommonActionsCreator;

// The doubles, but the real schema-driven localization service on the shipped content.
class ShippedTextsFactory : public testing::ContentServiceFactory {
public:
    // Replaces the base class's double for whoever asks the factory. It gives null until the test
    // has set shipped, which therefore happens before the content is started.
    std::shared_ptr<::client::interfaces::localization::ILocalizationServices2>
    getLocalizationService2() override {
        return shipped;
    }
    std::shared_ptr<::client::localization::LocalizationService2> shipped;
};

TEST(ShippedTextsStartUpTest, FunPlayShowsTheShippedNoticeAndThenAsksForTheConfiguration) {
    ::client::testing::testScheduler();
    // The log is static and may hold entries of earlier tests in the same process.
    testing::NotingLogic::log.clear();
    auto services = std::make_shared<ShippedTextsFactory>();
    services->makeServices();
    services->generalDouble->playForFun = true;
    services->shipped = std::make_shared<::client::localization::LocalizationService2>(
        std::string(VELBROOK_ASSETS) + "/",
        std::make_shared<::client::serialization::xmlserialization::XMLSerializationController>(), services);
    auto root = std::make_shared<platform::display::MovieClip>();
    auto content = std::make_shared<testing::TestContent>(root);
    auto hosted =
        online::mvc::client::ContentStart::run(content, services, services->progressGui, nullptr, root);
    // Added after the start but before the scheduler is advanced, so the logic is in place when
    // the popup and the request are raised.
    hosted.factories.logicFactory->defineLogic(
        "Noting", online::mvc::client::interfaces::logic::LogicClass::of<testing::NotingLogic>("NotingLogic"),
        online::mvc::client::interfaces::logic::LogicStates::STATELESS);
    hosted.factories.logicFactory->defineLogicAction(CommonActionsCreator::SHOW_POPUP_ACTION, "Noting");
    hosted.factories.logicFactory->defineLogicAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION,
                                                     "Noting");

    // Loading goes on in scheduler turns; within these eight the schema and the texts have to
    // arrive and the start-up has to reach the configuration request.
    for (int turn = 0; turn < 8; ++turn) {
        ::client::testing::testScheduler().advance(1);
    }

    // The order matters as much as the texts: the notice comes first, then the request. The title
    // and sentence come from the shipped files, so changing them there changes this expectation.
    EXPECT_EQ(testing::NotingLogic::log,
              (testing::ActionLog{CommonActionsCreator::SHOW_POPUP_ACTION +
                                      " Play for fun / You are playing for fun. Wins are not paid out.",
                                  CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION + " base"}));
    EXPECT_EQ(services->progressGui->progress.back(), "Configuring game contents...");
    // No fixture cleans up here. The class slots outlive the factories, so they are reset for the
    // next test.
    hosted.factories.logicFactory->destroy();
    hosted.factories.viewsFactory->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace games::common::mvc::content
