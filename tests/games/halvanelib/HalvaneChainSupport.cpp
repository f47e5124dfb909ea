/*
 * Turns the plain facts of a test into the outcome objects that the win chain reads, and supplies
 * the catalogue its rig is built from. The shared quintellib helper makes the paylines and the
 * bonus, and the scatter wins, the total and the joker round are then laid over its result. The
 * steps of a joker round go through the same conversions as the outer outcome, so their wins have
 * the same shape. Each call builds new objects and keeps nothing for the next.
 */
#include "games/halvanelib/HalvaneChainSupport.h"

#include "games/halvanelib/ActionCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ScatterSymbol.h"

namespace halvanelib::testing {

namespace xml = games::slot::common::logic::imp::xmlmodels;

namespace {

std::shared_ptr<xml::BasicScatterWonComboList> scatterList(const std::vector<ScatterFacts>& scatters) {
    // No scatters gives a null list, not a list that counts zero.
    if (scatters.empty()) {
        return nullptr;
    }
    auto list = std::make_shared<xml::BasicScatterWonComboList>();
    list->BasicScatterWonCombo.emplace();
    for (const ScatterFacts& facts : scatters) {
        auto combo = std::make_shared<xml::BasicScatterWonCombo>();
        combo->WonAmount = facts.amount;
        combo->Symbol.emplace();
        for (const auto& [reel, row] : facts.cells) {
            auto symbol = std::make_shared<xml::ScatterSymbol>();
            symbol->SymbolId = "7";
            symbol->ReelId = reel;
            symbol->ReelFloor = row;
            combo->Symbol->push_back(symbol);
        }
        // The count may disagree with the cells on purpose: the three default cells give 3, while
        // a count of 5 is written as 5 beside three symbols.
        combo->NumOfSymbols = facts.count.value_or(static_cast<std::int32_t>(facts.cells.size()));
        list->BasicScatterWonCombo->push_back(combo);
    }
    list->NumOfBasicScatterWonCombos = static_cast<std::int32_t>(scatters.size());
    return list;
}

} // namespace

std::shared_ptr<xml::SlotGameOutcome> outcome(const HalvaneOutcome& facts) {
    auto result = quintellib::testing::outcome({.lines = facts.lines, .bonusAmount = facts.bonusAmount});
    result->BasicScatterWonComboList = scatterList(facts.scatters);
    // Taken as given, never summed from the wins: it stays 0 unless the test sets it.
    result->TotalWin = facts.totalWin;
    if (facts.joker) {
        result->JokerRoundList = std::make_shared<xml::JokerRoundList>();
        result->JokerRoundList->JokerRoundListElement.emplace();
        for (const JokerStepFacts& step : *facts.joker) {
            auto element = std::make_shared<xml::JokerRoundListElement>();
            element->JokerPosition = step.position;
            element->JokerReelId = step.reel;
            element->JokerReelFloor = step.row;
            // Only the payline list is kept from this temporary outcome.
            element->PaylineWonComboList =
                quintellib::testing::outcome({.lines = step.lines})->PaylineWonComboList;
            element->BasicScatterWonComboList = scatterList(step.scatters);
            result->JokerRoundList->JokerRoundListElement->push_back(element);
        }
        result->JokerRoundList->NumOfJokerRoundListElementa = static_cast<std::int32_t>(facts.joker->size());
    }
    return result;
}

quintellib::testing::WinChainRig::Catalogue catalogue() {
    // The ids are held by pointer, so the strings must outlive the catalogue.
    std::vector<const std::string*> ids = {&ActionCreator::SET_BET_ACTION};
    for (const auto& action : ActionCreator::gameActions()) {
        ids.push_back(action.id);
    }
    return {[](const auto& actions) { ActionCreator(actions).configureActions(); }, ids};
}

} // namespace halvanelib::testing
