#include "devserver/game/SlotReturn.h"

#include "devserver/game/SlotEngine.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace devserver::game {

namespace {

// Where a feature needs the whole window, every combination of stops is visited; a game with
// more would take too long and is refused.
constexpr double MOST_WINDOWS = 5e6;

using SymbolOdds = std::vector<std::pair<int, double>>;

// Each reel's symbols with the share of the strip they take: the symbol on any row of a reel
// comes out so, and the reels stop independently.
std::vector<SymbolOdds> symbolOdds(const SlotGameData& game) {
    std::vector<SymbolOdds> reels;
    for (const auto& strip : game.strips) {
        std::map<int, int> counts;
        for (int symbol : strip) {
            ++counts[symbol];
        }
        SymbolOdds odds;
        for (const auto& [symbol, count] : counts) {
            odds.emplace_back(symbol, static_cast<double>(count) / strip.size());
        }
        reels.push_back(std::move(odds));
    }
    return reels;
}

// Visits every run of symbols one payline can show, with its chance; a fixed reel shows the
// given symbol.
void forEachLine(const SlotGameData& game, int fixedReel, int fixedSymbol,
                 const std::function<void(const int*, double)>& visit) {
    const auto odds = symbolOdds(game);
    int line[SlotGameData::MAX_REELS] = {};
    std::function<void(int, double)> next = [&](int reel, double chance) {
        if (reel == game.reels) {
            visit(line, chance);
            return;
        }
        if (reel == fixedReel) {
            line[reel] = fixedSymbol;
            next(reel + 1, chance);
            return;
        }
        for (const auto& [symbol, share] : odds[reel]) {
            line[reel] = symbol;
            next(reel + 1, chance * share);
        }
    };
    next(0, 1.0);
}

// The chance of each number of reels, or of symbols, from independent per-reel chances.
std::vector<double> convolve(const std::vector<std::vector<double>>& perReel) {
    std::vector<double> total{1.0};
    for (const auto& reel : perReel) {
        std::vector<double> next(total.size() + reel.size() - 1, 0.0);
        for (std::size_t a = 0; a < total.size(); ++a) {
            for (std::size_t b = 0; b < reel.size(); ++b) {
                next[a + b] += total[a] * reel[b];
            }
        }
        total = std::move(next);
    }
    return total;
}

// Per reel, the chance of each number of cells of its window that show the symbol.
std::vector<std::vector<double>> cellsShowing(const SlotGameData& game, int symbol, bool atMostOne) {
    std::vector<std::vector<double>> perReel;
    for (const auto& strip : game.strips) {
        std::vector<double> counts(game.rows + 1, 0.0);
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            int showing = 0;
            for (int row = 0; row < game.rows; ++row) {
                showing += strip[(stop + row) % strip.size()] == symbol;
            }
            counts[atMostOne ? std::min(showing, 1) : showing] += 1.0 / strip.size();
        }
        perReel.push_back(std::move(counts));
    }
    return perReel;
}

} // namespace

SlotReturn::SlotReturn(const SlotGameData& game) : _game(game) {
    const GameOdds base = dealtGame(false);
    _perRound = base.payments;
    if (!game.hasFreeGames() || base.awardChance == 0) {
        return;
    }
    const GameOdds free = dealtGame(true);
    const auto& awards = game.features.freeGames.awards;
    double freeGames = 0;
    for (int awarded : awards) {
        freeGames += base.awardChance / awards.size() * freeGamesPlayed(awarded, free.awardChance);
    }
    for (const auto& [payment, times] : free.payments) {
        _perRound[payment] += freeGames * times;
    }
}

double SlotReturn::expectedWin(Money::Cents stake) const {
    double win = 0;
    for (const auto& [payment, times] : _perRound) {
        win += times * static_cast<double>(prize(*payment.first, stake, payment.second));
    }
    return win;
}

SlotReturn::GameOdds SlotReturn::dealtGame(bool freeGame) const {
    const int multiplier = freeGame ? _game.features.freeGames.multiplier : 1;
    GameOdds odds;
    addLineWins(odds, multiplier);
    if (_game.scatter >= 0 && _game.features.freeGames.trigger != "scatterline") {
        addScatterWins(odds, multiplier);
    }
    if (_game.features.freeGames.trigger == "scatterline" || _game.features.doubledScatter) {
        addWindowFeatures(odds, freeGame, multiplier);
    }
    if (_game.features.freeGames.trigger == "jokers") {
        odds.awardChance = jokerAwardChance();
    }
    if (_game.features.jokerRoundPerMille > 0) {
        addJokerRound(odds);
    }
    return odds;
}

void SlotReturn::addLineWins(GameOdds& odds, int multiplier) const {
    // Every payline shows the same odds of symbols, one reel's row being as likely as another's.
    std::map<const SlotPayRow*, double> perLine;
    double withJoker = 0;
    forEachLine(_game, -1, 0, [&](const int* line, double chance) {
        const SlotLineReading reading = _game.readLine(line);
        if (reading.row != nullptr) {
            perLine[reading.row] += chance;
            withJoker += reading.jokers > 0 ? chance : 0;
        }
    });
    const auto& features = _game.features;
    const double lines = static_cast<double>(_game.paylines.size());
    // Line wins are doubled unless the game brings a joker round instead.
    const double doubled = features.doublingPerMille / 1000.0 * (1 - features.jokerRoundPerMille / 1000.0);
    for (const auto& [row, chance] : perLine) {
        odds.payments[{row, multiplier}] += lines * chance * (1 + doubled);
    }
    if (features.freeGames.trigger == "line") {
        odds.awardChance = withJoker;
    }
    if (!features.wheels.empty()) {
        // Both wheels must point at the row the line starts on, or at all rows (3).
        auto pointsAt = [](const std::vector<int>& wheel, int row) {
            return static_cast<double>(
                       std::count_if(wheel.begin(), wheel.end(),
                                     [&](int symbol) { return symbol == 3 || symbol == row; })) /
                   wheel.size();
        };
        for (const auto& payline : _game.paylines) {
            const double bonus =
                pointsAt(features.wheels[0], payline[0]) * pointsAt(features.wheels[1], payline[0]);
            for (const auto& [row, chance] : perLine) {
                if (const SlotPayRow* bonusRow = _game.lineRow(row->symbol, row->count, true)) {
                    odds.payments[{bonusRow, 1}] += bonus * chance;
                }
            }
        }
    }
}

void SlotReturn::addScatterWins(GameOdds& odds, int multiplier) const {
    const auto counts = convolve(cellsShowing(_game, _game.scatter, false));
    for (std::size_t count = 0; count < counts.size(); ++count) {
        if (const SlotPayRow* row = _game.scatterRowInView(static_cast<int>(count))) {
            odds.payments[{row, multiplier}] += counts[count];
        }
        // A count that no row pays wins the free games all the same.
        if (_game.features.freeGames.trigger == "scatter" &&
            static_cast<int>(count) >= _game.features.freeGames.symbols) {
            odds.awardChance += counts[count];
        }
    }
}

void SlotReturn::addWindowFeatures(GameOdds& odds, bool freeGame, int multiplier) const {
    double windows = 1;
    for (const auto& strip : _game.strips) {
        windows *= static_cast<double>(strip.size());
    }
    if (windows > MOST_WINDOWS) {
        throw SlotDataError(_game.name + ": too many windows to count its scatters on lines");
    }
    const double chance = 1 / windows;
    const auto& rule = _game.features.freeGames;
    const int centre = _game.reels / 2;
    std::vector<std::size_t> stops(_game.reels, 0);
    auto shows = [&](int reel, int row) {
        const auto& strip = _game.strips[reel];
        return strip[(stops[reel] + row) % strip.size()];
    };
    for (;;) {
        const SlotPayRow* lineOfScatters = nullptr;
        for (std::size_t payline = 0; rule.trigger == "scatterline" && payline < _game.paylines.size();
             ++payline) {
            int count = 0;
            while (count < _game.reels && shows(count, _game.paylines[payline][count]) == _game.scatter) {
                ++count;
            }
            const SlotPayRow* row = _game.scatterRow(count);
            if (count >= rule.symbols && row != nullptr) {
                lineOfScatters = row;
                break;
            }
        }
        if (lineOfScatters != nullptr) {
            odds.payments[{lineOfScatters, multiplier}] += chance;
            odds.awardChance += chance;
        } else if (freeGame && _game.features.doubledScatter &&
                   shows(centre, _game.rows / 2) == _game.scatter) {
            if (const SlotPayRow* one = _game.scatterRow(1)) {
                odds.payments[{one, 2}] += chance;
            }
        }
        int reel = 0;
        while (reel < _game.reels && ++stops[reel] == _game.strips[reel].size()) {
            stops[reel++] = 0;
        }
        if (reel == _game.reels) {
            break;
        }
    }
}

void SlotReturn::addJokerRound(GameOdds& odds) const {
    const double round = _game.features.jokerRoundPerMille / 1000.0;
    const double steps = static_cast<double>(JOKER_PATH.size());
    for (std::size_t position = 0; position < JOKER_PATH.size(); ++position) {
        // The round walks 1 to 14 steps, all as likely, so it reaches this one this often.
        const double reached = round * (steps - static_cast<double>(position)) / steps;
        const SlotCell cell = JOKER_PATH[position];
        double lines = 0;
        for (const auto& payline : _game.paylines) {
            lines += payline[cell.reel] == cell.row;
        }
        forEachLine(_game, cell.reel, _game.joker, [&](const int* line, double chance) {
            const SlotLineReading reading = _game.readLine(line);
            if (reading.row != nullptr && cell.reel < reading.row->count) {
                odds.payments[{reading.row, 1}] += reached * lines * chance;
            }
        });
    }
}

double SlotReturn::jokerAwardChance() const {
    const auto reels = convolve(cellsShowing(_game, _game.joker, true));
    double chance = 0;
    for (std::size_t count = _game.features.freeGames.symbols; count < reels.size(); ++count) {
        chance += reels[count];
    }
    return chance;
}

double SlotReturn::freeGamesPlayed(int awarded, double awardChance) const {
    const auto& awards = _game.features.freeGames.awards;
    const int most = SlotEngine::MAX_FREE_GAMES;
    // The chance of each size of the series, the free games it has won, before each of its games;
    // a series is over once it has played them all.
    std::vector<double> series(most + 1, 0.0);
    series[SlotEngine::cappedAward(awarded, 0)] = 1;
    double played = 0;
    for (int game = 0; game < most; ++game) {
        std::vector<double> next(most + 1, 0.0);
        for (int size = game + 1; size <= most; ++size) {
            played += series[size];
            next[size] += series[size] * (1 - awardChance);
            for (int more : awards) {
                next[size + SlotEngine::cappedAward(more, size)] +=
                    series[size] * awardChance / awards.size();
            }
        }
        series = std::move(next);
    }
    return played;
}

} // namespace devserver::game
