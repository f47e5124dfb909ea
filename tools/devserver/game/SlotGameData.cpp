/*
 * Turns a directory of JSON files into checked, read-only game descriptions and answers the
 * pay-table questions asked while a game is dealt. Loading one file parses it, validates the
 * result and then builds lookup tables, in that order, because the tables are indexed by values
 * the validation has bounded. Prizes are worked out in whole cents from multipliers kept in
 * thousandths. Bad data ends in one kind of exception that names the file, so a table of games is
 * either built completely or not at all.
 */
#include "devserver/game/SlotGameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace devserver::game {

namespace {

using nlohmann::json;

// A value of the wrong type throws a json exception here, which load turns into a SlotDataError.
std::vector<int> numbers(const json& list) {
    return list.get<std::vector<int>>();
}

std::vector<std::vector<int>> table(const json& list) {
    std::vector<std::vector<int>> rows;
    for (const auto& row : list) {
        rows.push_back(numbers(row));
    }
    return rows;
}

std::string lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Missing entries mean that the game lacks the feature. Once "freeGames" is present, its trigger
// and awards are required, while symbols falls back to 3 and multiplier to 1.
SlotFeatures featuresOf(const json& data) {
    SlotFeatures features;
    features.doublingPerMille = data.value("doublingPerMille", 0);
    features.jokerRoundPerMille = data.value("jokerRoundPerMille", 0);
    features.doubledScatter = data.value("doubledScatter", false);
    features.bonusLines = data.value("bonusLines", false);
    features.perBetFreeGames = data.value("perBetFreeGames", false);
    if (data.contains("wheels")) {
        features.wheels = table(data.at("wheels"));
    }
    if (data.contains("freeGames")) {
        const auto& rule = data.at("freeGames");
        features.freeGames.trigger = rule.at("trigger").get<std::string>();
        features.freeGames.line = rule.value("line", "");
        features.freeGames.symbols = rule.value("symbols", 3);
        features.freeGames.awards = numbers(rule.at("awards"));
        features.freeGames.multiplier = rule.value("multiplier", 1);
    }
    return features;
}

void check(bool condition, const std::string& what) {
    if (!condition) {
        throw SlotDataError(what);
    }
}

// Guards the indexing done elsewhere without further checks: the engine uses strips, rows and
// paylines directly, and index uses symbol ids as positions.
void validate(const SlotGameData& game) {
    const auto known = [&](int symbol) {
        return std::any_of(game.symbols.begin(), game.symbols.end(),
                           [&](const SlotSymbol& s) { return s.id == symbol; });
    };
    check(game.reels > 0 && game.reels <= SlotGameData::MAX_REELS && game.rows > 0 &&
              game.rows <= SlotGameData::MAX_ROWS,
          "a window larger than the engine deals");
    check(std::all_of(game.symbols.begin(), game.symbols.end(),
                      [](const SlotSymbol& s) { return s.id >= 0 && s.id < 64; }),
          "a symbol id outside 0 to 63");
    check(static_cast<int>(game.strips.size()) == game.reels, "one strip per reel");
    for (const auto& strip : game.strips) {
        // With rows above 0 this also rules out an empty strip, by whose length the engine takes a
        // remainder.
        check(static_cast<int>(strip.size()) >= game.rows, "a strip shorter than the window");
        check(std::all_of(strip.begin(), strip.end(), known), "a strip names an unknown symbol");
    }
    for (const auto& line : game.paylines) {
        check(static_cast<int>(line.size()) == game.reels, "a payline without one row per reel");
        check(std::all_of(line.begin(), line.end(), [&](int row) { return row >= 0 && row < game.rows; }),
              "a payline row outside the window");
    }
    // The multiplier is tested after rounding to thousandths, so 0.0004 becomes 0 and is refused.
    for (const auto& row : game.pays) {
        check(known(row.symbol) && row.count > 0 && row.count <= game.reels && row.milli > 0,
              "pay-table row " + row.id);
    }
    check(!game.chips.empty(), "no chips");
    if (game.hasFreeGames()) {
        check(!game.features.freeGames.awards.empty(), "free games without awards");
    }
    if (!game.features.wheels.empty()) {
        // One length is passed for both wheels when their stops are drawn, so they must be equally
        // long.
        check(game.features.wheels.size() == 2 &&
                  game.features.wheels[0].size() == game.features.wheels[1].size() &&
                  !game.features.wheels[0].empty(),
              "two wheels of one length");
    }
}

} // namespace

Money::Cents prize(const SlotPayRow& row, Money::Cents stake, int multiplier) {
    // Split so that a large stake times the thousandths cannot overflow.
    const std::int64_t perThousand = row.milli * multiplier;
    // Whole thousands of the stake are multiplied exactly and the rest is rounded half up. A stake
    // of 2500 at 1500 thousandths gives 2 * 1500 + 750500 / 1000 = 3000 + 750 = 3750, and a stake
    // of 25 at 500 gives 13 for 12.5.
    return stake / 1000 * perThousand + (stake % 1000 * perThousand + 500) / 1000;
}

// Tries each symbol except the scatter as the one the line is read for and keeps the row with the
// highest multiplier. On a tie the symbol listed first stays. The caller must pass one symbol per
// reel.
SlotLineReading SlotGameData::readLine(const int* line) const {
    SlotLineReading best;
    for (const auto& candidate : symbols) {
        const int symbol = candidate.id;
        if (symbol == scatter) {
            continue;
        }
        int run = 0;
        // A joker extends the run of another symbol, but a run of jokers takes nothing else.
        // Joker, joker, A, A, B reads as four of A with two jokers, or as two jokers.
        while (run < reels && (line[run] == symbol || (symbol != joker && line[run] == joker))) {
            ++run;
        }
        // Falls back to shorter counts when the full run has no row, and stops at the longest one
        // that pays.
        for (int count = run; count > 0; --count) {
            if (const SlotPayRow* found = lineRow(symbol, count)) {
                if (best.row == nullptr || found->milli > best.row->milli) {
                    best.row = found;
                    best.jokers = static_cast<int>(std::count(line, line + count, joker));
                }
                break;
            }
        }
    }
    return best;
}

// With rows up to three scatters, four in view still pay the row for three. The count is limited
// to the number of reels because the lookup tables end there.
const SlotPayRow* SlotGameData::scatterRowInView(int count) const {
    for (int below = std::min(count, reels); below > 0; --below) {
        if (const SlotPayRow* found = scatterRow(below)) {
            return found;
        }
    }
    return nullptr;
}

// A row belongs to the bonus set when its id begins with "bonus". This walks the whole pay table
// and the first match wins; index runs it ahead of time for each symbol and count.
const SlotPayRow* SlotGameData::row(const std::string& type, int symbol, int count, bool bonus) const {
    for (const auto& candidate : pays) {
        if (candidate.type == type && candidate.symbol == symbol && candidate.count == count &&
            (candidate.id.rfind("bonus", 0) == 0) == bonus) {
            return &candidate;
        }
    }
    return nullptr;
}

// Must run again after a change to symbols, reels or pays. It stores positions in pays instead of
// pointers, because a copy of the game would otherwise point into the pay table of the first.
void SlotGameData::index() {
    int largest = 0;
    for (const auto& symbol : symbols) {
        largest = std::max(largest, symbol.id);
    }
    // Sized by the largest id and not by the number of symbols, since ids may have gaps: a largest
    // id of 9 and 5 reels give 10 by 6. Count 0 and unused ids keep -1, which means no row.
    const RowTable empty(largest + 1, std::vector<int>(reels + 1, -1));
    _lineRows[0] = _lineRows[1] = _scatterRows = empty;
    const auto position = [&](const SlotPayRow* found) {
        return found == nullptr ? -1 : static_cast<int>(found - pays.data());
    };
    for (const auto& symbol : symbols) {
        for (int count = 1; count <= reels; ++count) {
            _lineRows[0][symbol.id][count] = position(row("Payline", symbol.id, count, false));
            _lineRows[1][symbol.id][count] = position(row("Payline", symbol.id, count, true));
            _scatterRows[symbol.id][count] = position(row("Scatter", symbol.id, count, false));
        }
    }
}

// A stake that is no chip gives 0, the same as the first chip, so the answer does not tell whether
// the stake is known.
int SlotGameData::betIndex(Money::Cents stake) const {
    const auto chip = std::find(chips.begin(), chips.end(), stake);
    return chip == chips.end() ? 0 : static_cast<int>(chip - chips.begin());
}

SlotGameData SlotGameData::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw SlotDataError("cannot read " + file.string());
    }
    try {
        const json data = json::parse(in);
        SlotGameData game;
        game.name = data.at("name").get<std::string>();
        game.contentId = data.at("contentId").get<std::string>();
        game.reels = data.at("reels").get<int>();
        game.rows = data.value("rows", 3);
        game.joker = data.value("joker", -1);
        game.scatter = data.value("scatter", -1);
        for (const auto& symbol : data.at("symbols")) {
            game.symbols.push_back({symbol.at("id").get<int>(), symbol.at("name").get<std::string>()});
        }
        game.strips = table(data.at("strips"));
        game.paylines = table(data.at("paylines"));
        for (const auto& row : data.at("pays")) {
            // Multipliers are stored as thousandths, 2.5 as 2500. Rounding is needed because a
            // decimal such as 0.29 has no exact double and truncation could lose a thousandth.
            game.pays.push_back({row.at("id").get<std::string>(), row.value("type", "Payline"),
                                 row.at("symbol").get<int>(), row.at("count").get<int>(),
                                 std::llround(row.at("multiplier").get<double>() * 1000)});
        }
        for (const auto& chip : data.at("chips")) {
            game.chips.push_back(chip.get<Money::Cents>());
        }
        if (data.contains("features")) {
            game.features = featuresOf(data.at("features"));
        }
        // Must come before index, which would write outside its tables for a negative symbol id.
        validate(game);
        game.index();
        return game;
    } catch (const json::exception& error) {
        throw SlotDataError(file.string() + ": " + error.what());
    } catch (const SlotDataError& error) {
        // Adds the file name to the messages of validate. The failure to open the file is thrown
        // before the try block and already names it.
        throw SlotDataError(file.string() + ": " + error.what());
    }
}

SlotGameTable::SlotGameTable(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return;
    }
    // The error code keeps a failed lookup from throwing a filesystem error, so a missing path
    // ends in the SlotDataError below.
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        throw SlotDataError("no directory of slot games at " + directory.string());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // The order of a directory listing is unspecified; sorting fixes which game is found first
    // when two share a name or content id.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        _games.push_back(std::make_shared<const SlotGameData>(SlotGameData::load(file)));
    }
}

// The pointer refers to a game shared by the table, so it is good for as long as the table keeps
// that game.
const SlotGameData* SlotGameTable::byContentId(const std::string& contentId) const {
    for (const auto& game : _games) {
        if (game->contentId == contentId) {
            return game.get();
        }
    }
    return nullptr;
}

// Names are compared without regard to case and take precedence over content ids, which must match
// exactly.
const SlotGameData* SlotGameTable::find(const std::string& nameOrId) const {
    for (const auto& game : _games) {
        if (lower(game->name) == lower(nameOrId)) {
            return game.get();
        }
    }
    return byContentId(nameOrId);
}

} // namespace devserver::game
