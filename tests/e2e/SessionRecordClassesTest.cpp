// A session's messages from login to a played gamble, and a restore, against the devserver
// executable: every element the server sends has a record, so the reader reports no class missing.

#include "e2e/DevServerFixture.h"
#include "foundation/client/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using e2e::GameChoice;
using e2e::WinChoice;

constexpr double STAKE = 1;
constexpr int MOST_ROUNDS = 20;

GameChoice realPlay() {
    GameChoice choice;
    choice.userName = "demo";
    choice.password = "demo1234";
    return choice;
}

class SessionRecordClassesTest : public e2e::DevServerFixture {};

TEST_F(SessionRecordClassesTest, ASessionWithAGambleAndARestoreReportsNoMissingRecordClass) {
    const client::testing::LogCapture serialization("net.Lumora.online.client.serialization");

    ASSERT_TRUE(startServer({}));
    auto& player = newDriver();
    ASSERT_TRUE(player.startGame(GameChoice{})) << player.failure();
    bool gambled = false;
    for (int round = 1; round <= MOST_ROUNDS && !gambled; ++round) {
        const auto played = player.playRound(STAKE, WinChoice::GambleOnRedOnceThenCollect);
        ASSERT_TRUE(played) << "round " << round << ": " << player.failure();
        gambled = played->gambleOutcome.has_value();
    }
    ASSERT_TRUE(gambled) << "no round of the seed was won";

    // A round cut off after its wager, restored at the next game start.
    ASSERT_TRUE(startServer({"--disconnect-after-command", "PrimaryWager"}));
    auto& first = newDriver();
    ASSERT_TRUE(first.startGame(realPlay())) << first.failure();
    ASSERT_TRUE(first.wager(STAKE)) << first.failure();
    ASSERT_TRUE(first.sessionEnded()) << first.failure();
    auto& second = newDriver();
    ASSERT_TRUE(second.startGame(realPlay())) << second.failure();
    ASSERT_TRUE(second.restoredWager()) << "the stored wager was not replayed";
    ASSERT_TRUE(second.finishRestoredRound()) << second.failure();

    for (const std::string& line : serialization.lines()) {
        EXPECT_EQ(line.find("Could not find class"), std::string::npos) << line;
    }
}

} // namespace
