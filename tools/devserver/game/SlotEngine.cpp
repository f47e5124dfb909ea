/*
 * Deals one primary game at a stake: the base game first, then the free games it wins, each
 * reduced to a result that lists its wins and their sum. Control runs from the public call through
 * a loop over games into a fixed sequence of steps for one game, where later steps read the line
 * wins found by earlier ones. Chance enters through one small class that prefers a script line to
 * the source, so the order of the draws decides what a given seed deals. Results point at rows of
 * the game's pay table and must not outlive the game data.
 */
#include "devserver/game/SlotEngine.h"

#include <algorithm>
#include <array>

namespace devserver::game {

namespace {

// Forcing a feature that the stops must bring deals rounds until one does; a game whose data
// makes it rarer than this gives up and deals the last one.
constexpr int FORCE_ATTEMPTS = 200000;

} // namespace

// The draws of one dealt game: from its script line where it has one, else from the source,
// and always in favour of the feature being forced.
class SlotEngine::Draws {
public:
    // The source and the name of the forced feature are held by reference, so both must outlive
    // this object; the script line is its own copy.
    Draws(OutcomeSource& source, std::optional<SlotScriptLine> line, const std::string& force)
        : _source(source), _line(std::move(line)), _force(force) {}

    // A scripted stop wraps round the strip, so 35 on a strip of 32 becomes 3. Reels beyond the
    // end of a short script line are drawn from the source.
    int stop(std::size_t reel, int length) {
        if (_line && _line->stops && reel < _line->stops->size()) {
            return (*_line->stops)[reel] % length;
        }
        return _source.drawIndex(length);
    }
    // The chance is drawn before the forced name is looked at, so forcing changes the answer but
    // not the number of draws taken here.
    bool doubling(int perMille) {
        if (_line && _line->doubling) {
            return *_line->doubling;
        }
        return _source.drawChance(perMille) || _force == "doubling";
    }
    // A scripted count is capped at the 14 cells of the path, because addJokerRound uses it as the
    // bound for indexing them. A drawn round has 1 to 14 steps; 0 means no round.
    int jokerSteps(int perMille) {
        if (_line && _line->joker) {
            return std::min<int>(*_line->joker, JOKER_PATH.size());
        }
        const bool round = _source.drawChance(perMille) || _force == "jokerround";
        return round ? 1 + _source.drawIndex(JOKER_PATH.size()) : 0;
    }
    // The left wheel is drawn before the right. Swapping the two would change what a seed deals.
    std::pair<int, int> wheels(int length) {
        if (_line && _line->wheels) {
            return {_line->wheels->first % length, _line->wheels->second % length};
        }
        const int left = _source.drawIndex(length);
        return {left, _source.drawIndex(length)};
    }
    // A scripted award is returned as it stands, even when the game's list does not hold it;
    // dealGame limits it afterwards with cappedAward.
    int award(const std::vector<int>& awards) {
        if (_line && _line->award) {
            return *_line->award;
        }
        return awards[_source.drawIndex(static_cast<int>(awards.size()))];
    }
    std::optional<std::string> gamble() const { return _line ? _line->gamble : std::nullopt; }

private:
    OutcomeSource& _source;
    std::optional<SlotScriptLine> _line;
    const std::string& _force;
};

// The names here are matched as text by canCarry and carries, so a new one needs a case in both.
// Those two also accept "win", which is not listed.
const std::vector<std::string>& SlotEngine::featureNames() {
    static const std::vector<std::string> names{"freegames", "doubling",       "jokerround",
                                                "scatter",   "doubledscatter", "bonus"};
    return names;
}

// Keeps playRound from spending all its attempts on a feature that the data can never bring. An
// unknown name is answered with false.
bool SlotEngine::canCarry(const std::string& feature) const {
    const auto& features = _game.features;
    return feature == "win" || (feature == "freegames" && _game.hasFreeGames()) ||
           (feature == "doubling" && features.doublingPerMille > 0) ||
           (feature == "jokerround" && features.jokerRoundPerMille > 0) ||
           (feature == "scatter" && _game.scatter >= 0) ||
           (feature == "doubledscatter" && features.doubledScatter) ||
           (feature == "bonus" && features.bonusLines);
}

// A win is judged on the total of the round, every other feature on whether at least one of its
// games shows it. For "scatter" the amount of freeSpinWin must be above 0, because a bonus line
// that awards free games is recorded there with amount 0.
bool SlotEngine::carries(const SlotRoundResult& round, const std::string& feature) {
    if (feature == "win") {
        return round.totalWin > 0;
    }
    return std::any_of(round.games.begin(), round.games.end(), [&](const SlotGameResult& game) {
        return (feature == "freegames" && game.freeSpinsAwarded > 0) ||
               (feature == "doubling" && game.doubling > 0) ||
               (feature == "jokerround" && !game.jokerRound.empty()) ||
               (feature == "scatter" &&
                (game.scatter || (game.freeSpinWin && game.freeSpinWin->amount > 0))) ||
               (feature == "doubledscatter" && game.doubledScatter) ||
               (feature == "bonus" && !game.bonusLines.empty());
    });
}

// Forcing works by dealing whole rounds and discarding those without the feature, so it uses up
// draws of the source for each attempt.
SlotRoundResult SlotEngine::playRound(Money::Cents stake, SlotScript* script, const std::string& force) {
    if (force.empty() || !canCarry(force)) {
        return deal(stake, script, "");
    }
    SlotRoundResult round;
    for (int attempt = 0; attempt < FORCE_ATTEMPTS; ++attempt) {
        // No script is passed here, so a forced round takes no lines from it.
        round = deal(stake, nullptr, force);
        if (carries(round, force)) {
            break;
        }
    }
    return round;
}

// Each game takes one script line, the base game first and then the free games in order. A script
// without a line for a game leaves that game to the source.
SlotRoundResult SlotEngine::deal(Money::Cents stake, SlotScript* script, const std::string& force) {
    auto nextLine = [&]() { return script ? script->next() : std::nullopt; };
    SlotRoundResult round;
    round.stake = stake;
    Draws base(_source, nextLine(), force);
    round.games.push_back(dealGame(base, stake, false, 0));
    int series = round.games.back().freeSpinsAwarded;
    if (_game.hasFreeGames()) {
        round.games.back().freeSpins = std::pair{series, series};
    }
    // The bound grows while the loop runs: with 10 games won, a further 5 won in game 3 make the
    // series 15 and leave 12. It ends because cappedAward keeps the series at MAX_FREE_GAMES or
    // below.
    for (int played = 1; played <= series; ++played) {
        Draws draws(_source, nextLine(), force);
        SlotGameResult game = dealGame(draws, stake, true, series);
        // Added before the games left are worked out, so that an award in the last game of a
        // series extends it instead of closing it.
        series += game.freeSpinsAwarded;
        const int left = series - played;
        // A series that is over reads as none left of none, as the counter of a bet level does.
        game.freeSpins = left > 0 ? std::pair{left, series} : std::pair{0, 0};
        round.games.push_back(std::move(game));
    }
    for (const auto& game : round.games) {
        round.totalWin += game.totalWin;
    }
    return round;
}

// The stop is the strip position shown in the top row, and the strip is read as a ring: stop 29 on
// a strip of 30 shows positions 29, 0 and 1.
SlotEngine::Window SlotEngine::window(const std::vector<int>& stops) const {
    Window cells{};
    for (int reel = 0; reel < _game.reels; ++reel) {
        const auto& strip = _game.strips[reel];
        for (int row = 0; row < _game.rows; ++row) {
            cells.cells[reel][row] = strip[(stops[reel] + row) % strip.size()];
        }
    }
    return cells;
}

std::optional<SlotLineWin> SlotEngine::lineWin(const Window& cells, int payline, Money::Cents stake,
                                               int multiplier) const {
    const auto& rows = _game.paylines[payline];
    int symbols[SlotGameData::MAX_REELS];
    for (int reel = 0; reel < _game.reels; ++reel) {
        symbols[reel] = cells.cells[reel][rows[reel]];
    }
    const SlotLineReading reading = _game.readLine(symbols);
    // A stake too small for the row's cent is no win to report.
    const Money::Cents amount = reading.row ? prize(*reading.row, stake, multiplier) : 0;
    // Covers both a line without a paying row and a prize that rounds to nothing: a row of 200
    // thousandths at a stake of 2 cents gives 0.
    if (amount == 0) {
        return std::nullopt;
    }
    return SlotLineWin{reading.row, payline, reading.jokers, amount};
}

std::vector<SlotCell> SlotEngine::scatterCells(const Window& cells) const {
    std::vector<SlotCell> shown;
    for (int reel = 0; reel < _game.reels; ++reel) {
        for (int row = 0; row < _game.rows; ++row) {
            if (cells.cells[reel][row] == _game.scatter) {
                shown.push_back({reel, row});
            }
        }
    }
    return shown;
}

// The cells list every scatter in view, even when the row that pays is for a smaller count. Unlike
// a line win, a row found here is reported even if its amount rounds to 0.
std::optional<SlotScatterWin> SlotEngine::scatterWin(const Window& cells, Money::Cents stake,
                                                     int multiplier) const {
    SlotScatterWin win;
    win.cells = scatterCells(cells);
    win.row = _game.scatterRowInView(static_cast<int>(win.cells.size()));
    if (win.row == nullptr) {
        return std::nullopt;
    }
    win.amount = prize(*win.row, stake, multiplier);
    return win;
}

// The order of the steps matters twice over. Stops, wheels, award, joker round and doubling draw
// in that order, which fixes what a seed deals, and the bonus lines, free games and doubling
// depend on the line wins being complete.
SlotGameResult SlotEngine::dealGame(Draws& draws, Money::Cents stake, bool freeGame, int series) {
    SlotGameResult result;
    result.freeGame = freeGame;
    result.slotGameId = freeGame ? _game.freeGameId : _game.baseGameId;
    result.gamble = draws.gamble();
    for (int reel = 0; reel < _game.reels; ++reel) {
        result.stops.push_back(draws.stop(reel, static_cast<int>(_game.strips[reel].size())));
    }
    const auto cells = window(result.stops);
    // Applies to lines and scatters of a free game. Bonus lines and joker steps are paid at 1, and
    // the doubled scatter at 2, whatever this value is.
    const int multiplier = freeGame ? _game.features.freeGames.multiplier : 1;
    // Kept apart from totalWin because the doubling repeats the line wins alone, without scatters
    // or bonus lines.
    Money::Cents lineTotal = 0;
    for (int payline = 0; payline < static_cast<int>(_game.paylines.size()); ++payline) {
        if (auto win = lineWin(cells, payline, stake, multiplier)) {
            lineTotal += win->amount;
            result.lines.push_back(*win);
        }
    }
    result.totalWin = lineTotal;
    // A game whose scatters win on a line pays them with its free games, not anywhere.
    if (_game.scatter >= 0 && _game.features.freeGames.trigger != "scatterline") {
        if ((result.scatter = scatterWin(cells, stake, multiplier))) {
            result.totalWin += result.scatter->amount;
        }
    }
    if (!_game.features.wheels.empty()) {
        addBonusLines(result, draws, stake);
    }
    // A series at its largest wins no more, so nothing is drawn for it.
    if (winsFreeGames(result, cells, stake, multiplier) && series < MAX_FREE_GAMES) {
        // winsFreeGames stands first in the condition because it also records and pays a line of
        // scatters, which must happen even when the series is full. With 95 games won, a drawn
        // award of 10 is cut to 5.
        result.freeSpinsAwarded = cappedAward(draws.award(_game.features.freeGames.awards), series);
    }
    // The bonus line that awards none is no win; a line of scatters still pays.
    if (result.freeSpinWin && result.freeSpinWin->amount == 0 && result.freeSpinsAwarded == 0) {
        result.freeSpinWin.reset();
    }
    // Comes before the doubling, which is ruled out once the joker round has a step.
    if (_game.features.jokerRoundPerMille > 0) {
        addJokerRound(result, draws, cells, stake);
    }
    if (_game.features.doublingPerMille > 0 && lineTotal > 0 && result.jokerRound.empty() &&
        draws.doubling(_game.features.doublingPerMille)) {
        // Line wins of 300 add another 300 to the total. The draw is the last part of the
        // condition, so a game without line wins takes none for it.
        result.doubling = lineTotal;
        result.totalWin += lineTotal;
    }
    if (_game.features.doubledScatter && freeGame && !result.freeSpinWin) {
        // Integer division finds the middle: 5 reels and 3 rows give reel 2, row 1.
        const int centre = _game.reels / 2;
        if (cells.cells[centre][_game.rows / 2] == _game.scatter) {
            if (const SlotPayRow* row = _game.scatterRow(1)) {
                result.doubledScatter =
                    SlotDoubledScatter{row, {centre, _game.rows / 2}, prize(*row, stake, 2)};
                result.totalWin += result.doubledScatter->amount;
            }
        }
    }
    return result;
}

// Pays a second prize for a winning line when both wheels point at the row where it starts on the
// first reel. With 3 on the left and 1 on the right, lines starting in row 1 qualify. The wheel
// stops are recorded even if no line does.
void SlotEngine::addBonusLines(SlotGameResult& result, Draws& draws, Money::Cents stake) const {
    const auto& wheels = _game.features.wheels;
    result.wheelStops = draws.wheels(static_cast<int>(wheels[0].size()));
    // Each wheel points at the top, middle or bottom row, or at all three.
    auto points = [](int symbol, int row) { return symbol == 3 || symbol == row; };
    const int left = wheels[0][result.wheelStops->first];
    const int right = wheels[1][result.wheelStops->second];
    for (const auto& line : result.lines) {
        const int startRow = _game.paylines[line.payline][0];
        if (!points(left, startRow) || !points(right, startRow)) {
            continue;
        }
        // The bonus row must match the symbol and count of the line win; a line without such a row
        // gets nothing more.
        if (const SlotPayRow* row = _game.lineRow(line.row->symbol, line.row->count, true)) {
            SlotLineWin bonus{row, line.payline, line.jokers, prize(*row, stake, 1)};
            result.totalWin += bonus.amount;
            result.bonusLines.push_back(bonus);
        }
    }
}

// A step is recorded even when it wins nothing, so the number of steps is the length of the walk.
// With no steps the list stays empty, which leaves the doubling possible in dealGame.
void SlotEngine::addJokerRound(SlotGameResult& result, Draws& draws, const Window& cells,
                               Money::Cents stake) const {
    const int steps = draws.jokerSteps(_game.features.jokerRoundPerMille);
    for (int position = 0; position < steps; ++position) {
        const SlotCell cell = JOKER_PATH[position];
        // Each step starts from a fresh copy of the dealt window, so jokers of earlier cells do
        // not pile up.
        auto withJoker = cells;
        withJoker.cells[cell.reel][cell.row] = _game.joker;
        SlotJokerStep step{position, cell, {}};
        // Only the lines that the joker's cell helps to win count at its step.
        for (int payline = 0; payline < static_cast<int>(_game.paylines.size()); ++payline) {
            if (_game.paylines[payline][cell.reel] != cell.row) {
                continue;
            }
            auto win = lineWin(withJoker, payline, stake, 1);
            // The joker must lie inside the paid run: on reel 3 it counts for a run of four, which
            // covers reels 0 to 3, but not for a run of three.
            if (win && win->jokers > 0 && cell.reel < win->row->count) {
                result.totalWin += win->amount;
                step.lines.push_back(*win);
            }
        }
        result.jokerRound.push_back(std::move(step));
    }
}

// Besides answering, this may set freeSpinWin and raise totalWin, so it must be called once per
// game and after the lines are found.
bool SlotEngine::winsFreeGames(SlotGameResult& result, const Window& cells, Money::Cents stake,
                               int multiplier) const {
    const auto& rule = _game.features.freeGames;
    if (rule.trigger == "line") {
        for (const auto& line : result.lines) {
            // The rule holds its payline as text, hence the comparison of strings. The amount
            // recorded is 0 because the line is already paid among the line wins.
            if (std::to_string(line.payline) == rule.line && line.jokers > 0) {
                result.freeSpinWin = SlotLineWin{line.row, line.payline, line.jokers, 0};
                return true;
            }
        }
    } else if (rule.trigger == "scatterline") {
        for (int payline = 0; payline < static_cast<int>(_game.paylines.size()); ++payline) {
            // Counts scatters from the first reel until one is missing. The first payline that
            // reaches the needed count and has a row for exactly that count wins, and later
            // paylines are not looked at.
            int count = 0;
            while (count < _game.reels &&
                   cells.cells[count][_game.paylines[payline][count]] == _game.scatter) {
                ++count;
            }
            const SlotPayRow* row = _game.scatterRow(count);
            if (count >= rule.symbols && row != nullptr) {
                result.freeSpinWin = SlotLineWin{row, payline, 0, prize(*row, stake, multiplier)};
                result.totalWin += result.freeSpinWin->amount;
                return true;
            }
        }
    } else if (rule.trigger == "scatter") {
        // Scatters in view win them whether or not their count has a row that pays.
        return static_cast<int>(scatterCells(cells).size()) >= rule.symbols;
    } else if (rule.trigger == "jokers") {
        // Counts reels rather than jokers, so two jokers on one reel count once.
        int reelsWithJoker = 0;
        for (int reel = 0; reel < _game.reels; ++reel) {
            const int* column = cells.cells[reel];
            reelsWithJoker += std::find(column, column + _game.rows, _game.joker) != column + _game.rows;
        }
        return reelsWithJoker >= rule.symbols;
    }
    // Reached with no trigger met, and also for a game that names none.
    return false;
}

} // namespace devserver::game
