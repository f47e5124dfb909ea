/*
 * Turns engine rounds into the documents a wager needs and settles gambles. Both draw on the
 * shared random source, and both look at _force, which is used once and then cleared, whereas the
 * script and _gambleDraw stay for the dealer's life.
 */
#include "devserver/game/SlotDealer.h"

#include "devserver/game/SlotDocument.h"

#include <algorithm>

namespace devserver::game {

namespace {

constexpr char RED[] = "RED";
constexpr char BLACK[] = "BLACK";
constexpr char SAFETY[] = "SAFETY";

} // namespace

const std::vector<std::string>& SlotDealer::forceNames() {
    static const std::vector<std::string> names = [] {
        auto all = SlotEngine::featureNames();
        all.insert(all.end(), {"win", "gamble-win", "gamble-lose", "gamble-safety"});
        return all;
    }();
    return names;
}

SlotDealer::SlotDealer(const SlotSettings& settings, OutcomeSource& source)
    : _games(settings.games), _source(source),
      _script(settings.script.empty() ? SlotScript{} : SlotScript::load(settings.script)),
      _force(settings.force), _gambleDraw(settings.gambleDraw) {}

const SlotGameData* SlotDealer::game(const std::string& configuredContentId,
                                     const std::string& contentId) const {
    const SlotGameData* configured = _games.byContentId(configuredContentId);
    return configured != nullptr ? configured : _games.byContentId(contentId);
}

SlotWager SlotDealer::wager(const SlotGameData& game, Money::Cents stake, const std::string& bagPrizes) {
    SlotEngine engine(game, _source);
    // A forced feature this game cannot carry is kept for a later wager on one that can.
    const bool forcing = !_force.empty() && engine.canCarry(_force);
    SlotRoundResult round = engine.playRound(stake, &_script, forcing ? _force : "");
    if (forcing) {
        _force.clear();
    }
    SlotWager wager;
    wager.win = round.totalWin;
    // The first game is the base game; the rest are its free games, kept in playing order.
    wager.gamble = round.games.front().gamble;
    wager.outcome = SlotDocument::outcome(game, round.games.front(), bagPrizes);
    for (std::size_t index = 1; index < round.games.size(); ++index) {
        wager.freeGames.push_back(SlotDocument::outcome(game, round.games[index]));
    }
    return wager;
}

SlotGamble SlotDealer::gamble(const std::string& choice, const std::optional<std::string>& scripted) {
    const std::string other = choice == RED ? BLACK : RED;
    std::string drawn;
    // The first source that applies decides: the round's script, the fixed draw, a forced result,
    // chance. A forced result keeps waiting while one of the first two decides.
    if (scripted) {
        drawn = *scripted;
    } else if (!_gambleDraw.empty()) {
        drawn = _gambleDraw;
    } else if (_force == "gamble-win" || _force == "gamble-lose" || _force == "gamble-safety") {
        drawn = _force == "gamble-win" ? choice : _force == "gamble-lose" ? other : SAFETY;
        _force.clear();
    } else if (_source.drawChance(SAFETY_PER_MILLE)) {
        drawn = SAFETY;
    } else {
        drawn = _source.drawColour();
    }
    // A safety has no suit, so it returns before the extra draw below.
    if (drawn == SAFETY) {
        return {SAFETY, SAFETY, SAFETY};
    }
    // The suit follows the drawn colour, not the choice: RED chosen and BLACK drawn gives LOSE
    // with CLUBS or SPADES.
    const bool second = _source.drawIndex(2) == 1;
    const std::string dice = drawn == RED ? (second ? "DIAMONDS" : "HEARTS") : (second ? "CLUBS" : "SPADES");
    return {drawn == choice ? "WIN" : "LOSE", dice, drawn};
}

} // namespace devserver::game
