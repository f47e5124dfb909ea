// Quintel played end to end against the devserver executable with the horizontal control panel,
// free games, the doubling and the gamble included.

#include "e2e/GamePlayFixture.h"
#include "games/quintel/GameArt.h"
#include "games/quintel/Quintel.h"
#include "games/quintellib/ActionCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/GambleKey.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using A = common::actions::BrivaneActionCreator;
using Q = quintellib::ActionCreator;

constexpr double QUINTEL = 9;
constexpr int ROUNDS = 50;
// Game time from the first spin's start to its picture: every reel at full speed, none stopping.
constexpr double REELS_SPINNING_AT = 600;

class QuintelGameTest : public e2e::GamePlayFixture {
protected:
    QuintelGameTest() {
        quintel::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
        quintel::GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
    }
};

// Fifty rounds with free games forced onto the bonus line: each win is gambled once on red the
// first time and collected every other time; the balance follows the server's after each round.
// The screen is compared at a line win and at the first gamble offer, which are timed from
// the game's own clock, and with the reels spinning in the first round: the game's clock stands
// still until the server's answer is in, so the reels have turned as far in every run.
TEST_F(QuintelGameTest, FiftySeededRoundsWithFreeGamesADoublingAGambleAndCollectsKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "freegames"}));
    startGame(QUINTEL, [] { return quintel::Quintel::create(); },
              {A::WINLINE_ANIMATION_ACTION, A::START_GAMBLE_ACTION, Q::WIN_X2, Q::ENTER_FREE_GAME});
    ASSERT_FALSE(HasFatalFailure());
    auto server = driver->credits();
    ASSERT_TRUE(server) << driver->failure();
    EXPECT_EQ(e2e::cents(state().reportedMoney()), e2e::cents(*server));

    bool gambled = false;
    bool collected = false;
    bool lineShot = false;
    std::optional<double> offerSeen;
    for (int round = 1; round <= ROUNDS; ++round) {
        const auto onOffer = [&] {
            if (!gambled) {
                // The first offer is looked at once its lights and the replay behind it run.
                if (!offerSeen) {
                    offerSeen = scheduler().now();
                } else if (scheduler().now() - *offerSeen >= 500) {
                    gambled = true;
                    expectScreen("quintel_e2e_gamble_offer");
                    invoke(A::GAMBLE_PLAY_RED_BLACK,
                           std::make_shared<platform::Number>(common::models::GambleKey::RED));
                }
            } else {
                collected = true;
                invoke(A::GAMBLE_COLLECT);
            }
        };
        const auto onTurn = [&] {
            if (!lineShot && observer->seen[A::WINLINE_ANIMATION_ACTION] > 0 &&
                scheduler().now() - observer->lastAt[A::WINLINE_ANIMATION_ACTION] >= 500) {
                lineShot = true;
                expectScreen("quintel_e2e_line_win");
            }
        };
        const int accounted = startRound();
        if (round == 1) {
            ASSERT_TRUE(runUntil(
                [&] {
                    return state().GameState() ==
                           games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED;
                },
                0))
                << "the first wager was not answered";
            play(REELS_SPINNING_AT);
            expectScreen("quintel_e2e_reels_spinning");
        }
        ASSERT_TRUE(finishRound(accounted, onOffer, onTurn))
            << "round " << round << " did not come back to idle";
        server = driver->credits();
        ASSERT_TRUE(server) << "round " << round << ": " << driver->failure();
        EXPECT_EQ(e2e::cents(state().CurrentMoney()), e2e::cents(*server)) << "round " << round;
    }
    EXPECT_GT(observer->seen[Q::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[Q::WIN_X2], 0) << "a doubling was shown";
    EXPECT_TRUE(gambled);
    EXPECT_TRUE(collected);
}

} // namespace
