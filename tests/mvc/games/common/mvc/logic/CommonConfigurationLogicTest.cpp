/*
 * Sends configuration answers through a fixture's service double and checks which actions they
 * raise, in what order and with which model. Each test names the actions it wants recorded, starts
 * the game, answers, and compares the shared static NotingLogic::log with the expected lines. The
 * answer's denomination is divided by 100000 to give the points, so 1000 is noted as 0.01. The
 * last two tests decide which model is published: one named when the configuration was requested,
 * or the server's own.
 */
#include "mvc/games/common/mvc/logic/CommonConfigurationLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "session/client/interfaces/general/model/RestoreRequestResponseModel.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using ::client::interfaces::general::model::SetGameConfigurationModel;
using testing::ActionLog;
using testing::ContentFixture;
using testing::NotingLogic;

// Builds an answer with only the denomination filled in; a test that needs restore details adds
// them to the returned object.
std::shared_ptr<SetGameConfigurationModel> configuration(double denomination) {
    auto config = std::make_shared<SetGameConfigurationModel>();
    config->Denomination = denomination;
    return config;
}

// The steps of an answer; read when a test runs, as the ids are other files' statics.
std::vector<std::string> answerSteps() {
    // RESTORE_STARTED_ACTION is recorded too, so a plain answer that announced a replay would add
    // a line and fail the exact comparison in the first test.
    return {CommonActionsCreator::RESTORE_STARTED_ACTION, CommonActionsCreator::SET_DENOMINATION_ACTION,
            CommonActionsCreator::GET_GAME_CREDITS_ACTION, CommonActionsCreator::SET_GAME_CONFIGURATION,
            online::mvc::client::interfaces::actions::FrameworkActionsEnum::DESTROY_VIEW};
}

TEST(CommonConfigurationLogicTest, TheAnswerGivesDenominationCreditsRequestAndPublication) {
    for (const auto& [denomination, points] :
         std::vector<std::pair<double, std::string>>{{100000, "1"}, {1000, "0.01"}, {1, "1e-05"}}) {
        ContentFixture game;
        game.startUp();
        game.note(answerSteps());
        game.services->generalDouble->answerConfiguration(configuration(denomination));
        // The loading view goes inside the publication, before the later logics hear of it.
        EXPECT_EQ(NotingLogic::log,
                  (ActionLog{CommonActionsCreator::SET_DENOMINATION_ACTION + " " + points,
                             CommonActionsCreator::GET_GAME_CREDITS_ACTION,
                             "MVC_DESTROY_VIEW CommonMVC.LoadingView",
                             CommonActionsCreator::SET_GAME_CONFIGURATION + " SetGameConfigurationModel"}))
            << denomination;
        // The answer itself triggers the one credits request; starting the game adds none.
        EXPECT_EQ(game.services->money->creditsRequests, 1);
        EXPECT_TRUE(game.configured.empty());
    }
}

TEST(CommonConfigurationLogicTest, AnUnreadableDenominationFallsBackToOnePointPerUnit) {
    // NaN, zero and a negative value each end at the same fallback of 1, with a single SEVERE
    // entry per answer.
    for (double denomination : {std::nan(""), 0.0, -5.0}) {
        ContentFixture game;
        game.startUp();
        game.note({CommonActionsCreator::SET_DENOMINATION_ACTION});
        ::client::testing::LogCapture capture(
            "net.lumora.online.games.common.mvc.logic.ComonConfigurationLogic");
        // The capture must already exist when the answer arrives, as the entry is logged while the
        // answer is handled.
        game.services->generalDouble->answerConfiguration(configuration(denomination));
        EXPECT_EQ(NotingLogic::log, (ActionLog{CommonActionsCreator::SET_DENOMINATION_ACTION + " 1"}));
        EXPECT_EQ(capture.atLevel("SEVERE").size(), 1u);
    }
}

TEST(CommonConfigurationLogicTest, RestoreDetailsAnnounceTheReplayFirst) {
    ContentFixture game;
    game.startUp();
    game.note(answerSteps());
    auto config = configuration(100000);
    // An engaged but empty list does not count as a replay, so the denomination is still the first
    // action.
    config->RestoreDetails.emplace();
    game.services->generalDouble->answerConfiguration(config);
    EXPECT_EQ(NotingLogic::log.front(), CommonActionsCreator::SET_DENOMINATION_ACTION + " 1");
    // The log keeps growing across answers; without clearing it, front() would still return the
    // line of the first answer.
    NotingLogic::log.clear();
    config->RestoreDetails->push_back(
        std::make_shared<::client::interfaces::general::model::RestoreRequestResponseModel>());
    // The second argument travels with the answer and comes back as the value noted for the
    // restore action, here 4.
    game.services->generalDouble->answerConfiguration(config, 4);
    EXPECT_EQ(NotingLogic::log.front(), CommonActionsCreator::RESTORE_STARTED_ACTION + " 4");
}

TEST(CommonConfigurationLogicTest, TheModelNamedAtTheRequestIsPublishedWithTheAnswer) {
    // The request and the answer reach two different instances of the stateless logic.
    ContentFixture game({.configModelInjected = true});
    auto slotModel = std::make_shared<platform::Text>("slot configuration");
    // The model has to be in place before startUp, because the name is taken when the
    // configuration is requested, not when the answer comes. A Text is noted by its content and
    // the server's model by its class name, which tells the two publications apart.
    testing::StateHolderLogic::configModel = slotModel;
    game.note({CommonActionsCreator::SET_GAME_CONFIGURATION});
    game.startUp();
    game.services->generalDouble->answerConfiguration(configuration(100000));
    EXPECT_EQ(NotingLogic::log,
              (ActionLog{CommonActionsCreator::SET_GAME_CONFIGURATION + " slot configuration"}));
}

TEST(CommonConfigurationLogicTest, WithoutANamedModelTheServersConfigurationIsPublished) {
    ContentFixture game({.withGameState = true});
    game.note({CommonActionsCreator::SET_GAME_CONFIGURATION});
    game.startUp();
    game.services->generalDouble->answerConfiguration(configuration(100000));
    EXPECT_EQ(NotingLogic::log,
              (ActionLog{CommonActionsCreator::SET_GAME_CONFIGURATION + " SetGameConfigurationModel"}));
}

} // namespace
} // namespace games::common::mvc::logic
