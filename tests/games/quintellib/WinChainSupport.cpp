/*
 * Builds the outcomes, configurations and action routing that the win-chain tests run on. outcome
 * and config make models from a few facts, and stepData packs them under the property ids of the
 * injected data. WinChainRig ties an action factory and a logic factory together, applies a game's
 * catalogue and routes the view's ids to ViewProbe. The probe writes to one static list, which
 * take hands over and empties, so two rigs in use at once would mix their records.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/quintellib/ActionCreator.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotgame/common/models/RoundModels.h"

namespace quintellib::testing {

namespace xml = games::slot::common::logic::imp::xmlmodels;
namespace slotModels = games::slot::common::logic::imp::models;
using games::common::mvc::actions::CommonActionsCreator;

// The logic factory is given the probe's class, not an instance, so a test reads the record
// through this static list.
std::vector<Heard> ViewProbe::heard;

namespace {

constexpr const char* VIEW = "ViewProbe";

// The paylines 0 to 12 all run along the middle row; 13 is the bonus line.
constexpr int PAYLINES = 14;

} // namespace

// A fact that is not given leaves its list null, not empty. Each list that is made carries its
// count in a separate field, which has to match the entries.
std::shared_ptr<xml::SlotGameOutcome> outcome(const OutcomeFacts& facts) {
    auto result = std::make_shared<xml::SlotGameOutcome>();
    if (!facts.lines.empty()) {
        result->PaylineWonComboList = std::make_shared<xml::PaylineWonComboList>();
        result->PaylineWonComboList->PaylineWonCombo.emplace();
        for (const PaylineWin& line : facts.lines) {
            auto combo = std::make_shared<xml::PaylineWonCombo>();
            combo->PaylineId = line.paylineId;
            combo->WonComboId = line.comboId;
            combo->WonAmount = line.amount;
            result->PaylineWonComboList->PaylineWonCombo->push_back(combo);
        }
        result->PaylineWonComboList->NumOfPaylineWonCombos = static_cast<std::int32_t>(facts.lines.size());
    }
    // Tests whether an amount was given, not its value: a bonus of 0 still makes a combination.
    if (facts.bonusAmount) {
        auto combo = std::make_shared<xml::BonusWonCombo>();
        combo->WonAmount = *facts.bonusAmount;
        result->BonusWonComboList = std::make_shared<xml::BonusWonComboList>();
        result->BonusWonComboList->BonusWonCombo.emplace(1, combo);
        result->BonusWonComboList->NumOfBonusWonCombos = 1;
    }
    if (facts.freeSpinsWon) {
        auto combo = std::make_shared<xml::FreeSpinWonCombo>();
        combo->NumberOfFreeSpins = *facts.freeSpinsWon;
        // The bonus line, whatever lines the facts name; a test can thus award free games off the
        // winning line.
        combo->PaylineId = "13";
        result->FreeSpinWonComboList = std::make_shared<xml::FreeSpinWonComboList>();
        result->FreeSpinWonComboList->FreeSpinWonCombo.emplace(1, combo);
        result->FreeSpinWonComboList->NumOfFreeSpinWonCombos = 1;
    }
    if (facts.freeSpins) {
        auto parameter = std::make_shared<xml::CustomParameterType>();
        parameter->Name = "freeSpins";
        parameter->Value = *facts.freeSpins;
        result->CustomParameterList = std::make_shared<xml::CustomParameterList>();
        // Makes the vector in place with one element, the parameter; the 1 is a size, not a key.
        result->CustomParameterList->CustomParameters.emplace(1, parameter);
        result->CustomParameterList->NumOfParameters = 1;
    }
    return result;
}

std::shared_ptr<slotModels::SlotCommonConfigModel> config(bool freeGame) {
    auto model = std::make_shared<slotModels::SlotCommonConfigModel>();
    model->NumberOfReels = 3;
    model->VisibleSymbols = 3;
    model->GameType = freeGame ? games::slot::common::logic::imp::types::SlotCommonGameType::FREE_SPIN
                               : games::slot::common::logic::imp::types::SlotCommonGameType::BASE;
    model->ListOfPaylines = std::make_shared<slotModels::SlotCommonPaylineList>();
    for (int id = 0; id < PAYLINES; ++id) {
        auto payline = std::make_shared<slotModels::SlotCommonPaylineModel>();
        payline->Id = std::to_string(id);
        payline->ReelFloorList = id == PAYLINES - 1 ? "1|0|1" : "1|1|1";
        model->ListOfPaylines->push_back(payline);
    }
    model->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    for (const auto& [id, symbol] : {std::pair<const char*, const char*>{"cherry3", "0"}, {"joker3", "8"}}) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = id;
        combo->winComboType = "Payline";
        // One trigger for each of the three reels: three "0" symbols make cherry3, three "8" make
        // joker3.
        for (int k = 0; k < 3; ++k) {
            auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
            trigger->Id = symbol;
            combo->winComboTrigger.push_back(trigger);
        }
        model->ListOfWinCombos->push_back(combo);
    }
    return model;
}

WinChainRig::WinChainRig()
    : WinChainRig(Catalogue{[](const auto& actions) { ActionCreator(actions).configureActions(); },
                            [] {
                                // Collects pointers to the id strings and copies none of them, so
                                // the strings have to outlive the catalogue. The lambda is called
                                // on the spot, and its result becomes viewIds.
                                std::vector<const std::string*> ids;
                                for (const auto& action : ActionCreator::gameActions()) {
                                    ids.push_back(action.id);
                                }
                                return ids;
                            }()}) {}

// The factories need each other: the logic factory is made with the action factory, which then
// receives it through setLogicFactory. _actions is declared first in the class, so it is ready
// when _logics is made from it.
WinChainRig::WinChainRig(const Catalogue& catalogue)
    : _actions(std::make_shared<online::mvc::client::actions::ActionsFactory>()),
      _logics(online::mvc::client::logic::LogicFactory::create(_actions)) {
    // Removes what an earlier rig left in the static list, so that a test starts with nothing
    // heard.
    ViewProbe::heard.clear();
    _actions->setLogicFactory(_logics);
    catalogue.configure(_actions);
    _logics->defineLogic(VIEW, online::mvc::client::interfaces::logic::LogicClass::of<ViewProbe>(VIEW),
                         online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    using A = ActionCreator;
    // These ids go to the probe whatever the catalogue; those special to a game come from viewIds.
    // An id in neither list gets no route here, and a test waiting for it would find nothing.
    const std::string* routed[] = {
        &A::WINLINE_ANIMATION_ACTION,     &A::RESET_WIN_PRESENTATION_ACTION,
        &A::START_FREE_GAMES_DONE_ACTION, &A::END_STATE_UPDATE,
        &A::SET_GAME_STATE_ACTION,        &CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION};
    for (const std::string* id : routed) {
        _logics->defineLogicAction(*id, VIEW);
    }
    for (const std::string* id : catalogue.viewIds) {
        _logics->defineLogicAction(*id, VIEW);
    }
}

WinChainRig::~WinChainRig() {
    // Runs before the members are released, so both factories still exist at this point.
    _logics->destroy();
}

online::mvc::client::interfaces::actions::InjectedData
WinChainRig::stepData(const std::shared_ptr<xml::SlotGameOutcome>& slotOutcome, bool freeGame) const {
    using games::slot::common::logic::SlotCommonLogicCreator;
    // freeGame changes only the configuration's GameType; the game state is PRIMARY_GAME_STARTED
    // either way. handleAction takes the address of this data, so a caller keeps the returned
    // value in a variable during the call.
    return {
        {games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID,
         {std::make_shared<platform::Text>(
             games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED)}},
        {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID, {slotOutcome}},
        {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID, {config(freeGame)}},
    };
}

std::vector<Heard> WinChainRig::take() {
    // A moved-from vector is valid but its content is unspecified; the clear is what guarantees an
    // empty list for the next call.
    std::vector<Heard> heard = std::move(ViewProbe::heard);
    ViewProbe::heard.clear();
    return heard;
}

} // namespace quintellib::testing
