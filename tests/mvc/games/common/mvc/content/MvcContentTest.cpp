/*
 * Starts a TestContent on service doubles through ContentFixture and checks what it reports to its
 * host. The fixture runs the start up to startMVC; from there a test moves things on by hand, by
 * raising service answers or by invoking actions on the fixture's actions factory. What comes out
 * is compared as text: the progress lines of the GUI double, the configured statuses, the
 * moneyInfo events and the static log of NotingLogic. Actions to be noted have to be named with
 * note() before they are raised.
 */
#include "mvc/games/common/mvc/content/MvcContent.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/MvcTestSupport.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "session/client/interfaces/lobby/model/ContentInfoModel.h"

#include <gtest/gtest.h>

namespace games::common::mvc::content {
namespace {

using actions::CommonActionsCreator;
using models::CommonMeterModel;
using testing::ContentFixture;

// Without a currency the model's Currency is left untouched, and the host event then shows "null"
// in its last place.
std::shared_ptr<models::CommonMeterModel> meter(const char* type, double value,
                                                const char* currency = nullptr) {
    auto model = std::make_shared<models::CommonMeterModel>();
    model->Type = type;
    model->Value = value;
    if (currency) {
        model->Currency = currency;
    }
    return model;
}

TEST(MvcContentTest, ProgressTextsRunInOrderAndTheLastTextFileStartsTheGame) {
    ContentFixture game({.secondTextFile = true});
    auto& progress = game.services->progressGui->progress;
    // The announced count of 3 matches the three texts that follow: localization, components, game
    // contents.
    EXPECT_EQ(progress, (std::vector<std::string>{"started 3"}));
    game.services->localization->schemaLoaded();
    // Nothing is requested until the schema is there. The double joins path, language and class
    // name, so the "en" of the GUI double ends up in both entries.
    EXPECT_EQ(game.services->localization->requests,
              (std::vector<std::string>{"Init/resources/net/lumora/online/base/localization/en/mvcContent",
                                        "Init/resources/net/lumora/online/base/localization/en/games"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"started 3", "Loading localization..."}));
    // Any file counts; only the last one goes on, and everything after it runs inside its event.
    game.services->localization->fileLoaded("en", "games");
    EXPECT_EQ(progress.size(), 2u);
    game.services->localization->fileLoaded("en", "mvcContent");
    EXPECT_EQ(progress, (std::vector<std::string>{"started 3", "Loading localization...",
                                                  "Loading components...", "Configuring game contents..."}));
    // The request is out by the time fileLoaded returns. "base" is the text of the bare request
    // parameters.
    EXPECT_EQ(game.services->generalDouble->configurationRequests, (std::vector<std::string>{"base"}));
    // A late answer wraps the unsigned count and starts nothing a second time.
    game.services->localization->fileLoaded("en", "games");
    EXPECT_EQ(progress.size(), 4u);
}

TEST(MvcContentTest, MetersAreMirroredToTheHostOneAmountPerEvent) {
    ContentFixture game;
    // The expected text lists credit, stake, win, free credit and bonus bar amounts, then the
    // currency. An amount the event is not about is -1, so a win of 12.5 EUR reads "-1 -1 12.5 -1
    // -1 EUR".
    const std::vector<std::pair<std::shared_ptr<models::CommonMeterModel>, std::string>> cases = {
        {meter(CommonMeterModel::CREDIT_METER, 250, "EUR"), "250 -1 -1 -1 -1 EUR"},
        {meter(CommonMeterModel::WIN_METER, 12.5, "EUR"), "-1 -1 12.5 -1 -1 EUR"},
        {meter(CommonMeterModel::STAKE_METER, 1), "-1 1 -1 -1 -1 null"},
        {meter(CommonMeterModel::BONUS_BAR_METER, 40), "-1 -1 -1 -1 40 null"},
        {meter(CommonMeterModel::FREE_CREDIT_METER, 5, "EUR"), "-1 -1 -1 5 -1 EUR"},
        {meter(CommonMeterModel::TEST_METER, 7), ""},
    };
    for (const auto& [model, expected] : cases) {
        // One fixture serves every case, so the events of the case before are dropped first.
        game.moneyInfo.clear();
        game.factories.actionsFactory->invokeAction(CommonActionsCreator::SET_METER_ACTION, model);
        // An empty expectation stands for no event at all, not for an event with empty text: a
        // test meter must not reach the host.
        EXPECT_EQ(game.moneyInfo,
                  expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << *model->Type;
    }
    // Animating a meter is mirrored in the same form as setting it: a win of 3 without a currency
    // gives "-1 -1 3 -1 -1 null".
    game.moneyInfo.clear();
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::ANIMATE_METER_ACTION,
                                                meter(CommonMeterModel::WIN_METER, 3));
    EXPECT_EQ(game.moneyInfo, (std::vector<std::string>{"-1 -1 3 -1 -1 null"}));
}

TEST(MvcContentTest, ConfigurationCompletedIsReportedOk) {
    ContentFixture game;
    // Invoked directly, with no texts or configuration loaded, so that just the step from this
    // action to the host's status is checked.
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED,
                                                nullptr);
    EXPECT_EQ(game.configured, (std::vector<std::string>{"configurationOK"}));
}

TEST(MvcContentTest, AStartUpStepThatCannotCompleteIsReportedAsAnError) {
    {
        // Each failing step gets a fixture of its own, since the status list of a game is compared
        // whole and one failure must not show up in the next check.
        ContentFixture game;
        ::client::testing::LogCapture capture("net.lumora.online.games.common.mvc.content.MvcContent");
        game.services->localization->schemaFailed();
        EXPECT_EQ(game.configured, (std::vector<std::string>{"configurationERROR"}));
        // The failure is also logged, and once only.
        EXPECT_EQ(capture.atLevel("SEVERE").size(), 1u);
    }
    {
        ContentFixture game;
        game.services->localization->schemaLoaded();
        // A single text file is asked for here, so its failure leaves nothing else that could
        // carry the start-up on.
        game.services->localization->fileFailed("mvcContent");
        EXPECT_EQ(game.configured, (std::vector<std::string>{"configurationERROR"}));
        // The start-up stops there: it never asks for the configuration.
        EXPECT_TRUE(game.services->generalDouble->configurationRequests.empty());
    }
    {
        ContentFixture game;
        // The chain has to have asked for the configuration before an answer to it makes sense.
        game.startUp();
        // An answer whose configuration could not be read.
        game.services->generalDouble->answerConfiguration(nullptr);
        EXPECT_EQ(game.configured, (std::vector<std::string>{"configurationERROR"}));
    }
}

TEST(MvcContentTest, AnErrorInAHandlerEndsTheStartUpOnlyWhileTheGameIsBeingConfigured) {
    using online::mvc::client::interfaces::logic::LogicClass;
    using online::mvc::client::interfaces::logic::LogicStates;
    // The same error is raised once before and once after the configuration is completed; the
    // order is the only difference between the two turns.
    for (const bool configuredFirst : {false, true}) {
        ContentFixture game;
        auto& logics = *game.factories.logicFactory;
        logics.defineLogic("T", LogicClass::of<online::mvc::testing::ThrowingLogic>("ThrowingLogic"),
                           LogicStates::STATEFULL);
        // An action id of the test's own, routed to the throwing logic, makes the error arise
        // inside a dispatch, not in the content's own code.
        game.factories.actionsFactory->defineAction("fail", nullptr);
        logics.defineLogicAction("fail", "T");
        if (configuredFirst) {
            game.factories.actionsFactory->invokeAction(
                CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED, nullptr);
        }
        // The error stays inside the dispatch; whoever invokes the action does not see it.
        EXPECT_NO_THROW(game.factories.actionsFactory->invokeAction("fail", nullptr));
        // The whole list is compared: after "configurationOK" the later error must not add a
        // "configurationERROR" behind it.
        EXPECT_EQ(game.configured,
                  (std::vector<std::string>{configuredFirst ? "configurationOK" : "configurationERROR"}));
    }
}

TEST(MvcContentTest, BaseContentFacts) {
    ContentFixture game;
    // As the host reads it after the start.
    EXPECT_EQ(game.contentSize, (std::pair<std::int32_t, std::int32_t>{800, 600}));
    EXPECT_TRUE(game.content->getFrameworkConfiguration()->ShowPlayForFunPopup());
    ::client::testing::LogCapture capture("net.lumora.online.games.common.mvc.content.MvcContent");
    // TestContent does not override getContentName, so this reaches the base version, which gives
    // no name and logs a reminder.
    EXPECT_FALSE(game.content->getContentName());
    EXPECT_TRUE(capture.contains("WARNING getContentName invoked. override this!"));
    // Kept for the end of the test, because stopping makes the content let go of its service
    // factory.
    game.content->stopContent();
    EXPECT_EQ(game.content->getServiceFactory(), nullptr);
}

TEST(MvcContentTest, ADisconnectBecomesTheDisconnectAction) {
    ContentFixture game;
    game.note({CommonActionsCreator::DISCONNECT_ACTION});
    game.content->notifyContentAboutDisconnect();
    // The entry is the bare action id, as no model text goes with a disconnect.
    EXPECT_EQ(testing::NotingLogic::log, (testing::ActionLog{CommonActionsCreator::DISCONNECT_ACTION}));
}

} // namespace
} // namespace games::common::mvc::content

namespace games::common::mvc::content {
namespace {

TEST(MvcContentTest, TheChatServerOfTheLaunchInformationFillsTheChatSetUp) {
    struct Case {
        std::string chatServer;
        std::optional<std::pair<std::string, std::int32_t>> expected;
    };
    // The text before the first colon is the server, and the port is read from the digits after
    // it: "5222x:9" gives 5222. A missing or empty port gives 0, while an empty text gives no chat
    // server at all.
    const std::vector<Case> cases = {
        {"chat.example:5222", std::pair<std::string, std::int32_t>{"chat.example", 5222}},
        {"chat.example:5222x:9", std::pair<std::string, std::int32_t>{"chat.example", 5222}},
        {"chat.example", std::pair<std::string, std::int32_t>{"chat.example", 0}},
        {"chat.example:", std::pair<std::string, std::int32_t>{"chat.example", 0}},
        {"", std::nullopt},
    };
    for (const auto& [chatServer, expected] : cases) {
        ContentFixture game;
        game.note({CommonActionsCreator::CHAT_SERVER_INFO_READY});
        auto info = std::make_shared<::client::interfaces::lobby::model::ContentInfoModel>();
        info->chatServer = chatServer;
        info->contentId = 7;
        // The launch information has to be set before the action below, whose handling reads the
        // chat server and content id from it.
        game.content->setContentInfo(info);
        // The model goes in empty and is filled by the handler, so the result is read from this
        // same object afterwards.
        auto request = std::make_shared<models::CommonChatLoadingConfigModel>(nullptr);
        game.factories.actionsFactory->invokeAction(CommonActionsCreator::CONFIGURE_CONTENT_INFO, request);
        // Stops the test on a mismatch, since the checks below dereference the value.
        ASSERT_EQ(request->ChatExternalServer.has_value(), expected.has_value()) << chatServer;
        if (expected) {
            EXPECT_EQ(request->ChatExternalServer->server, expected->first);
            EXPECT_EQ(request->ChatExternalServer->port, expected->second);
            EXPECT_EQ(request->ChatExternalServer->contentId, 7);
        }
        // Checked for every case, the empty chat server included: the ready action is raised even
        // when there is no server to report. One entry per turn also needs the static log to start
        // empty with each fixture.
        EXPECT_EQ(testing::NotingLogic::log,
                  (testing::ActionLog{CommonActionsCreator::CHAT_SERVER_INFO_READY}));
    }
}

} // namespace
} // namespace games::common::mvc::content
