// Cindral's pick-a-fire played end to end against the devserver executable, with every count of
// fires its strips can award free games with: three on three reels, and four, five and six with
// two of them on the last reel. A fire is picked by a tap or by the time-out.

#include "e2e/GamePlayFixture.h"
#include "games/cindral/Cindral.h"
#include "games/cindral/symbol/Game.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/view/GameMediator.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "platform/input/MouseEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Q = quellorylib::action::ActionCreator;
using cindral::symbol::Game;
using cindral::symbol::ReelSymbols;
using Cell = std::pair<int, int>;

constexpr double CINDRAL = 10;
constexpr int AWARD = 10;

struct FirePick {
    const char* name;
    // The server's stops: the top row of each reel.
    const char* stops;
    // The cells (reel, row) that show a scatter.
    std::set<Cell> fires;
    // The fire tapped; none lets the time-out pick.
    std::optional<Cell> tapped;
};

const std::vector<FirePick> PICKS = {
    {"three fires, the last tapped", "5,11,11,0,0", {{0, 1}, {1, 1}, {2, 1}}, Cell{2, 1}},
    {"four fires, two on the last reel, picked by the time-out",
     "5,11,0,0,18",
     {{0, 1}, {1, 1}, {4, 0}, {4, 2}},
     std::nullopt},
    {"five fires, two on the last reel, the top one of them tapped",
     "5,11,11,0,18",
     {{0, 1}, {1, 1}, {2, 1}, {4, 0}, {4, 2}},
     Cell{4, 0}},
    {"six fires, one on every reel and two on the last, the fourth reel's tapped",
     "5,22,25,16,18",
     {{0, 1}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {4, 2}},
     Cell{3, 1}},
};

// Each pick's game awards ten free games, which show no fire.
std::vector<std::string> script() {
    std::vector<std::string> lines;
    for (const auto& pick : PICKS) {
        lines.push_back(std::string("stops=") + pick.stops + " award=" + std::to_string(AWARD));
        lines.insert(lines.end(), AWARD, "stops=0,0,0,0,0");
    }
    return lines;
}

class CindralFireEndToEndTest : public e2e::GamePlayFixture {
protected:
    CindralFireEndToEndTest() { seed = 11; }

    std::shared_ptr<Game> game() const { return std::dynamic_pointer_cast<Game>(find("cindral.Game")); }
    // The fires the player sees, by the cell they burn on.
    std::map<Cell, std::shared_ptr<platform::display::DisplayObjectContainer>> burning() const {
        std::map<Cell, std::shared_ptr<platform::display::DisplayObjectContainer>> shown;
        const auto game = this->game();
        if (!game) {
            return shown;
        }
        const double cellHeight = ReelSymbols::graphic(ReelSymbols::backgroundNormal)()->height();
        for (int reel = 0; reel < Game::REELS; ++reel) {
            const auto holder = game->holder(Game::reelFreeWin, reel);
            for (int k = 0; k < holder->numChildren(); ++k) {
                const auto fire = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                    holder->getChildAt(k));
                shown[{reel, static_cast<int>(std::lround(fire->y() / cellHeight))}] = fire;
            }
        }
        return shown;
    }
    static std::set<Cell>
    cellsOf(const std::map<Cell, std::shared_ptr<platform::display::DisplayObjectContainer>>& fires) {
        std::set<Cell> cells;
        for (const auto& entry : fires) {
            cells.insert(entry.first);
        }
        return cells;
    }
    static std::string numberOn(const std::shared_ptr<platform::display::DisplayObjectContainer>& fire) {
        const auto value =
            std::dynamic_pointer_cast<platform::display::TextField>(fire->getChildByName("value"));
        return value ? value->text() : std::string();
    }
    static void tap(const std::shared_ptr<platform::display::DisplayObjectContainer>& fire) {
        fire->getChildByName("button")->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    std::shared_ptr<platform::display::TextField> freeGamesText() const {
        return game()->text(Game::freeGamesText);
    }
};

// Every pick's fires burn on exactly the cells that show a scatter; the fire picked, by a tap or
// by the time-out, shows the award that the free-game counter then counts up to, the others
// decoys, and the x3 badge shows; and each series' end takes the counter away.
TEST_F(CindralFireEndToEndTest, EveryScatterBurnsAndThePickedFireShowsTheAwardThatIsCounted) {
    ASSERT_TRUE(startServer({"--script", writeScript("cindral-fires.script", script())}));
    startGame(CINDRAL, [] { return cindral::Cindral::create(); },
              {Q::FREE_GAME_OCCURED, Q::FREE_GAMES_WON, Q::LEAVE_LAST_FREE_GAME});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(game(), nullptr);

    for (std::size_t round = 0; round < PICKS.size(); ++round) {
        const auto& pick = PICKS[round];
        SCOPED_TRACE(pick.name);
        std::optional<Cell> awardShownOn;
        std::optional<std::string> counted;
        bool badgeShown = false;
        const int wonBefore = observer->seen[Q::FREE_GAMES_WON];
        const bool done = playRound({}, [&] {
            if (observer->seen[Q::FREE_GAME_OCCURED] > static_cast<int>(round) && !awardShownOn &&
                since(Q::FREE_GAME_OCCURED) >= 800) {
                const auto fires = burning();
                ASSERT_EQ(cellsOf(fires), pick.fires);
                const auto info = std::dynamic_pointer_cast<quellorylib::model::FreeGameCountInfo>(
                    observer->lastModel[Q::FREE_GAME_OCCURED]);
                ASSERT_TRUE(info);
                ASSERT_EQ(info->numberFreeSpin(), AWARD);
                if (pick.tapped) {
                    tap(fires.at(*pick.tapped));
                } else {
                    play(cindral::view::GameMediator::PICK_TIME_OUT_MS);
                }
                for (const auto& [cell, fire] : fires) {
                    const auto number = numberOn(fire);
                    EXPECT_FALSE(number.empty()) << "every fire shows a number";
                    if (number == std::to_string(AWARD)) {
                        EXPECT_FALSE(awardShownOn) << "one fire shows the award";
                        awardShownOn = cell;
                    }
                }
                ASSERT_TRUE(awardShownOn) << "a fire shows the award";
            }
            if (!counted && observer->seen[Q::FREE_GAMES_WON] > wonBefore) {
                counted = freeGamesText()->text();
                badgeShown = game()->holder(Game::winX3Animation)->numChildren() == 1;
            }
        });
        ASSERT_TRUE(done) << "the round did not come back to idle";
        ASSERT_TRUE(awardShownOn) << "no pick-a-fire";
        if (pick.tapped) {
            EXPECT_EQ(*awardShownOn, *pick.tapped) << "the award shows on the fire tapped";
        }
        EXPECT_EQ(counted, "FREE GAME 0 OF " + std::to_string(AWARD))
            << "the award shown is the award counted";
        EXPECT_TRUE(badgeShown) << "the series plays at x3";
        EXPECT_EQ(observer->seen[Q::LEAVE_LAST_FREE_GAME], static_cast<int>(round) + 1);
        EXPECT_TRUE(burning().empty());
        EXPECT_FALSE(freeGamesText()->visible()) << "the series' end takes the counter away";
        expectServersBalance(state().CurrentMoney(), "after the series");
    }
}

} // namespace
