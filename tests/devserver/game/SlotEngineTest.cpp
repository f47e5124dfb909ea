#include "devserver/game/SlotEngine.h"
#include "devserver/ServerOptions.h"

#include <gtest/gtest.h>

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
    std::ofstream(file) << text;
    auto game = SlotGameData::load(file);
    std::filesystem::remove(file);
    return game;
}

std::string tiny(const std::string& features = "{}") {
    std::string text = TINY;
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
    const SlotGameData game = load(tiny());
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
            EXPECT_TRUE(result.lines.empty()) << c.shows;
        } else {
            ASSERT_EQ(result.lines.size(), 1u) << c.shows;
            EXPECT_EQ(result.lines[0].row->id, c.combo) << c.shows;
            EXPECT_EQ(result.lines[0].jokers, c.jokers) << c.shows;
            EXPECT_EQ(result.lines[0].amount, c.line) << c.shows;
        }
        EXPECT_EQ(result.totalWin, c.total) << c.shows;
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
    SlotScript script = SlotScript::parse("stops=1,1,1\nstops=7,7,7\nstops=7,7,7\n");
    const SlotRoundResult round = SlotEngine(game, source).playRound(100, &script);
    ASSERT_EQ(round.games.size(), 3u);
    EXPECT_EQ(round.games[0].freeSpinsAwarded, 2);
    EXPECT_EQ(round.games[0].freeSpins, (std::pair{2, 2}));
    EXPECT_EQ(round.games[1].freeSpins, (std::pair{1, 2}));
    EXPECT_EQ(round.games[2].freeSpins, (std::pair{0, 0}));
    EXPECT_EQ(round.games[1].slotGameId, "FreeSpins");
    EXPECT_EQ(round.games[1].totalWin, 300) << "A A A tripled";
    EXPECT_EQ(round.totalWin, 700 + 300 + 300);
}

TEST(SlotEngineTest, ForcedDoublingDoublesTheLineWins) {
    const SlotGameData game = load(tiny(R"({"doublingPerMille": 1})"));
    OutcomeSource source(3);
    const SlotRoundResult round = SlotEngine(game, source).playRound(100, nullptr, "doubling");
    const SlotGameResult& result = round.games.at(0);
    Money::Cents lines = 0;
    for (const auto& line : result.lines) {
        lines += line.amount;
    }
    ASSERT_GT(lines, 0);
    EXPECT_EQ(result.doubling, lines);
}

TEST(SlotEngineTest, RefusesDataThatCannotBeDealt) {
    const std::string good = tiny();
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    for (const Case& c :
         {Case{"unknown symbol on a strip", "[0, 1, 2, 3, 1, 1, 1, 1]]", "[0, 1, 2, 3, 1, 1, 1, 9]]"},
          Case{"line row outside the window", "[[1, 1, 1]]", "[[1, 1, 3]]"},
          Case{"no number", "\"count\": 3, \"multiplier\": 2", "\"count\": 3, \"multiplier\": \"x\""},
          Case{"not JSON", "{", "<"},
          Case{"a row that pays nothing", "\"multiplier\": 0.5", "\"multiplier\": 0"}}) {
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_THROW(load(text), SlotDataError) << c.what;
    }
    EXPECT_THROW(SlotGameData::load("/nonexistent/game.json"), SlotDataError);
}

TEST(SlotEngineTest, RefusesScriptsAndForcesItCannotRead) {
    for (const char* line : {"stops=a,1", "wheels=1", "gamble=GREEN", "colour=RED", "stops"}) {
        EXPECT_THROW(SlotScript::parse(line), SlotScriptError) << line;
    }
    EXPECT_THROW(ServerOptions::parse({"--force", "jackpot"}), UsageError);
    EXPECT_EQ(ServerOptions::parse({"--force", "jokerround"}).force, "jokerround");
}

} // namespace
