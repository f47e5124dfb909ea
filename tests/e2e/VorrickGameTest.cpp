// Vorrick played end to end against the devserver executable, turned as the player holds it, the
// first round dealt with a joker in view.

#include "e2e/GamePlayFixture.h"
#include "foundation/params/MobileParameter.h"
#include "games/vorrick/Game.h"
#include "games/vorrick/Vorrick.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using V = vorricklib::action::ActionCreator;

constexpr double VORRICK = 12;
constexpr int ROUNDS = 30;

class VorrickGameTest : public e2e::GamePlayFixture {
protected:
    // The member initialiser of _gameClass has already run when this body starts, so it holds the
    // class name from before the test. The destructor puts that name back, because GAME_CLASS_Name
    // is static and would otherwise carry over into whatever runs next in the same process.
    VorrickGameTest() { params::MobileParameter::GAME_CLASS_Name = vorrick::Vorrick::CLASS_NAME; }
    ~VorrickGameTest() override { params::MobileParameter::GAME_CLASS_Name = _gameClass; }

    // Gives one frame number per name in winLineButtons, in that order. When the lookup or the
    // cast finds no game, each entry is 0, so the comparison in the test fails instead of a null
    // pointer being followed.
    std::vector<int> indicatorFrames() const {
        std::vector<int> frames;
        const auto game = std::dynamic_pointer_cast<vorrick::Game>(find("vorrick.Game"));
        for (const char* name : vorrick::Game::winLineButtons) {
            frames.push_back(game ? game->clip(name)->currentFrame() : 0);
        }
        return frames;
    }

private:
    std::string _gameClass = params::MobileParameter::GAME_CLASS_Name;
};

// Reel 1 stops with the joker in its middle row; every later round is dealt from the seed.
TEST_F(VorrickGameTest, ThirtySeededRoundsFromAJokerInViewKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--script", writeScript("vorrick.script", {"stops=17,0,3,6"})}));
    startGame(VORRICK, [] { return vorrick::Vorrick::create(); },
              {A::WINLINE_ANIMATION_ACTION, V::SET_WINTABLE, V::ALL_WIN_LINES_DONE, V::UPDATE_STATE});
    // A fatal assertion inside a helper leaves just that helper, so the test has to ask for it
    // before it goes on to use state() and observer.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(expectServersBalance(state().reportedMoney(), "the start"));
    EXPECT_EQ(observer->seen[V::SET_WINTABLE], 1) << "the pay table of the default bet";
    int gambleOffers = 0;
    // Handed to playRound as the answer to a gamble offer: it counts the offer and takes the win.
    // The count shows at the end that this path was really walked.
    const auto collect = [&] {
        ++gambleOffers;
        invoke(A::GAMBLE_COLLECT);
    };
    for (int round = 1; round <= ROUNDS; ++round) {
        const std::string when = "round " + std::to_string(round);
        ASSERT_TRUE(playRound(collect)) << when << " did not come back to idle";
        ASSERT_NO_FATAL_FAILURE(expectServersBalance(state().CurrentMoney(), when));
        if (round == 1) {
            // Comparing whole vectors also pins the number of indicators to six.
            EXPECT_EQ(indicatorFrames(), std::vector<int>(6, vorrick::WinlineButton::FRAME_81))
                << "the joker is in view";
        }
    }
    // An exact count: a second update in one of the 30 rounds would make it 31 and fail, where the
    // checks below ask for at least one.
    EXPECT_EQ(observer->seen[V::UPDATE_STATE], ROUNDS) << "one state update a game";
    EXPECT_GT(observer->seen[A::WINLINE_ANIMATION_ACTION], 0) << "line wins were shown";
    EXPECT_GT(observer->seen[V::ALL_WIN_LINES_DONE], 0) << "the pause after the line wins";
    EXPECT_GT(gambleOffers, 0);
}

} // namespace
