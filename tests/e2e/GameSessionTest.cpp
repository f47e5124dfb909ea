// Whole game starts and rounds without a display, against the devserver executable: the host's
// part played by a small driver, everything else by the client's own services and transports.

#include "e2e/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using e2e::GameChoice;
using e2e::WinChoice;

constexpr double STAKE = 1;
constexpr double FUN_BALANCE = 1000;

// Money in cents, so that sums of decimal amounts compare exactly.
long cents(double amount) {
    return std::lround(amount * 100);
}

GameChoice realPlay() {
    GameChoice choice;
    choice.userName = "demo";
    choice.password = "demo1234";
    return choice;
}

class GameSessionTest : public e2e::DevServerFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(GameSessionTest, ALaunchedGamePlaysTwentyRoundsAndKeepsTheServersBalance) {
    ASSERT_TRUE(startServer({}, GetParam()));
    auto& host = newDriver();
    ASSERT_TRUE(host.startGame(GameChoice{})) << host.failure();
    EXPECT_EQ(host.launchConfiguration()->server(), "127.0.0.1");
    EXPECT_EQ(host.launchConfiguration()->port(), endpoints.socketPort);
    EXPECT_EQ(host.launchConfiguration()->info->contentId, 1);

    auto balance = host.credits();
    ASSERT_TRUE(balance) << host.failure();
    EXPECT_EQ(cents(*balance), cents(FUN_BALANCE));
    int gambled = 0;
    int collected = 0;
    for (int round = 1; round <= 20; ++round) {
        const auto choice = gambled == 0 ? WinChoice::GambleOnRedOnceThenCollect : WinChoice::Collect;
        const auto played = host.playRound(STAKE, choice);
        ASSERT_TRUE(played) << "round " << round << ": " << host.failure();
        EXPECT_EQ(cents(played->creditsAfterBet), cents(*balance - STAKE)) << "round " << round;
        double paid = played->win;
        if (played->gambleOutcome) {
            ++gambled;
            paid = *played->gambleOutcome == "RED" ? 2 * played->win : 0;
        } else if (played->win > 0) {
            ++collected;
        }
        const auto server = host.credits();
        ASSERT_TRUE(server) << host.failure();
        EXPECT_EQ(cents(*server), cents(*balance - STAKE + paid)) << "round " << round;
        EXPECT_EQ(cents(played->finalCredits), cents(*server)) << "round " << round;
        balance = server;
    }
    EXPECT_EQ(gambled, 1) << "no round of the seed was won";
    EXPECT_GE(collected, 1) << "only one round of the seed was won";
}

// The server ends the session right after the wager; the next game start finds the round
// unfinished, replays its stored wager and closes it: the stake is taken once and the win paid.
TEST_P(GameSessionTest, ARoundCutOffAfterItsWagerIsRestoredAndFinishedWithoutASecondDebit) {
    ASSERT_TRUE(startServer({"--disconnect-after-command", "PrimaryWager"}, GetParam()));
    auto& first = newDriver();
    ASSERT_TRUE(first.startGame(realPlay())) << first.failure();
    const auto before = first.credits();
    ASSERT_TRUE(before) << first.failure();
    const auto wagered = first.wager(STAKE);
    ASSERT_TRUE(wagered) << first.failure();
    EXPECT_EQ(cents(wagered->creditsAfterBet()), cents(*before - STAKE));
    ASSERT_TRUE(first.sessionEnded()) << first.failure();

    auto& second = newDriver();
    ASSERT_TRUE(second.startGame(realPlay())) << second.failure();
    ASSERT_TRUE(second.restoredWager()) << "the stored wager was not replayed";
    EXPECT_EQ(second.restoredWager()->gameId(), wagered->gameId());
    const auto finished = second.finishRestoredRound();
    ASSERT_TRUE(finished) << second.failure();
    const auto after = second.credits();
    ASSERT_TRUE(after) << second.failure();
    EXPECT_EQ(second.wagersSent(), 0);
    EXPECT_EQ(cents(*after), cents(*before - STAKE + wagered->totalWin()));
    EXPECT_EQ(cents(finished->finalCredits), cents(*after));
    EXPECT_FALSE(client::settings::VariableHolder::getInstance().RestoreMode())
        << "the round never reached idle";
}

INSTANTIATE_TEST_SUITE_P(OverEachTransport, GameSessionTest, ::testing::Values("Socket", "HTTP"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
