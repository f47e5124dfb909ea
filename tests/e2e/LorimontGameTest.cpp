// Lorimont played end to end against the devserver executable, its root made by the host's table
// as the start menu's choice makes it.

#include "e2e/GamePlayFixture.h"
#include "games/dravosklib/action/ActionCreator.h"
#include "games/lorimont/Lorimont.h"
#include "games/lorimont/view/GameMediator.h"
#include "games/velkara/symbol/Game.h"
#include "host/content/init/GameRootClasses.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;

constexpr double LORIMONT = 30;
constexpr int ROUNDS = 30;

class LorimontGameTest : public e2e::GamePlayFixture {
protected:
    using Mediator = lorimont::view::GameMediator;

    std::shared_ptr<velkara::symbol::Game> game() const {
        return std::dynamic_pointer_cast<velkara::symbol::Game>(find("velkara.Game"));
    }
    // The free-game plate's two numbers, games played and games in total; none while it is hidden.
    std::optional<std::pair<int, int>> plate() const {
        const auto gui = game();
        if (!gui || !gui->clip(Mediator::FREE_GAMES_TEXT)->visible()) {
            return std::nullopt;
        }
        return std::pair{gui->clip(Mediator::DONE_COUNTER)->currentFrame() - 1,
                         gui->clip(Mediator::TOTAL_COUNTER)->currentFrame() - 1};
    }
};

// Thirty seeded rounds, the first forced to award free games; every win is collected; the balance
// follows the server's after each round. When the last free game of a series has ended, the plate
// shows every game of the series played (the screen is compared then), and at idle no plate is
// up. Every frame of a spin blurs the reels, so the seed is one whose rounds hold the forced
// series and few others, and the run stays well inside its time limit.
TEST_F(LorimontGameTest, ThirtySeededRoundsWithFreeGamesKeepTheServersBalanceAndEndEachSeriesOnItsTotal) {
    ASSERT_TRUE(startServer({"--force", "freegames", "--seed", "2"}));
    startGame(LORIMONT, [] { return content::init::GameRootClasses::create(lorimont::Lorimont::CLASS_NAME); },
              {A::WINLINE_ANIMATION_ACTION, D::FREE_GAMES_WON, D::ENTER_FREE_GAME, D::LEAVE_LAST_FREE_GAME});
    ASSERT_FALSE(HasFatalFailure());
    auto server = driver->credits();
    ASSERT_TRUE(server) << driver->failure();
    EXPECT_EQ(e2e::cents(state().reportedMoney()), e2e::cents(*server));
    std::vector<std::optional<std::pair<int, int>>> platesAtSeriesEnd;
    for (int round = 1; round <= ROUNDS; ++round) {
        ASSERT_TRUE(playRound({},
                              [&] {
                                  if (observer->seen[D::LEAVE_LAST_FREE_GAME] >
                                      static_cast<int>(platesAtSeriesEnd.size())) {
                                      platesAtSeriesEnd.push_back(plate());
                                      if (platesAtSeriesEnd.size() == 1) {
                                          expectScreen("lorimont_e2e_series_end");
                                      }
                                  }
                              }))
            << "round " << round << " did not come back to idle";
        EXPECT_EQ(plate(), std::nullopt) << "round " << round;
        server = driver->credits();
        ASSERT_TRUE(server) << "round " << round << ": " << driver->failure();
        EXPECT_EQ(e2e::cents(state().CurrentMoney()), e2e::cents(*server)) << "round " << round;
    }
    EXPECT_GT(observer->seen[D::FREE_GAMES_WON], 0) << "free games were won";
    EXPECT_GT(observer->seen[D::ENTER_FREE_GAME], 0) << "free games were played";
    EXPECT_GT(observer->seen[D::LEAVE_LAST_FREE_GAME], 0) << "the series ended with its total";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0);
    ASSERT_FALSE(platesAtSeriesEnd.empty());
    for (const auto& shown : platesAtSeriesEnd) {
        ASSERT_TRUE(shown) << "the plate stays up until the state update";
        EXPECT_GT(shown->second, 0);
        EXPECT_EQ(shown->first, shown->second) << "games played of the series' total";
    }
}

} // namespace
