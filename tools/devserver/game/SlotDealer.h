#pragma once

#include "devserver/game/OutcomeSource.h"
#include "devserver/game/SlotEngine.h"
#include "devserver/game/SlotGameData.h"
#include "devserver/game/SlotScript.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver::game {

// What the server's slot games need beside their data: where the data lives, and what makes
// their rounds repeatable in tests.
struct SlotSettings {
    std::filesystem::path games;
    std::filesystem::path script;
    std::string force;
    // What every gamble draws that no script names (a test switch); empty for the random draw.
    std::string gambleDraw;
};

// A wager's round of a slot game as documents: the base game's outcome, then each free game's.
struct SlotWager {
    Money::Cents win = 0;
    std::string outcome;
    std::vector<std::string> freeGames;
    std::optional<std::string> gamble;
};

// The gamble's result as the slot documents carry it.
struct SlotGamble {
    std::string result;
    std::string dice;
    // "RED" or "BLACK", or "SAFETY".
    std::string drawn;
};

// Deals the slot games for the sessions: finds the game of a content id, plays its rounds from
// the one seeded source, a script or a forced feature, and draws its gambles.
class SlotDealer {
public:
    // The features --force takes: those of a round and the three gamble results.
    static const std::vector<std::string>& forceNames();
    // One gamble in this many thousand ends in safety, which pays the saved amount.
    static constexpr int SAFETY_PER_MILLE = 50;

    // Throws SlotDataError or SlotScriptError when the data or the script cannot be read.
    SlotDealer(const SlotSettings& settings, OutcomeSource& source);

    // The game of the configured content id, else of the content id; null for other contents.
    const SlotGameData* game(const std::string& configuredContentId, const std::string& contentId) const;
    SlotWager wager(const SlotGameData& game, Money::Cents stake, const std::string& bagPrizes = "");
    SlotGamble gamble(const std::string& choice, const std::optional<std::string>& scripted);
    // The part of an amount on offer that a safety keeps.
    static Money::Cents saved(Money::Cents amount) { return amount / 2; }

private:
    SlotGameTable _games;
    OutcomeSource& _source;
    SlotScript _script;
    std::string _force;
    std::string _gambleDraw;
};

} // namespace devserver::game
