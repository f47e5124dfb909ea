#include "e2e/DravoskGameSupport.h"

#include "lorimont/Lorimont.h"

namespace e2e::dravosk {
namespace {

using LorimontGameTest = DravoskGameTest;

// Thirty seeded rounds, the first forced to award free games; every win is collected; the balance
// follows the server's after each round. Every frame of a spin blurs the reels, so the seed is one
// whose rounds hold the forced series and few others, and the run stays well inside its time limit.
TEST_F(LorimontGameTest, ThirtySeededRoundsWithFreeGamesKeepTheServersBalance) {
    start({"--force", "freegames", "--seed", "2"}, 30, lorimont::Lorimont::CLASS_NAME);
    ASSERT_NE(std::dynamic_pointer_cast<lorimont::Lorimont>(root), nullptr);
    playRounds(ROUNDS);
    EXPECT_GT(observer->seen[D::FREE_GAMES_WON], 0) << "free games were won";
    EXPECT_GT(observer->seen[D::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[D::LEAVE_LAST_FREE_GAME], 0) << "the series ended with its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
}

} // namespace
} // namespace e2e::dravosk
