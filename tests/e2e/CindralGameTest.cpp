// Cindral played end to end against the devserver executable in fun play with the vertical
// panel, the gamble and the game view; its random picks come from a seeded source.

#include "e2e/GamePlayFixture.h"
#include "games/cindral/Cindral.h"
#include "games/cindral/symbol/Game.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "platform/input/MouseEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using Q = quellorylib::action::ActionCreator;
using cindral::symbol::Game;

constexpr double CINDRAL = 10;
constexpr int ROUNDS = 30;

// The server's deals of the first games: three fires on the first three reels awarding ten
// free games, then ten free games that show no fire (four kings on the lowest line); every later
// game is drawn from the seeded source.
std::vector<std::string> scriptWithAFireAward() {
    std::vector<std::string> lines = {"stops=5,11,11,0,0 award=10"};
    lines.insert(lines.end(), 10, "stops=0,0,0,0,0");
    return lines;
}

class CindralGameEndToEndTest : public e2e::GamePlayFixture {
protected:
    CindralGameEndToEndTest() { seed = 7; }

    std::shared_ptr<Game> game() const { return std::dynamic_pointer_cast<Game>(find("cindral.Game")); }
    // The burning scatters on the reels, in reel order.
    std::vector<platform::display::DisplayObjectPtr> fires() const {
        std::vector<platform::display::DisplayObjectPtr> found;
        if (const auto game = this->game()) {
            for (int reel = 0; reel < Game::REELS; ++reel) {
                const auto holder = game->holder(Game::reelFreeWin, reel);
                for (int k = 0; k < holder->numChildren(); ++k) {
                    found.push_back(holder->getChildAt(k));
                }
            }
        }
        return found;
    }
    void tap(const platform::display::DisplayObjectPtr& fire) {
        const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(fire);
        ASSERT_TRUE(container);
        const auto button = container->getChildByName("button");
        ASSERT_TRUE(button);
        button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
};

// Thirty rounds in fun play, the first with a fire award forced: the player taps a burning scatter, the free
// games are played and their total shown; every win is collected. The balance follows the
// server's after each round. The screen is compared while the fires burn and once the numbers
// are revealed, both timed from the game's own clock.
TEST_F(CindralGameEndToEndTest, ThirtySeededRoundsWithAFirePickItsFreeGamesAndTheTotalKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--script", writeScript("cindral.script", scriptWithAFireAward())}));
    startGame(CINDRAL, [] { return cindral::Cindral::create(); },
              {Q::FREE_GAME_OCCURED, Q::FREE_GAMES_WON, Q::ENTER_FREE_GAME, Q::LEAVE_LAST_FREE_GAME});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(game(), nullptr);
    expectServersBalance(state().reportedMoney(), "at the start");

    int tapped = 0;
    std::optional<double> tappedAt;
    bool revealedShot = false;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool done = playRound({}, [&] {
            const int picked = observer->seen[Q::FREE_GAME_OCCURED];
            if (picked > tapped && !fires().empty() && since(Q::FREE_GAME_OCCURED) >= 800) {
                if (tapped == 0) {
                    expectScreen("cindral_e2e_burning_fires");
                    tappedAt = scheduler().now();
                }
                tap(fires().front());
                tapped = picked;
            }
            if (tappedAt && !revealedShot && scheduler().now() - *tappedAt >= 400) {
                revealedShot = true;
                expectScreen("cindral_e2e_revealed_numbers");
            }
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        expectServersBalance(state().CurrentMoney(), "round " + std::to_string(round));
    }
    EXPECT_GE(observer->seen[Q::FREE_GAME_OCCURED], 1) << "the forced pick-a-fire";
    EXPECT_EQ(tapped, observer->seen[Q::FREE_GAME_OCCURED]) << "a fire was tapped at every pick";
    EXPECT_TRUE(revealedShot);
    EXPECT_GE(observer->seen[Q::FREE_GAMES_WON], 1);
    EXPECT_GE(observer->seen[Q::ENTER_FREE_GAME], 10) << "the ten free games were played";
    EXPECT_GE(observer->seen[Q::LEAVE_LAST_FREE_GAME], 1);
    const auto total =
        std::dynamic_pointer_cast<platform::Number>(observer->lastModel[Q::LEAVE_LAST_FREE_GAME]);
    ASSERT_TRUE(total) << "the total after the last free game";
    EXPECT_GT(total->value(), 0) << "the total after the last free game";
}

} // namespace
