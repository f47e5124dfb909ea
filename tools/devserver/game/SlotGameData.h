#pragma once

#include "devserver/game/Money.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver::game {

class SlotDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SlotSymbol {
    int id = 0;
    std::string name;
};

// One pay-table row: `count` of `symbol` from the left on a payline, or anywhere for a scatter.
// Multipliers are held in thousandths of the bet, so that every win is a whole number of cents.
struct SlotPayRow {
    std::string id;
    std::string type;
    int symbol = 0;
    int count = 0;
    std::int64_t milli = 0;
};

// What a row pays at a stake, times a feature's multiplier: exact, then rounded once to the cent,
// half up.
Money::Cents prize(const SlotPayRow& row, Money::Cents stake, int multiplier);

// The reading of a payline that pays: its row and the jokers among the symbols it counts.
struct SlotLineReading {
    const SlotPayRow* row = nullptr;
    int jokers = 0;
};

// How the game's free games are won; "none" for a game without them.
struct FreeGameRule {
    std::string trigger = "none"; // "line", "scatter", "jokers"
    std::string line;             // the payline that awards them ("line")
    int symbols = 3;              // symbols that trigger them ("scatter", "jokers")
    std::vector<int> awards;      // the numbers that can be awarded, drawn uniformly
    int multiplier = 1;           // wins in free games are multiplied by it
};

// The features a game can carry, as its data file names them.
struct SlotFeatures {
    int doublingPerMille = 0;   // chance that a won game's line wins are doubled
    int jokerRoundPerMille = 0; // chance of a joker round
    bool doubledScatter = false;
    bool bonusLines = false;
    bool perBetFreeGames = false;
    FreeGameRule freeGames;
    std::vector<std::vector<int>> wheels; // left and right bonus wheel strips
};

// One game as its data file describes it: symbols, strips, lines, pay table, bets, features.
struct SlotGameData {
    std::string name;
    std::string contentId;
    std::string baseGameId = "Base";
    std::string freeGameId = "FreeSpins";
    int reels = 3;
    int rows = 3;
    int joker = -1;
    int scatter = -1;
    std::vector<SlotSymbol> symbols;
    std::vector<std::vector<int>> strips;
    std::vector<std::vector<int>> paylines;
    std::vector<SlotPayRow> pays;
    std::vector<Money::Cents> chips;
    SlotFeatures features;

    bool hasFreeGames() const { return features.freeGames.trigger != "none"; }
    // The largest window the engine deals.
    static constexpr int MAX_REELS = 8;
    static constexpr int MAX_ROWS = 4;

    // The pay-table row of that type for count symbols, or null; bonus rows are those whose id
    // begins with "bonus", and only they are found when bonus is set.
    const SlotPayRow* row(const std::string& type, int symbol, int count, bool bonus = false) const;
    // The same, for the rows the engine looks up on every line, from a table made at load.
    const SlotPayRow* lineRow(int symbol, int count, bool bonus = false) const {
        return lookup(_lineRows[bonus], symbol, count);
    }
    const SlotPayRow* scatterRow(int count) const { return lookup(_scatterRows, scatter, count); }
    // The row that pays that many scatters in view: the row of that count, or, as on a line, of the
    // most scatters below it that has a row; null where none pays.
    const SlotPayRow* scatterRowInView(int count) const;
    // The reading of a line's symbols (one per reel, from the left) with the highest multiplier:
    // each line symbol in turn with the jokers standing in for it, and the jokers as themselves.
    // Equal multipliers go to the symbol listed first. No row is read where none pays.
    SlotLineReading readLine(const int* symbols) const;
    // The index of the chip equal to the stake, 0 for any other stake.
    int betIndex(Money::Cents stake) const;

    // Reads and checks a data file; throws SlotDataError naming what is wrong.
    static SlotGameData load(const std::filesystem::path& file);

private:
    // Positions in pays, -1 for none, so that a copy of the data keeps them right.
    using RowTable = std::vector<std::vector<int>>;
    const SlotPayRow* lookup(const RowTable& table, int symbol, int count) const {
        if (symbol < 0 || symbol >= static_cast<int>(table.size()) || count < 0 ||
            count >= static_cast<int>(table[symbol].size()) || table[symbol][count] < 0) {
            return nullptr;
        }
        return &pays[table[symbol][count]];
    }
    void index();

    RowTable _lineRows[2];
    RowTable _scatterRows;
};

// Every game of a directory of data files, found by content id or by name.
class SlotGameTable {
public:
    SlotGameTable() = default;
    // Loads each "*.json" of the directory; an empty path gives a table without games.
    explicit SlotGameTable(const std::filesystem::path& directory);

    const SlotGameData* byContentId(const std::string& contentId) const;
    // By name, case-insensitive, or by content id.
    const SlotGameData* find(const std::string& nameOrId) const;
    const std::vector<std::shared_ptr<const SlotGameData>>& games() const { return _games; }

private:
    std::vector<std::shared_ptr<const SlotGameData>> _games;
};

} // namespace devserver::game
