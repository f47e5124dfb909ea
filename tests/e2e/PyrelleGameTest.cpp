// Pyrelle played end to end against the devserver executable with the vertical control panel and
// the landscape game view, bonus line wins with their wheels and fuses included.

#include "e2e/GamePlayFixture.h"
#include "e2e/HostAppSupport.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "games/pyrelle/Pyrelle.h"
#include "games/pyrelle/action/ActionCreator.h"
#include "platform/net/IoWaitSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

namespace {

using A = common::actions::BrivaneActionCreator;
using P = pyrelle::action::ActionCreator;

constexpr double PYRELLE = 16;
constexpr int ROUNDS = 30;

class PyrelleGameTest : public e2e::GamePlayFixture {};

// Thirty seeded rounds, bonus line wins forced into the first that can carry them: each win is
// collected when the gamble is offered; the balance follows the server's after each round. The
// screen is compared while the first bonus's fuses burn, timed from the game's own clock.
TEST_F(PyrelleGameTest, ThirtySeededRoundsWithBonusWinsKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "bonus"}));
    startGame(PYRELLE, [] { return pyrelle::Pyrelle::create(); },
              {A::WINLINE_ANIMATION_ACTION, P::BONUS_WIN, P::BONUS_WIN_STOP});
    ASSERT_FALSE(HasFatalFailure());
    auto server = driver->credits();
    ASSERT_TRUE(server) << driver->failure();
    EXPECT_EQ(e2e::cents(state().reportedMoney()), e2e::cents(*server));

    bool fusesShot = false;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool done = playRound({}, [&] {
            if (!fusesShot && observer->seen[P::BONUS_WIN] > 0 &&
                scheduler().now() - observer->lastAt[P::BONUS_WIN] >= 6000) {
                fusesShot = true;
                expectScreen("pyrelle_e2e_fuses");
            }
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        server = driver->credits();
        ASSERT_TRUE(server) << "round " << round << ": " << driver->failure();
        EXPECT_EQ(e2e::cents(state().CurrentMoney()), e2e::cents(*server)) << "round " << round;
    }
    EXPECT_GT(observer->seen[P::BONUS_WIN], 0) << "a bonus was shown";
    EXPECT_EQ(observer->seen[P::BONUS_WIN_STOP], observer->seen[P::BONUS_WIN])
        << "every bonus reached its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
    EXPECT_TRUE(fusesShot);
}

// The host creates the game by the class name the start menu hands it, over the server's start
// files and both sessions, shows it and turns the framework's dialogs for landscape play.
TEST_F(PyrelleGameTest, TheHostStartsPyrelleByItsClassNameAndTurnsItsDialogs) {
    ASSERT_TRUE(startServer({}));
    e2e::HostApp app({endpoints.host, endpoints.socketPort, endpoints.httpPort}, {"Pyrelle", "16"});
    app.start();
    ASSERT_TRUE(platform::net::test::runUntil(context(), [&] { return app.shown() || app.failed(); }));
    ASSERT_TRUE(app.shown());
    EXPECT_TRUE(std::dynamic_pointer_cast<pyrelle::Pyrelle>(
        client::settings::VariableHolder::getInstance().currentContent()));
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), 90);
}

} // namespace
