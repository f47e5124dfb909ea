/*
 * Writes slot games as XML text: the paytable a client needs before play, the outcome of one game,
 * and the outcome of a gamble. The public methods build a document under a Slot element, let the
 * helpers append lists to it, and return it on one line. Wins refer to the paytable by id, so
 * combo and payline ids have to agree between configuration() and outcome(). Optional parts are
 * left out when there is nothing to tell, rather than written with a count of zero.
 */
#include "devserver/game/SlotDocument.h"

#include <pugixml.hpp>

#include <sstream>

namespace devserver::game {

namespace {

// Fills the places of a combo's trigger that lie beyond its symbol count.
constexpr char EMPTY_PLACE[] = "65535";

// Appends an attribute without looking for an existing one, so set each name once per node; the
// order of calls is the order in the text. The bool case must stay ahead of the integral one,
// since bool is an integral type too and would come out as 1 or 0.
template <typename Value> void set(pugi::xml_node node, const char* name, const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        node.append_attribute(name) = value ? "true" : "false";
    } else if constexpr (std::is_integral_v<Value>) {
        node.append_attribute(name) = std::to_string(value).c_str();
    } else {
        node.append_attribute(name) = std::string(value).c_str();
    }
}

// Gives "3|0|12" for 3, 0 and 12, and an empty text for no items. An empty text can stand for
// "first item" because a number never prints as nothing.
template <typename Items> std::string joined(const Items& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : "|") + std::to_string(item);
    }
    return text;
}

std::string text(const pugi::xml_document& document) {
    std::ostringstream out;
    // Raw format writes no indentation or line breaks, and the XML declaration is left out, so the
    // text can travel as a parameter value.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Prints thousandths as a short decimal: 2500 gives "2.5", 3000 gives "3". Expects a value that is
// not negative.
std::string multiplier(std::int64_t milli) {
    std::string value = std::to_string(milli / 1000);
    // Adding 1000 and cutting the first digit keeps leading zeros: 1050 leaves 50, which becomes
    // "1050", then "050", and after trimming the result is "1.05".
    std::string fraction = std::to_string(1000 + milli % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? value : value + "." + fraction;
}

void customParameters(pugi::xml_node parent,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.empty()) {
        return;
    }
    auto list = parent.append_child("CustomParameterList");
    set(list, "NumOfParameters", static_cast<int>(entries.size()));
    for (const auto& [name, value] : entries) {
        auto parameter = list.append_child("CustomParameters");
        set(parameter, "Name", name);
        set(parameter, "Value", value);
    }
}

// Writes one full description of the game. The freeGames flag changes just the id and the
// variation name; symbols, lines, reels and pays are the same tables, written out again for the
// free games.
void variation(pugi::xml_node paytable, const SlotGameData& game, bool freeGames,
               const std::vector<std::pair<std::string, std::string>>& parameters) {
    auto node = paytable.append_child("SlotGameConfiguration");
    set(node, "SlotGameId", freeGames ? game.freeGameId : game.baseGameId);
    set(node, "SlotGameVariation", freeGames ? "Free_Spin" : "Base");
    set(node, "NumberOfReels", game.reels);
    set(node, "ReelWindowsHeight", game.rows);
    set(node, "SameAsBaseGame", false);

    auto symbols = node.append_child("SymbolList");
    set(symbols, "NumOfSymbols", static_cast<int>(game.symbols.size()));
    for (const auto& symbol : game.symbols) {
        auto entry = symbols.append_child("Symbol");
        set(entry, "SymbolId", std::to_string(symbol.id));
        set(entry, "SymbolName", symbol.name);
        set(entry, "IsWild", symbol.id == game.joker);
        set(entry, "IsScatter", symbol.id == game.scatter);
    }
    auto paylines = node.append_child("PaylineList");
    set(paylines, "NumberOfPaylines", static_cast<int>(game.paylines.size()));
    // A payline's id is its position in the table, counted from 0, so reordering the lines changes
    // their ids.
    for (std::size_t id = 0; id < game.paylines.size(); ++id) {
        auto entry = paylines.append_child("Payline");
        set(entry, "PaylineId", std::to_string(id));
        set(entry, "ReelFloorList", joined(game.paylines[id]));
    }
    auto reels = node.append_child("ReelSetList");
    set(reels, "NumberOfReels", game.reels);
    // Needs a strip for each of the game's reels, as the loop runs to game.reels and not to the
    // number of strips.
    for (int reel = 0; reel < game.reels; ++reel) {
        auto entry = reels.append_child("ReelSetConfiguration");
        set(entry, "ReelId", std::to_string(reel));
        set(entry, "ReelSize", static_cast<int>(game.strips[reel].size()));
        set(entry, "ReelConfiguration", joined(game.strips[reel]));
    }
    auto combos = node.append_child("WinComboList");
    set(combos, "NumOfWinCombos", static_cast<int>(game.pays.size()));
    for (const auto& row : game.pays) {
        std::string trigger;
        for (int place = 0; place < game.reels; ++place) {
            // One entry per reel: three of symbol 4 on five reels gives "4|4|4|65535|65535".
            trigger += (place ? "|" : "") + (place < row.count ? std::to_string(row.symbol) : EMPTY_PLACE);
        }
        auto entry = combos.append_child("WinCombo");
        set(entry, "WinComboId", row.id);
        set(entry, "WinComboType", row.type);
        set(entry, "WinComboTrigger", trigger);
        set(entry, "Multiplier", multiplier(row.milli));
    }
    customParameters(node, parameters);
}

// Fills a node made by the caller, because regular line wins and the free spin win share these
// attributes under different element names. The row pointer must be set.
void lineWin(pugi::xml_node node, const SlotLineWin& win) {
    set(node, "WonComboId", win.row->id);
    set(node, "WonAmount", Money::format(win.amount));
    set(node, "PaylineId", std::to_string(win.payline));
    set(node, "isFromLeft", true);
    set(node, "NumOfJokerSymbols", win.jokers);
}

void lineWins(pugi::xml_node parent, const std::vector<SlotLineWin>& wins) {
    if (wins.empty()) {
        return;
    }
    auto list = parent.append_child("PaylineWonComboList");
    set(list, "NumOfPaylineWonCombos", static_cast<int>(wins.size()));
    for (const auto& win : wins) {
        lineWin(list.append_child("PaylineWonCombo"), win);
    }
}

// Lists the one scatter win with each cell that took part. Reel and row go out as the engine
// counts them, unlike in the doubled scatter of outcome().
void scatterWin(pugi::xml_node parent, const SlotGameData& game, const SlotScatterWin& win) {
    auto list = parent.append_child("BasicScatterWonComboList");
    set(list, "NumOfBasicScatterWonCombos", 1);
    auto combo = list.append_child("BasicScatterWonCombo");
    set(combo, "WonComboId", win.row->id);
    set(combo, "WonAmount", Money::format(win.amount));
    set(combo, "NumOfSymbols", static_cast<int>(win.cells.size()));
    for (const auto& cell : win.cells) {
        auto symbol = combo.append_child("Symbol");
        set(symbol, "SymbolId", std::to_string(game.scatter));
        set(symbol, "ReelId", std::to_string(cell.reel));
        set(symbol, "ReelFloor", cell.row);
    }
}

} // namespace

// The counters are paired with the game's chips by position, and they matter just for games with
// free games per bet.
std::string SlotDocument::configuration(const SlotGameData& game,
                                        const std::vector<std::pair<int, int>>& counters) {
    std::vector<std::pair<std::string, std::string>> parameters;
    if (game.features.perBetFreeGames) {
        for (std::size_t index = 0; index < game.chips.size(); ++index) {
            // Chips without a counter get zeros: with three chips and the single counter 2, 5 the
            // values are "2|5", "0|0" and "0|0".
            const auto counter = index < counters.size() ? counters[index] : std::pair{0, 0};
            parameters.emplace_back("freeSpins_" + std::to_string(index),
                                    std::to_string(counter.first) + "|" + std::to_string(counter.second));
        }
    }
    if (!game.features.wheels.empty()) {
        // Reads two wheels, so a list that is not empty must hold at least two. Stops are parted
        // by bars and the wheels by a comma, as in "1|2,3|4".
        parameters.emplace_back("wheels",
                                joined(game.features.wheels[0]) + "," + joined(game.features.wheels[1]));
    }
    pugi::xml_document document;
    auto paytable = document.append_child("Slot").append_child("PaytableConfiguration");
    set(paytable, "BaseGameId", game.baseGameId);
    // The parameters go with the base variation; the free games' variation gets none.
    variation(paytable, game, false, parameters);
    if (game.hasFreeGames()) {
        variation(paytable, game, true, {});
    }
    return text(document);
}

// Describes one game of a round, so a round with free games gives several of these texts. Apart
// from the id, the stops and the total, each part appears when the result has it.
std::string SlotDocument::outcome(const SlotGameData& game, const SlotGameResult& result,
                                  const std::string& bagPrizes) {
    pugi::xml_document document;
    auto node = document.append_child("Slot").append_child("SlotGameOutcome");
    set(node, "SlotGameId", result.slotGameId);
    set(node, "ReelStopPositions", joined(result.stops));
    set(node, "TotalWin", Money::format(result.totalWin));
    if (result.freeSpinsAwarded > 0) {
        set(node, "NumberOfFreeSpins", result.freeSpinsAwarded);
    }
    // The bonus line wins follow the regular ones in one list.
    std::vector<SlotLineWin> lines = result.lines;
    lines.insert(lines.end(), result.bonusLines.begin(), result.bonusLines.end());
    lineWins(node, lines);
    if (result.scatter) {
        scatterWin(node, game, *result.scatter);
    }
    // The amount won by doubling is reported as a combo of its own, with no symbols behind it.
    if (result.doubling > 0) {
        auto list = node.append_child("BonusWonComboList");
        set(list, "NumOfBonusWonCombos", 1);
        auto combo = list.append_child("BonusWonCombo");
        set(combo, "WonComboId", "double");
        set(combo, "WonAmount", Money::format(result.doubling));
        set(combo, "NumOfSymbols", 0);
        set(combo, "SymbolId", "");
    }
    if (result.freeSpinWin) {
        auto list = node.append_child("FreeSpinWonComboList");
        set(list, "NumOfFreeSpinWonCombos", 1);
        auto combo = list.append_child("FreeSpinWonCombo");
        // The shared line attributes come first, then the number of spins, which the outcome
        // element already carries as well.
        lineWin(combo, *result.freeSpinWin);
        set(combo, "NumberOfFreeSpins", result.freeSpinsAwarded);
    }
    if (result.doubledScatter) {
        // These readers count reels from 1 and rows from the middle one.
        auto list = node.append_child("FreeSpinBonusWonComboList");
        set(list, "NumOfFreeSpinBonusWonCombos", 1);
        // On a game with three rows, a cell on reel 0 and row 2 becomes ReelId 1 and ReelFloor 1,
        // and row 0 becomes floor -1.
        auto combo = list.append_child("FreeSpinBonusWonCombo");
        set(combo, "WonComboId", result.doubledScatter->row->id);
        set(combo, "WonAmount", Money::format(result.doubledScatter->amount));
        set(combo, "SymbolId", std::to_string(game.scatter));
        set(combo, "ReelId", std::to_string(result.doubledScatter->cell.reel + 1));
        set(combo, "ReelFloor", result.doubledScatter->cell.row - game.rows / 2);
    }
    if (!result.jokerRound.empty()) {
        auto list = node.append_child("JokerRoundList");
        set(list, "NumOfJokerRoundListElementa", static_cast<int>(result.jokerRound.size()));
        // Each step has its own list of line wins. A step that won nothing lacks the list but
        // still tells where the joker stood.
        for (const auto& step : result.jokerRound) {
            auto element = list.append_child("JokerRoundListElement");
            lineWins(element, step.lines);
            set(element, "JokerPosition", step.position);
            set(element, "JokerReelId", std::to_string(step.cell.reel));
            set(element, "JokerReelFloor", step.cell.row);
        }
    }
    std::vector<std::pair<std::string, std::string>> parameters;
    if (result.wheelStops) {
        parameters.emplace_back("wheelStops", std::to_string(result.wheelStops->first) + "|" +
                                                  std::to_string(result.wheelStops->second));
    }
    if (result.freeSpins) {
        parameters.emplace_back("freeSpins", std::to_string(result.freeSpins->first) + "|" +
                                                 std::to_string(result.freeSpins->second));
    }
    if (!bagPrizes.empty()) {
        parameters.emplace_back("BagPrizes", bagPrizes);
    }
    // Without any of the three parameters no list is written.
    customParameters(node, parameters);
    return text(document);
}

// Uses the same element as a spin, with empty reel stops, since no reels turn. The win is the
// amount left after the gamble, and after a safety both result and dice read SAFETY.
std::string SlotDocument::gambleOutcome(const std::string& slotGameId, const std::string& result,
                                        const std::string& dice, Money::Cents win) {
    pugi::xml_document document;
    auto node = document.append_child("Slot").append_child("SlotGameOutcome");
    set(node, "SlotGameId", slotGameId);
    set(node, "ReelStopPositions", "");
    set(node, "TotalWin", Money::format(win));
    customParameters(node, {{"gambleResult", result}, {"gambleDiceOutcome", dice}});
    return text(document);
}

} // namespace devserver::game
