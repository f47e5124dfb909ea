// Halvane played end to end against the devserver executable: the game's root, made from the
// host's table by its class name, started on the game connection with the vertical panel, the
// gamble and the game view, and played round after round on a clock of its own that runs ahead of
// real time. The first round is dealt from a script, with a scatter win and a whole joker round.

#include "e2e/GamePlayFixture.h"
#include "e2e/HostAppSupport.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "games/halvane/Halvane.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/JokerRoundStep.h"
#include "host/content/init/GameRootClasses.h"
#include "platform/net/IoWaitSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using H = halvanelib::ActionCreator;

constexpr double HALVANE = 6;
constexpr int ROUNDS = 30;
// Reels 1, 2 and 5 stop with a scatter in their top row: a scatter win of three; the joker
// walks its whole path.
constexpr const char* SCRIPT = "stops=10,12,0,0,0 joker=14";

// Notes where the joker last moved to on its path.
class Observer : public e2e::GameObserver {
public:
    static const std::vector<std::string>& actions() {
        static const std::vector<std::string> ids = {H::WIN_SCATTER, H::JOKER_ROUND_OCCURED,
                                                     H::JOKER_ROUND_STEP, H::JOKER_ROUND_FINISHED};
        return ids;
    }

    using GameObserver::GameObserver;

    std::int32_t lastPosition = -1;

protected:
    void heard(const std::string&, const platform::ObjectPtr& model) override {
        if (auto step = std::dynamic_pointer_cast<halvanelib::JokerRoundStep>(model)) {
            lastPosition = step->jokerPositionId();
        }
    }
};

class HalvaneGameTest : public e2e::GamePlayFixture {
protected:
    // Spinning reels are costly to draw in a checked build; the pictures are those of the game
    // clock's own times at either frame rate.
    HalvaneGameTest() {
        framesPerSecond = 30;
        params::MobileParameter::GAME_CLASS_Name = "Halvane";
    }
    ~HalvaneGameTest() override { params::MobileParameter::GAME_CLASS_Name = _className; }

    Observer& notes() const { return static_cast<Observer&>(*observer); }

private:
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
};

// Thirty rounds, every gamble offer collected; the balance follows the server's after each. The
// screen is compared at the joker's sixth move and at the total-win dialog, both timed from the
// game's own clock while the reels rest on the script's stops.
TEST_F(HalvaneGameTest, ThirtySeededRoundsWithAJokerRoundAndAScatterWinKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--script", writeScript("halvane.script", {SCRIPT})}));
    startGame(
        HALVANE, [] { return content::init::GameRootClasses::create("Halvane"); }, Observer::actions(),
        [](auto* logics) { return std::make_shared<Observer>(logics); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(expectServersBalance(state().reportedMoney(), "the start"));

    bool stepShot = false;
    bool dialogShot = false;
    int collected = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        const auto collect = [&] {
            ++collected;
            invoke(A::GAMBLE_COLLECT);
        };
        const bool done = playRound(collect, [&] {
            if (!stepShot && notes().lastPosition == 5 && since(H::JOKER_ROUND_STEP) >= 850) {
                stepShot = true;
                expectScreen("halvane_e2e_joker_step");
            }
            if (!dialogShot && observer->seen[H::JOKER_ROUND_FINISHED] > 0 &&
                since(H::JOKER_ROUND_FINISHED) >= 1400) {
                dialogShot = true;
                expectScreen("halvane_e2e_total_win");
            }
        });
        ASSERT_TRUE(done) << "round " << round << " did not come back to idle";
        ASSERT_NO_FATAL_FAILURE(
            expectServersBalance(state().CurrentMoney(), "round " + std::to_string(round)));
    }
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_OCCURED], 1);
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_STEP], 14) << "the whole path was walked";
    EXPECT_EQ(observer->seen[H::JOKER_ROUND_FINISHED], 1);
    EXPECT_GE(observer->seen[H::WIN_SCATTER], 1);
    EXPECT_TRUE(stepShot);
    EXPECT_TRUE(dialogShot);
    EXPECT_GT(collected, 0);
}

class HalvaneHostStartTest : public e2e::DevServerFixture {
protected:
    ~HalvaneHostStartTest() override { params::MobileParameter::GAME_CLASS_Name = _className; }

private:
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
};

TEST_F(HalvaneHostStartTest, FunPlayThroughTheHostShowsTheTurnedGame) {
    ASSERT_TRUE(startServer({}));
    e2e::HostApp app({endpoints.host, endpoints.socketPort, endpoints.httpPort}, {"Halvane", "6"});
    app.start();
    ASSERT_TRUE(platform::net::test::runUntil(context(), [&] { return app.shown() || app.failed(); }));
    ASSERT_TRUE(app.shown()) << "the start ended on the fatal-error form";
    EXPECT_TRUE(std::dynamic_pointer_cast<halvane::Halvane>(
        client::settings::VariableHolder::getInstance().currentContent()));
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), halvane::Halvane::DIALOG_ROTATION);
}

} // namespace
