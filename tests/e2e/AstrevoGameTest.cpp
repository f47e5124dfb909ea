// Astrevo played end to end against the devserver executable, the first round dealt with an
// award of free games that its first free game re-triggers.

#include "e2e/GamePlayFixture.h"
#include "foundation/params/MobileParameter.h"
#include "games/astrevo/Astrevo.h"
#include "games/astrevo/action/ActionCreator.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using V = astrevo::action::ActionCreator;
using common::models::FreeGameInfo;

constexpr double ASTREVO = 17;
constexpr int ROUNDS = 30;

class AstrevoGameTest : public e2e::GamePlayFixture {
protected:
    AstrevoGameTest() { params::MobileParameter::GAME_CLASS_Name = astrevo::Astrevo::GAME_CLASS; }
    ~AstrevoGameTest() override { params::MobileParameter::GAME_CLASS_Name = _gameClass; }

private:
    std::string _gameClass = params::MobileParameter::GAME_CLASS_Name;
};

// A joker on the top row of every reel awards five games; the first of them awards three more.
TEST_F(AstrevoGameTest, ThirtySeededRoundsFromAnAwardAndItsReTriggerKeepTheServersBalance) {
    ASSERT_TRUE(startServer(
        {"--script", writeScript("astrevo.script", {"stops=20,4,0 award=5", "stops=20,4,0 award=3"})}));
    startGame(ASTREVO, [] { return astrevo::Astrevo::create(); },
              {V::FREE_GAMES_WON, V::ENTER_FREE_GAME, V::LEAVE_LAST_FREE_GAME, V::UPDATE_STATE});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(expectServersBalance(state().reportedMoney(), "the start"));
    for (int round = 1; round <= ROUNDS; ++round) {
        const std::string when = "round " + std::to_string(round);
        ASSERT_TRUE(playRound()) << when << " did not come back to idle";
        ASSERT_NO_FATAL_FAILURE(expectServersBalance(state().CurrentMoney(), when));
        if (round == 1) {
            EXPECT_EQ(observer->seen[V::FREE_GAMES_WON], 2) << "the award and its re-trigger";
            EXPECT_EQ(observer->seen[V::ENTER_FREE_GAME], 8);
            EXPECT_EQ(observer->seen[V::LEAVE_LAST_FREE_GAME], 1);
            const auto last =
                std::dynamic_pointer_cast<FreeGameInfo>(observer->lastModel[V::ENTER_FREE_GAME]);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->numTotal - last->numLeft, 8) << "the counter reached 8/8";
        }
    }
    EXPECT_EQ(observer->seen[V::UPDATE_STATE], ROUNDS) << "one state update an accounted game";
}

} // namespace
