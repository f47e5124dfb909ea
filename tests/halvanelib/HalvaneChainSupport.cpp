/*
 * Turns short fact structs into the XML model of a slot outcome, and wires an action factory and a
 * logic factory to a probe that hears the game's actions. A test builds a rig, passes outcome()
 * through stepData() as the injected data of a step, runs actions, and reads what reached the
 * probe with take(). What was heard lies in a static list of ViewProbe, shared by all rigs, so one
 * rig at a time should be in use.
 */
#include "HalvaneChainSupport.h"

#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/logic/CommonLogicCreator.h"
#include "games/common/mvc/models/CommonGameStateModel.h"
#include "games/slot/common/logic/SlotCommonLogicCreator.h"
#include "games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "games/slot/common/logic/imp/xmlModels/ScatterSymbol.h"
#include "halvanelib/ActionCreator.h"
#include "online/mvc/client/interfaces/logic/LogicStates.h"

namespace halvanelib::testing {

namespace xml = games::slot::common::logic::imp::xmlmodels;
using games::common::mvc::actions::CommonActionsCreator;
using quintellib::testing::ViewProbe;

namespace {

// Names the probe both where it is defined and where actions are routed to it, so the two have to
// agree.
constexpr const char* VIEW = "ViewProbe";

// No scatters gives null rather than an empty list, so the outcome then carries no scatter list at
// all.
std::shared_ptr<xml::BasicScatterWonComboList> scatterList(const std::vector<ScatterFacts>& scatters) {
    if (scatters.empty()) {
        return nullptr;
    }
    auto list = std::make_shared<xml::BasicScatterWonComboList>();
    // The list is an optional that starts unset, so it has to be created before anything is pushed
    // through it. The same holds for Symbol and for the joker elements.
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
        // Three cells give a count of 3 unless the facts name a count of their own, which lets a
        // test state a number that differs from the cells listed.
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
    // Copied from the facts and not added up, so a test that relies on the total has to give one
    // that fits its lines and scatters.
    result->TotalWin = facts.totalWin;
    // Absent joker facts leave the outcome without a joker list, while present but empty facts
    // give a list with a count of 0.
    if (facts.joker) {
        result->JokerRoundList = std::make_shared<xml::JokerRoundList>();
        result->JokerRoundList->JokerRoundListElement.emplace();
        for (const JokerStepFacts& step : *facts.joker) {
            auto element = std::make_shared<xml::JokerRoundListElement>();
            element->JokerPosition = step.position;
            element->JokerReelId = step.reel;
            element->JokerReelFloor = step.row;
            // A whole outcome is built just to take its payline list, so the lines of a joker step
            // have the same form as those of the base game.
            element->PaylineWonComboList =
                quintellib::testing::outcome({.lines = step.lines})->PaylineWonComboList;
            element->BasicScatterWonComboList = scatterList(step.scatters);
            result->JokerRoundList->JokerRoundListElement->push_back(element);
        }
        result->JokerRoundList->NumOfJokerRoundListElementa = static_cast<std::int32_t>(facts.joker->size());
    }
    return result;
}

// The factories are tied in both directions: the logic factory is created from the action factory,
// which is then told of the logic factory before any action is configured.
HalvaneRig::HalvaneRig()
    : _actions(std::make_shared<online::mvc::client::actions::ActionsFactory>()),
      _logics(online::mvc::client::logic::LogicFactory::create(_actions)) {
    // Drops what an earlier rig left in the static list, which would otherwise show up in the
    // first take().
    ViewProbe::heard.clear();
    _actions->setLogicFactory(_logics);
    ActionCreator(_actions).configureActions();
    _logics->defineLogic(VIEW, online::mvc::client::interfaces::logic::LogicClass::of<ViewProbe>(VIEW),
                         online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    using A = ActionCreator;
    const std::string* routed[] = {&A::WINLINE_ANIMATION_ACTION, &A::RESET_WIN_PRESENTATION_ACTION,
                                   &A::SET_BET_ACTION, &A::SET_GAME_STATE_ACTION,
                                   &CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION};
    for (const std::string* id : routed) {
        _logics->defineLogicAction(*id, VIEW);
    }
    // These ids are read from the game's own table, so an action added there reaches the probe
    // without a change here. The ids above are routed one by one.
    for (const auto& action : A::gameActions()) {
        _logics->defineLogicAction(*action.id, VIEW);
    }
}

HalvaneRig::~HalvaneRig() {
    _logics->destroy();
}

// Each property id is paired with a list of one object. The game state is fixed to
// PRIMARY_GAME_STARTED and the config to the shared test config; only the outcome varies.
online::mvc::client::interfaces::actions::InjectedData
HalvaneRig::stepData(const std::shared_ptr<xml::SlotGameOutcome>& slotOutcome) const {
    using games::slot::common::logic::SlotCommonLogicCreator;
    return {
        {games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID,
         {std::make_shared<platform::Text>(
             games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED)}},
        {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID, {slotOutcome}},
        {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID, {quintellib::testing::config()}},
    };
}

std::vector<Heard> HalvaneRig::take() {
    std::vector<Heard> heard = std::move(ViewProbe::heard);
    // A moved-from vector is valid but its content is unspecified, so the clear is what ensures
    // that the next take() starts from nothing.
    ViewProbe::heard.clear();
    return heard;
}

} // namespace halvanelib::testing
