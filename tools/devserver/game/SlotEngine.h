#pragma once

#include "devserver/game/Money.h"
#include "devserver/game/OutcomeSource.h"
#include "devserver/game/SlotGameData.h"
#include "devserver/game/SlotScript.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver::game {

// A cell of the reel window: reels from 0 at the left, rows from 0 at the top.
struct SlotCell {
    int reel = 0;
    int row = 0;
};

// The joker's walk from the centre cell round the border of a five-by-three window and back.
inline constexpr std::array<SlotCell, 14> JOKER_PATH{{{2, 0},
                                                      {3, 0},
                                                      {4, 0},
                                                      {4, 1},
                                                      {4, 2},
                                                      {3, 2},
                                                      {2, 2},
                                                      {1, 2},
                                                      {0, 2},
                                                      {0, 1},
                                                      {0, 0},
                                                      {1, 0},
                                                      {2, 0},
                                                      {2, 1}}};

struct SlotLineWin {
    const SlotPayRow* row = nullptr;
    int payline = 0;
    int jokers = 0;
    Money::Cents amount = 0;
};

struct SlotScatterWin {
    const SlotPayRow* row = nullptr;
    std::vector<SlotCell> cells;
    Money::Cents amount = 0;
};

struct SlotJokerStep {
    int position = 0;
    SlotCell cell;
    std::vector<SlotLineWin> lines;
};

// The row of one scatter, paid twice for a scatter on the centre cell.
struct SlotDoubledScatter {
    const SlotPayRow* row = nullptr;
    SlotCell cell;
    Money::Cents amount = 0;
};

// One dealt game, base or free, with every win it carries.
struct SlotGameResult {
    std::string slotGameId;
    bool freeGame = false;
    std::vector<int> stops;
    std::vector<SlotLineWin> lines;
    std::vector<SlotLineWin> bonusLines;
    std::optional<SlotScatterWin> scatter;
    // A win that awards free games: the bonus line, or a line of scatters.
    std::optional<SlotLineWin> freeSpinWin;
    Money::Cents doubling = 0;
    std::optional<SlotDoubledScatter> doubledScatter;
    std::vector<SlotJokerStep> jokerRound;
    int freeSpinsAwarded = 0;
    // Free games left and in total after this game, for games that have them.
    std::optional<std::pair<int, int>> freeSpins;
    std::optional<std::pair<int, int>> wheelStops;
    Money::Cents totalWin = 0;
    // How the gamble after this game comes out when a script says so.
    std::optional<std::string> gamble;
};

// A primary game: the base game and the free games it brought, all dealt at the wager.
struct SlotRoundResult {
    Money::Cents stake = 0;
    std::vector<SlotGameResult> games;
    Money::Cents totalWin = 0;
};

// Deals the rounds of one game from its data: a uniform stop per reel, then the wins and the
// features its data names. Draws come from the seeded source unless a script line gives them.
class SlotEngine {
public:
    // The features a round can be asked to carry, and that the simulator counts.
    static const std::vector<std::string>& featureNames();
    // The largest number of free games one round plays, so that re-triggers end.
    static constexpr int MAX_FREE_GAMES = 100;
    // The part of an award drawn that a series of that many free games still takes: what is
    // left below the largest, so that what a game reports as won is what the series plays.
    static int cappedAward(int drawn, int series) {
        return std::max(0, std::min(drawn, MAX_FREE_GAMES - series));
    }

    SlotEngine(const SlotGameData& game, OutcomeSource& source) : _game(game), _source(source) {}

    // force names a feature the round must carry, when the game has it (else it is ignored).
    SlotRoundResult playRound(Money::Cents stake, SlotScript* script = nullptr,
                              const std::string& force = "");

    static bool carries(const SlotRoundResult& round, const std::string& feature);
    bool canCarry(const std::string& feature) const;

private:
    class Draws;
    // The symbols in view, by reel and row.
    struct Window {
        int cells[SlotGameData::MAX_REELS][SlotGameData::MAX_ROWS];
    };
    SlotRoundResult deal(Money::Cents stake, SlotScript* script, const std::string& force);
    // series counts the free games the round has won so far.
    SlotGameResult dealGame(Draws& draws, Money::Cents stake, bool freeGame, int series);
    Window window(const std::vector<int>& stops) const;
    std::optional<SlotLineWin> lineWin(const Window& cells, int payline, Money::Cents stake,
                                       int multiplier) const;
    std::vector<SlotCell> scatterCells(const Window& cells) const;
    std::optional<SlotScatterWin> scatterWin(const Window& cells, Money::Cents stake, int multiplier) const;
    void addBonusLines(SlotGameResult& result, Draws& draws, Money::Cents stake) const;
    void addJokerRound(SlotGameResult& result, Draws& draws, const Window& cells, Money::Cents stake) const;
    // Whether the window wins free games; a line of scatters is paid here, as that win.
    bool winsFreeGames(SlotGameResult& result, const Window& cells, Money::Cents stake, int multiplier) const;

    const SlotGameData& _game;
    OutcomeSource& _source;
};

} // namespace devserver::game
