#include "e2e/DravoskGameSupport.h"

#include "velkara/Velkara.h"

namespace e2e::dravosk {
namespace {

using VelkaraGameTest = DravoskGameTest;

// Thirty seeded rounds, the first forced to award free games in which a scatter is doubled; every
// win is collected; the balance follows the server's after each round.
TEST_F(VelkaraGameTest, ThirtySeededRoundsWithFreeGamesAndADoubledScatterKeepTheServersBalance) {
    start({"--force", "doubledscatter"}, 29, velkara::Velkara::CLASS_NAME);
    ASSERT_NE(std::dynamic_pointer_cast<velkara::Velkara>(root), nullptr);
    playRounds(ROUNDS);
    EXPECT_GT(observer->seen[D::FREE_GAMES_WON], 0) << "free games were won";
    EXPECT_GT(observer->seen[D::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[D::SCATTER_WIN_X2], 0) << "a doubled scatter was shown";
    EXPECT_GT(observer->seen[D::LEAVE_LAST_FREE_GAME], 0) << "the series ended with its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
}

} // namespace
} // namespace e2e::dravosk
