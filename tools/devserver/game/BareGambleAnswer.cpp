/*
 * Strips a gamble answer in place down to a fixed set of attributes and parameters. keptOf picks
 * the set by the element's name and, for a gamble's end, by its GameState; keepOnly removes
 * whatever is not in it. Only attributes and Parameter children are removed, so other child
 * elements stay, and the SecondaryGameInfo offers among them are cut by a set of their own.
 */
#include "devserver/game/BareGambleAnswer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace devserver::game {

namespace {

using Names = std::vector<std::string_view>;

// The attributes and the named parameters an element keeps.
struct Kept {
    Names attributes;
    Names parameters;
};

constexpr std::string_view IDLE_STATE = "GameCycleStates.GameIdleActive";
constexpr std::string_view SLOT_OUTCOME = "SlotGameOutcome";

bool among(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool hasParameter(const pugi::xml_node& element, std::string_view name) {
    for (auto parameter : element.children("Parameter")) {
        // The string_view on the right makes this compare the characters and not the pointers.
        if (parameter.attribute("Name").value() == name) {
            return true;
        }
    }
    return false;
}

// The name picks the branch, and the last one takes everything else: a SecondaryGameEndedResponse
// at IDLE_STATE keeps GameState and FinalCredits but loses its GameId, while one in another state
// keeps GameId and loses FinalCredits.
Kept keptOf(const pugi::xml_node& answer) {
    const std::string_view name = answer.name();
    Kept kept{{"CommandId", "CommandType", "CommandRetry"}, {}};
    auto keep = [&kept](const Names& attributes) {
        kept.attributes.insert(kept.attributes.end(), attributes.begin(), attributes.end());
    };
    if (name == "PrimaryGameEndedResponse") {
        keep({"GameId", "Finished", "SecondaryGame", "GameState", "TotalWin", "FinalCredits"});
    } else if (name == "SecondaryWagerResponse") {
        keep({"WinAmount"});
        // A round of no slot game has no slot outcome: the colour drawn is its step's result.
        kept.parameters = {hasParameter(answer, SLOT_OUTCOME) ? SLOT_OUTCOME : "gambleOutcome"};
    } else if (name == "SecondaryGameEndedResponse" && answer.attribute("GameState").value() != IDLE_STATE) {
        // The gamble goes on: the new offer, with no credit.
        keep({"GameId", "GameState"});
    } else {
        // The gamble's end at idle, and the collect.
        keep({"GameState", "FinalCredits"});
    }
    return kept;
}

const Kept OFFER = {{"SecondaryGameId", "Type", "MaxBetAmount", "PossibleWinAmount", "Currency"},
                    {"gambleSave"}};

void keepOnly(pugi::xml_node element, const Kept& kept) {
    // Collected first and removed in a second loop, since removing an attribute while walking over
    // the list would break the iteration.
    std::vector<pugi::xml_attribute> attributes;
    for (auto attribute : element.attributes()) {
        if (!among(kept.attributes, attribute.name())) {
            attributes.push_back(attribute);
        }
    }
    for (const auto& attribute : attributes) {
        element.remove_attribute(attribute);
    }
    std::vector<pugi::xml_node> parameters;
    for (auto parameter : element.children("Parameter")) {
        if (!among(kept.parameters, parameter.attribute("Name").value())) {
            parameters.push_back(parameter);
        }
    }
    for (const auto& parameter : parameters) {
        element.remove_child(parameter);
    }
}

} // namespace

void BareGambleAnswer::cut(pugi::xml_node answer) {
    keepOnly(answer, keptOf(answer));
    for (auto offer : answer.children("SecondaryGameInfo")) {
        keepOnly(offer, OFFER);
    }
}

} // namespace devserver::game
