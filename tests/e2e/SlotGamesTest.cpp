// The eight slot games of the local server played through the client's own services and
// transports, every slot document read with the client's slot reader.

#include "devserver/SlotReaderSupport.h"
#include "e2e/DevServerFixture.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using devserver::test::ClientSlotReader;
using devserver::test::sumOfWins;
using e2e::GameChoice;

constexpr double STAKE = 1;

// Money is compared as whole cents, so sums stay exact. Rounding matters: 0.29 * 100 is
// 28.999999999999996 as a double, which a plain cast would cut to 28 and lround makes 29.
long cents(double amount) {
    return std::lround(amount * 100);
}

struct GameCase {
    const char* name;
    double contentId;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GameCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.name;
}

// The names become parts of test names through the generator at the suite's instantiation, so they
// must be unique and made of letters, digits or underscores.
const GameCase GAMES[] = {{"Quintel", 9},  {"Astrevo", 17}, {"Velkara", 29}, {"Lorimont", 30},
                          {"Pyrelle", 16}, {"Cindral", 10}, {"Vorrick", 12}, {"Halvane", 6}};

GameChoice game(double contentId) {
    GameChoice choice;
    choice.contentId = contentId;
    choice.configuredContentId = contentId;
    return choice;
}

class SlotGamesTest : public e2e::DevServerFixture, public ::testing::WithParamInterface<GameCase> {};

TEST_P(SlotGamesTest, TwoHundredRoundsReadWithoutAWarningAndKeepTheServersBalance) {
    ASSERT_TRUE(startServer({}));
    auto& host = newDriver();
    ASSERT_TRUE(host.startGame(game(GetParam().contentId))) << host.failure();
    // One reader takes the configuration and every outcome, so the complaints compared at the end
    // cover the whole run.
    ClientSlotReader reader;
    const auto configuration = reader.read(host.slotConfiguration());
    ASSERT_TRUE(configuration && configuration->PaytableConfiguration &&
                configuration->PaytableConfiguration->SlotGameConfiguration);
    EXPECT_EQ(configuration->PaytableConfiguration->SlotGameConfiguration->front()->SlotGameVariation,
              "Base");

    auto balance = host.credits();
    ASSERT_TRUE(balance) << host.failure();
    for (int round = 1; round <= 200; ++round) {
        const auto played = host.playRound(STAKE);
        ASSERT_TRUE(played) << "round " << round << ": " << host.failure();
        long paid = 0;
        // A round can bring several documents. Each must add up by itself, and their totals
        // together must give the win the driver reports.
        for (const auto& document : played->slotOutcomes) {
            const auto slot = reader.read(document);
            ASSERT_TRUE(slot && slot->SlotGameOutcome) << "round " << round << ": " << document;
            EXPECT_EQ(sumOfWins(*slot->SlotGameOutcome), cents(slot->SlotGameOutcome->TotalWin)) << document;
            paid += cents(slot->SlotGameOutcome->TotalWin);
        }
        EXPECT_EQ(paid, cents(played->win)) << "round " << round;
        const auto server = host.credits();
        ASSERT_TRUE(server) << host.failure();
        // From 100.00 with a stake of 1 and a win of 2.50 the server must stand at 101.50,
        // compared as 10150 cents.
        EXPECT_EQ(cents(*server), cents(*balance - STAKE + played->win)) << "round " << round;
        EXPECT_EQ(cents(played->finalCredits), cents(*server)) << "round " << round;
        // The next round is measured from the server's own figure, so a wrong booking shows in the
        // round that made it and isn't carried into later ones.
        balance = server;
    }
    EXPECT_EQ(reader.complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EightGames, SlotGamesTest, ::testing::ValuesIn(GAMES),
                         [](const auto& info) { return std::string(info.param.name); });

// The server ends the session right after a wager that awards free games; the next game start
// replays it and plays the free games to the end: the stake is taken once and the win paid.
class SlotRestoreTest : public e2e::DevServerFixture {};

TEST_F(SlotRestoreTest, FreeGamesCutOffAfterTheirWagerAreRestoredAndFinishedWithOneDebit) {
    ASSERT_TRUE(startServer({"--disconnect-after-command", "PrimaryWager", "--force", "freegames"}));
    // Both drivers start with this same choice, user included, so that the second start meets the
    // account the first one left.
    GameChoice choice = game(9);
    choice.userName = "demo";
    choice.password = "demo1234";
    auto& first = newDriver();
    ASSERT_TRUE(first.startGame(choice)) << first.failure();
    const auto before = first.credits();
    ASSERT_TRUE(before) << first.failure();
    const auto wagered = first.wager(STAKE);
    ASSERT_TRUE(wagered) << first.failure();
    // Without this check the second start could pass with no cut-off having happened.
    ASSERT_TRUE(first.sessionEnded()) << first.failure();

    auto& second = newDriver();
    ASSERT_TRUE(second.startGame(choice)) << second.failure();
    ASSERT_TRUE(second.restoredWager()) << "the stored wager was not replayed";
    const auto finished = second.finishRestoredRound();
    ASSERT_TRUE(finished) << second.failure();
    // One document would be the wager's own outcome alone; a second one shows that a free game
    // followed it.
    EXPECT_GT(finished->slotOutcomes.size(), 1u) << "no free game was played";
    const auto after = second.credits();
    ASSERT_TRUE(after) << second.failure();
    EXPECT_EQ(second.wagersSent(), 0);
    // With 100.00 before, a stake of 1 and a total win of 7 the balance must be 106.00; a second
    // debit would leave 105.00.
    EXPECT_EQ(cents(*after), cents(*before - STAKE + wagered->totalWin()));
    EXPECT_EQ(cents(finished->finalCredits), cents(*after));
}

} // namespace
