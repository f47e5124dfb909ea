/*
 * Takes a Round through its phases against a Wallet: endPrimary closes the main game, gamble and
 * endGamble play a step, collect pays. The wallet changes at collect, or at endGamble when no step
 * is left.
 */
#include "devserver/game/Round.h"

#include <gtest/gtest.h>

using namespace devserver::game;

namespace {

TEST(RoundTest, PaysALostRoundNothingAndAWonOneAfterItsGamble) {
    Wallet wallet{1000, "EUR"};
    Round lost("G1", {}, 0);
    EXPECT_FALSE(lost.endPrimary(wallet));
    EXPECT_EQ(lost.phase(), RoundPhase::Over);
    EXPECT_EQ(wallet.balance, 1000);

    Round won("G2", {}, 250);
    EXPECT_TRUE(won.endPrimary(wallet));
    EXPECT_EQ(won.phase(), RoundPhase::GambleOffered);
    EXPECT_EQ(wallet.balance, 1000);
    won.collect(wallet);
    EXPECT_EQ(wallet.balance, 1250);
    EXPECT_EQ(won.phase(), RoundPhase::Over);
}

TEST(RoundTest, DoublesOrLosesTheAmountOnEachGamble) {
    struct Case {
        const char* choice;
        const char* drawn;
        bool won;
        Money::Cents amount;
    };
    for (const Case c : {Case{"RED", "RED", true, 400}, Case{"BLACK", "RED", false, 0}}) {
        Wallet wallet{0, "EUR"};
        Round round("G", {}, 200);
        round.endPrimary(wallet);
        EXPECT_EQ(round.gamble(c.choice, c.drawn), c.won);
        EXPECT_EQ(round.amount(), c.amount);
        EXPECT_EQ(round.endGamble(wallet), c.won);
        // Even a won step pays nothing yet: the doubled 400 is on offer again until collect.
        EXPECT_EQ(wallet.balance, 0);
        if (c.won) {
            round.collect(wallet);
        }
        EXPECT_EQ(wallet.balance, c.amount);
    }
}

TEST(RoundTest, PaysOutWhenTheGambleStepsAreUsedUp) {
    Wallet wallet{0, "EUR"};
    Round round("G", {}, 100);
    round.endPrimary(wallet);
    std::vector<std::string> gambleIds;
    // Stops one step short of the limit, so that the last step runs below, where endGamble returns
    // false although the step was won.
    for (int step = 1; step < Round::MAX_GAMBLE_STEPS; ++step) {
        gambleIds.push_back(round.secondaryGameId());
        round.gamble("RED", "RED");
        ASSERT_TRUE(round.endGamble(wallet));
    }
    round.gamble("RED", "RED");
    EXPECT_FALSE(round.endGamble(wallet));
    // Each won step doubles, so n steps shift the amount left by n: three would make 800 of 100.
    EXPECT_EQ(wallet.balance, 100 << Round::MAX_GAMBLE_STEPS);
    EXPECT_NE(gambleIds.front(), gambleIds.back());
}

} // namespace
