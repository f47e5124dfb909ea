// Velkara played end to end against the devserver executable, its root made by the host's table as
// the start menu's choice makes it.

#include "e2e/GamePlayFixture.h"
#include "games/dravosklib/action/ActionCreator.h"
#include "games/velkara/Velkara.h"
#include "host/content/init/GameRootClasses.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;

constexpr double VELKARA = 29;
constexpr int ROUNDS = 30;

class VelkaraGameTest : public e2e::GamePlayFixture {};

// Thirty seeded rounds, the first forced to award free games in which a scatter is doubled; every
// win is collected; the balance follows the server's after each round.
TEST_F(VelkaraGameTest, ThirtySeededRoundsWithFreeGamesAndADoubledScatterKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "doubledscatter"}));
    startGame(VELKARA, [] { return content::init::GameRootClasses::create(velkara::Velkara::CLASS_NAME); },
              {A::WINLINE_ANIMATION_ACTION, D::WIN_X2, D::FREE_GAMES_WON, D::SCATTER_WIN_X2,
               D::ENTER_FREE_GAME, D::LEAVE_LAST_FREE_GAME});
    ASSERT_FALSE(HasFatalFailure());
    auto server = driver->credits();
    ASSERT_TRUE(server) << driver->failure();
    EXPECT_EQ(e2e::cents(state().reportedMoney()), e2e::cents(*server));
    for (int round = 1; round <= ROUNDS; ++round) {
        ASSERT_TRUE(playRound()) << "round " << round << " did not come back to idle";
        server = driver->credits();
        ASSERT_TRUE(server) << "round " << round << ": " << driver->failure();
        EXPECT_EQ(e2e::cents(state().CurrentMoney()), e2e::cents(*server)) << "round " << round;
    }
    EXPECT_GT(observer->seen[D::FREE_GAMES_WON], 0) << "free games were won";
    EXPECT_GT(observer->seen[D::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[D::SCATTER_WIN_X2], 0) << "a doubled scatter was shown";
    EXPECT_GT(observer->seen[D::LEAVE_LAST_FREE_GAME], 0) << "the series ended with its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
}

} // namespace
