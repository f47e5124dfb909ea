// Lorimont played end to end against the devserver executable, its root made by the host's table
// as the start menu's choice makes it.

#include "common/actions/BrivaneActionCreator.h"
#include "content/init/GameRootClasses.h"
#include "dravosklib/action/ActionCreator.h"
#include "e2e/GamePlayFixture.h"
#include "lorimont/Lorimont.h"

#include <gtest/gtest.h>

namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;

constexpr double LORIMONT = 30;
constexpr int ROUNDS = 30;

class LorimontGameTest : public e2e::GamePlayFixture {};

// Thirty seeded rounds, the first forced to award free games; every win is collected; the balance
// follows the server's after each round. Every frame of a spin blurs the reels, so the seed is one
// whose rounds hold the forced series and few others, and the run stays well inside its time limit.
TEST_F(LorimontGameTest, ThirtySeededRoundsWithFreeGamesKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "freegames", "--seed", "2"}));
    startGame(LORIMONT, [] { return content::init::GameRootClasses::create(lorimont::Lorimont::CLASS_NAME); },
              {A::WINLINE_ANIMATION_ACTION, D::FREE_GAMES_WON, D::ENTER_FREE_GAME, D::LEAVE_LAST_FREE_GAME});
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
    EXPECT_GT(observer->seen[D::LEAVE_LAST_FREE_GAME], 0) << "the series ended with its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
}

} // namespace
