// An unfinished round as a player meets it: the app ends mid-round, is started again, the
// player signs in and opens the game, confirms the notice, and the round is played out and paid
// once, at the balance the server holds.

#include "e2e/DevServerFixture.h"
#include "e2e/GamePlayFixture.h"
#include "e2e/StartMenuAppSupport.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace e2e {
namespace {

using games::common::mvc::models::CommonGameStateModel;

class RestoredRoundTest : public DevServerFixture {
protected:
    ~RestoredRoundTest() override { app.reset(); }

    std::unique_ptr<StartMenuApp> newApp() {
        return std::make_unique<StartMenuApp>(
            HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
            StartMenuApp::Clock::AheadOfRealTime);
    }

    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
    std::unique_ptr<StartMenuApp> app;
};

TEST_F(RestoredRoundTest, QuintelRoundCutAfterItsWagerIsPlayedOutAndPaidOnce) {
    ASSERT_TRUE(startServer({"--force", "doubling"}));
    app = newApp();
    ASSERT_TRUE(app->runUntil([this] { return app->host() && app->atLogin(); }));
    ASSERT_TRUE(app->logIn("demo", "demo1234"));
    ASSERT_TRUE(app->startGame("9"));
    ASSERT_TRUE(app->runUntil([this] { return app->gameAtIdle(); }));
    const auto before = app->serverCredits();
    ASSERT_TRUE(before);
    app->invoke(common::actions::BrivaneActionCreator::START);
    ASSERT_TRUE(app->runUntil(
        [this] { return app->gameState().GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED; }));
    const double stake = app->gameState().PrimaryWagerResponse()->totalStake();
    const double win = app->gameState().PrimaryWagerResponse()->totalWin();
    EXPECT_GT(win, 0);
    app.reset();

    app = newApp();
    ASSERT_TRUE(app->runUntil([this] { return app->host() && app->atLogin(); }));
    ASSERT_TRUE(app->logIn("demo", "demo1234"));
    ASSERT_TRUE(app->startGame("9"));
    ASSERT_TRUE(app->runUntil([this] { return app->pressRestoreNotice(); })) << "no restore notice";
    ASSERT_TRUE(app->runUntil([this] { return !app->showsDialog("It will now be completed."); }))
        << "the notice stays";
    ASSERT_TRUE(app->runUntil([this] {
        return app->gameState().GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED;
    })) << "the stored round was not played";
    ASSERT_TRUE(app->finishRound());
    const auto after = app->serverCredits();
    ASSERT_TRUE(after);
    EXPECT_EQ(cents(*after), cents(*before - stake + win));
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*after));
}

} // namespace
} // namespace e2e
