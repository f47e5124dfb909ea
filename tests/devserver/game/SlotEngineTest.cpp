/*
 * Plays rounds with SlotEngine and checks the wins, the free games and the doubling, mostly on a
 * tiny game whose results can be worked out by hand. The game text goes through a file into
 * SlotGameData; a SlotScript fixes the stops, and an OutcomeSource with a fixed seed draws what
 * the script leaves open. A round lists its base game first and then its free games. SlotReturn
 * works out the expected return of the same data, so that formula and play can be compared.
 */
#include "devserver/game/SlotEngine.h"
#include "devserver/ServerOptions.h"
#include "devserver/game/SlotReturn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include <unistd.h>

using namespace devserver;
using namespace devserver::game;

namespace {

// A small game: the middle row is the one line. Stop s shows the strip's places s to s + 2,
// so stop 7 puts A in the middle, 0 B, 1 the joker (with a scatter below it).
const char* TINY = R"({
  "name": "Tiny", "contentId": "99", "reels": 3, "joker": 2, "scatter": 3,
  "symbols": [{"id": 0, "name": "A"}, {"id": 1, "name": "B"}, {"id": 2, "name": "Joker"}, {"id": 3, "name": "Star"}],
  "strips": [[0, 1, 2, 3, 1, 1, 1, 1], [0, 1, 2, 3, 1, 1, 1, 1], [0, 1, 2, 3, 1, 1, 1, 1]],
  "paylines": [[1, 1, 1]],
  "pays": [{"id": "a3", "symbol": 0, "count": 3, "multiplier": 1},
           {"id": "a2", "symbol": 0, "count": 2, "multiplier": 0.5},
           {"id": "b3", "symbol": 1, "count": 3, "multiplier": 2},
           {"id": "b2", "symbol": 1, "count": 2, "multiplier": 1.5},
           {"id": "star3", "type": "Scatter", "symbol": 3, "count": 3, "multiplier": 5}],
  "chips": [100],
  "features": %FEATURES%
})";

SlotGameData load(const std::string& text) {
    // Each test runs in a process of its own, side by side with the others.
    const auto file = std::filesystem::temp_directory_path() /
                      ("devserver-tiny-game-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // load opens the file.
    std::ofstream(file) << text;
    auto game = SlotGameData::load(file);
    std::filesystem::remove(file);
    return game;
}

// Returns the game's text with the given JSON object as its features; "{}" switches none on.
std::string tiny(const std::string& features = "{}") {
    std::string text = TINY;
    // 10 is the length of the marker %FEATURES%.
    text.replace(text.find("%FEATURES%"), 10, features);
    return text;
}

TEST(SlotEngineTest, PaysTheBestReadingOfALineWithTheJokerStandingIn) {
    struct Case {
        const char* stops;
        const char* shows;
        const char* combo;
        int jokers;
        Money::Cents line;
        Money::Cents total;
    };
    // At a stake of 100 cents a multiplier of 1 pays 100, so each expected amount follows from the
    // pays above.
    const SlotGameData game = load(tiny());
    // Lines count from the left reel: B A A pays nothing although two A stand side by side. For J
    // J A the readings are A A A for 100 and B B for 150, and the dearer one wins.
    for (const Case& c :
         {Case{"7,7,7", "A A A", "a3", 0, 100, 100}, Case{"1,7,7", "J A A", "a3", 1, 100, 100},
          Case{"7,1,0", "A J B", "a2", 1, 50, 50}, Case{"0,7,7", "B A A", nullptr, 0, 0, 0},
          Case{"1,1,7", "J J A: two jokers for B pay more than A A A", "b2", 2, 150, 150},
          Case{"0,1,7", "B J A", "b2", 1, 150, 150},
          Case{"1,1,1", "J J J (and three stars)", "b3", 3, 200, 700}}) {
        OutcomeSource source(1);
        SlotScript script = SlotScript::parse(std::string("stops=") + c.stops);
        const SlotRoundResult round = SlotEngine(game, source).playRound(100, &script);
        const SlotGameResult& result = round.games.at(0);
        if (c.combo == nullptr) {
            // Without a paying row the list stays empty; there is no entry with an amount of 0.
            EXPECT_TRUE(result.lines.empty()) << c.shows;
        } else {
            // Just one reading of a line is reported, even when several rows fit it.
            ASSERT_EQ(result.lines.size(), 1u) << c.shows;
            EXPECT_EQ(result.lines[0].row->id, c.combo) << c.shows;
            EXPECT_EQ(result.lines[0].jokers, c.jokers) << c.shows;
            EXPECT_EQ(result.lines[0].amount, c.line) << c.shows;
        }
        EXPECT_EQ(result.totalWin, c.total) << c.shows;
        // The game has no features here, so the round is the base game alone and both totals
        // agree. For J J J the three stars add 5 x 100 to the line's 200.
        EXPECT_EQ(round.totalWin, c.total) << c.shows;
    }
}

TEST(SlotEngineTest, PrizesAreExactAndRoundedOnceToTheCentHalfUp) {
    struct Case {
        std::int64_t milli;
        Money::Cents stake;
        int multiplier;
        Money::Cents prize;
    };
    // 0.5 x 15 x 3 = 22.5 gives 23, while rounding before the multiplier would give 8 x 3 = 24.
    // Likewise 39.7 x 3 = 119.1 gives 119 and not 120. In the last case the plain product of the
    // three numbers, about 2 x 10^20, no longer fits 64 bits, though the prize does.
    for (const Case& c :
         {Case{500, 15, 1, 8}, Case{500, 15, 3, 23}, Case{705, 100, 3, 212}, Case{397, 100, 3, 119},
          Case{100, 10, 1, 1}, Case{1, 100, 1, 0}, Case{102950, 1000000000000000, 2, 205900000000000000}}) {
        SlotPayRow row;
        row.milli = c.milli;
        EXPECT_EQ(prize(row, c.stake, c.multiplier), c.prize)
            << c.milli << " x " << c.stake << " x " << c.multiplier;
    }
}

TEST(SlotEngineTest, FreeGamesTakeTheirMultiplierAndCountDownToNoneOfNone) {
    const SlotGameData game =
        load(tiny(R"({"freeGames": {"trigger": "scatter", "symbols": 3, "awards": [2], "multiplier": 3}})"));
    OutcomeSource source(1);
    // One script line for each game of the round. Stop 1 has a star in view on each reel, which
    // triggers the free games, and the list of awards has a single entry, so the award needs no
    // scripting.
    SlotScript script = SlotScript::parse("stops=1,1,1\nstops=7,7,7\nstops=7,7,7\n");
    const SlotRoundResult round = SlotEngine(game, source).playRound(100, &script);
    ASSERT_EQ(round.games.size(), 3u);
    EXPECT_EQ(round.games[0].freeSpinsAwarded, 2);
    // The counter is a pair of games left and games in total. It goes 2 of 2, 1 of 2 and then 0 of
    // 0, not 0 of 2.
    EXPECT_EQ(round.games[0].freeSpins, (std::pair{2, 2}));
    EXPECT_EQ(round.games[1].freeSpins, (std::pair{1, 2}));
    EXPECT_EQ(round.games[2].freeSpins, (std::pair{0, 0}));
    EXPECT_EQ(round.games[1].slotGameId, "FreeSpins");
    EXPECT_EQ(round.games[1].totalWin, 300) << "A A A tripled";
    // The base game keeps its plain 700; the multiplier of 3 applies to the two free games only.
    EXPECT_EQ(round.totalWin, 700 + 300 + 300);
}

// A series of free games as its script draws the awards: the base game and then each free game
// shows the winning stops, with that award drawn, until the awards run out; quiet stops win none.
struct SeriesCase {
    const char* what;
    const char* game;
    const char* winning;
    const char* quiet;
    // Awards written into the script, the first one for the base game.
    std::vector<int> drawn;
    // Awards the engine has to report, cut to what still fits the series: after 20 + 20 + 20 + 20
    // + 15 = 95 a drawn 20 is reported as 5.
    std::vector<int> reported;
    // Free games only; the base game comes on top.
    int played;
};

// GoogleTest calls this to print the parameter, which would otherwise appear as raw bytes in a
// failure.
void PrintTo(const SeriesCase& c, std::ostream* out) {
    *out << c.what;
}

class SlotEngineSeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(SlotEngineSeriesTest, ReportsAsWonWhatTheSeriesPlays) {
    const SeriesCase& c = GetParam();
    const SlotGameData game = SlotGameData::load(std::filesystem::path(DEVSERVER_GAMES) / c.game);
    std::string text;
    for (const int award : c.drawn) {
        // The base game takes the first line and each free game the next one. double=0 keeps a
        // drawn doubling out, so that games with equal stops can be compared by their totals.
        text += std::string("stops=") + c.winning + " award=" + std::to_string(award) + " double=0\n";
    }
    // Enough quiet lines for the longest series, so no game falls back on drawn stops that might
    // win further awards. Those left over are not used.
    for (int quiet = 0; quiet < SlotEngine::MAX_FREE_GAMES; ++quiet) {
        text += std::string("stops=") + c.quiet + " double=0\n";
    }
    SlotScript script = SlotScript::parse(text);
    OutcomeSource source(1);
    const SlotRoundResult round = SlotEngine(game, source).playRound(100, &script);

    ASSERT_EQ(static_cast<int>(round.games.size()), 1 + c.played);
    int largestTotal = 0;
    for (std::size_t index = 0; index < round.games.size(); ++index) {
        const SlotGameResult& played = round.games[index];
        // Games past the list show the quiet stops and must report no award.
        const int reported = index < c.reported.size() ? c.reported[index] : 0;
        EXPECT_EQ(played.freeSpinsAwarded, reported) << "game " << index;
        // Only a line of scatters is a free-spin win of its own; the bonus line is just the award.
        EXPECT_FALSE(reported == 0 && played.freeSpinWin && played.freeSpinWin->amount == 0)
            << "game " << index << " reports a win of no free games";
        ASSERT_TRUE(played.freeSpins) << "game " << index;
        // The last game's counter is reset to 0 of 0, so the total is taken as the largest one
        // seen in the series.
        largestTotal = std::max(largestTotal, played.freeSpins->second);
    }
    EXPECT_EQ(largestTotal, c.played) << "the counter's total is what the series plays";
    EXPECT_EQ(round.games.back().freeSpins, (std::pair{0, 0}));
    // The window that wins no more games still pays what it pays with games left.
    const std::size_t lastWinning = c.drawn.size() - 1;
    // Compares two free games with the same stops, the first one and the last that shows the
    // winning stops. The base game at index 0 is no measure, as free games may have a multiplier
    // of their own; with a single award there is no such pair.
    if (lastWinning > 1) {
        EXPECT_EQ(round.games[lastWinning].totalWin, round.games[1].totalWin);
    }
}

// The names come from the index, because GoogleTest allows no spaces or punctuation in test names
// and the descriptions have both.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotEngineSeriesTest,
    testing::Values(SeriesCase{"Cindral: an award that takes the series past 100 is cut to the games left",
                               "cindral.json",
                               "5,22,25,16,0",
                               "0,0,0,0,0",
                               {20, 20, 20, 20, 15, 20},
                               {20, 20, 20, 20, 15, 5},
                               100},
                    SeriesCase{"Cindral: a series at 100 wins none",
                               "cindral.json",
                               "5,22,25,16,0",
                               "0,0,0,0,0",
                               {20, 20, 20, 20, 20, 10},
                               {20, 20, 20, 20, 20, 0},
                               100},
                    SeriesCase{"Cindral: six fires in view win free games",
                               "cindral.json",
                               "5,22,25,16,18",
                               "0,0,0,0,0",
                               {10},
                               {10},
                               10},
                    SeriesCase{"Quintel: an award that takes the series past 100 is cut to the games left",
                               "quintel.json",
                               "8,20,10",
                               "0,0,0",
                               {15, 15, 15, 15, 15, 15, 15},
                               {15, 15, 15, 15, 15, 15, 10},
                               100},
                    SeriesCase{"Quintel: a series at 100 wins none and shows no bonus line for it",
                               "quintel.json",
                               "8,20,10",
                               "0,0,0",
                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5},
                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
                               100},
                    SeriesCase{"Velkara: a line of scatters at 100 still pays and wins none",
                               "velkara.json",
                               "0,0,7",
                               "2,2,2",
                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
                               100}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Every window of this game shows six to nine stars, which pay the row of three, the most stars
// with a row: each game wins the free games, so that a series of 30 more each time plays 30, 60,
// 90 and the 10 left.
TEST(SlotEngineTest, ExactReturnPaysScattersAboveTheLargestRowAndCutsTheLastAward) {
    auto allStars = [](const std::string& features) {
        std::string text = tiny(features);
        // Has to match the strips of TINY character by character, as it is searched for as text.
        const std::string strip = "[0, 1, 2, 3, 1, 1, 1, 1]";
        for (auto at = text.find(strip); at != std::string::npos; at = text.find(strip)) {
            // A window of three places leaves out one of the four, so each reel shows at least two
            // stars. The new strip does not contain the old one, so the search ends after the
            // three reels.
            text.replace(at, strip.size(), "[3, 3, 3, 0]");
        }
        return load(text);
    };
    const SlotGameData baseOnly = allStars("{}");
    const SlotGameData series =
        allStars(R"({"freeGames": {"trigger": "scatter", "symbols": 3, "awards": [30], "multiplier": 1}})");
    // The return is the win per unit staked, here 5.0390625.
    const double base = SlotReturn(baseOnly).returnToPlayer(100);
    // The stars' 5 in every window, and A A A or A A on the line, where A shows on a quarter of
    // each reel's middle row.
    ASSERT_NEAR(base, 5 + 1.0 / 64 * 1 + 3.0 / 64 * 0.5, 1e-9);
    // One stake buys the base game and 100 free games that pay alike at a multiplier of 1, hence
    // 101 times the base return.
    EXPECT_NEAR(SlotReturn(series).returnToPlayer(100), 101 * base, 1e-9);

    OutcomeSource source(1);
    // No script is needed: whatever is drawn, the stars win the free games.
    const SlotRoundResult round = SlotEngine(series, source).playRound(100);
    ASSERT_EQ(round.games.size(), 101u);
    // The base game and the first two free games bring 30 each, so the third free game finds room
    // for 10.
    EXPECT_EQ(round.games[3].freeSpinsAwarded, 10);
}

TEST(SlotEngineTest, ForcedDoublingDoublesTheLineWins) {
    // Drawn doublings are as good as absent at one in a thousand, so the one seen below comes from
    // the force.
    const SlotGameData game = load(tiny(R"({"doublingPerMille": 1})"));
    OutcomeSource source(3);
    const SlotRoundResult round = SlotEngine(game, source).playRound(100, nullptr, "doubling");
    const SlotGameResult& result = round.games.at(0);
    Money::Cents lines = 0;
    for (const auto& line : result.lines) {
        lines += line.amount;
    }
    // With no line win the comparison below would hold as 0 = 0 and show nothing.
    ASSERT_GT(lines, 0);
    // The doubling is the extra amount on top of the line wins. Scatter wins are not among the
    // lines and so are not counted in it.
    EXPECT_EQ(result.doubling, lines);
}

TEST(SlotEngineTest, AForcedWinDealsUntilTheRoundPaysSomething) {
    const SlotGameData game = load(tiny());
    // Twenty seeds, since a single one might win without being forced.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        OutcomeSource source(seed);
        EXPECT_GT(SlotEngine(game, source).playRound(100, nullptr, "win").totalWin, 0) << "seed " << seed;
    }
}

TEST(SlotEngineTest, RefusesDataThatCannotBeDealt) {
    const std::string good = tiny();
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    // Each case changes the first match only. The double bracket picks the last reel's strip, and
    // the count of 3 with a multiplier of 2 picks the row b3.
    for (const Case& c :
         {Case{"unknown symbol on a strip", "[0, 1, 2, 3, 1, 1, 1, 1]]", "[0, 1, 2, 3, 1, 1, 1, 9]]"},
          Case{"line row outside the window", "[[1, 1, 1]]", "[[1, 1, 3]]"},
          Case{"no number", "\"count\": 3, \"multiplier\": 2", "\"count\": 3, \"multiplier\": \"x\""},
          Case{"not JSON", "{", "<"},
          Case{"a row that pays nothing", "\"multiplier\": 0.5", "\"multiplier\": 0"}}) {
        std::string text = good;
        // If a piece is no longer found in the text, replace throws std::out_of_range outside
        // EXPECT_THROW, so an outdated case fails instead of passing unnoticed.
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_THROW(load(text), SlotDataError) << c.what;
    }
    // A missing file is reported with the same exception type as bad content.
    EXPECT_THROW(SlotGameData::load("/nonexistent/game.json"), SlotDataError);
}

TEST(SlotEngineTest, RefusesScriptsAndForcesItCannotRead) {
    for (const char* line : {"stops=a,1", "wheels=1", "gamble=GREEN", "colour=RED", "stops"}) {
        EXPECT_THROW(SlotScript::parse(line), SlotScriptError) << line;
    }
    EXPECT_THROW(ServerOptions::parse({"--force", "jackpot"}), UsageError);
    // Accepted values stand beside the refused ones, so a parser that refused everything would not
    // pass.
    EXPECT_EQ(ServerOptions::parse({"--force", "jokerround"}).force, "jokerround");
    EXPECT_THROW(ServerOptions::parse({"--gamble-draw", "GREEN"}), UsageError);
    EXPECT_EQ(ServerOptions::parse({"--gamble-draw", "BLACK"}).gambleDraw, "BLACK");
}

} // namespace
