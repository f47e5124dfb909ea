/*
 * Turns the outcome of a round into a timed sequence of actions that show what was won.
 * handleAction takes the outcome and configuration from the injected data, and showWins picks the
 * route: a joint view first for several wins, the win itself for one, the end report for none.
 * From then on the timer drives it: each step shows one win and starts the timer, whose handler
 * hides the lines and calls showOneWin, until none is left and endWinPresentations runs. The steps
 * share _outcome, _gameConfig and _showingWin, so both pointers must stay set while a timer is
 * pending.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonWinAnimationLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonAnimateSymbolsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace games::slot::common::logic::imp {

using games::common::mvc::actions::CommonActionsCreator;
using slot::common::actions::SlotCommonActionsCreator;
namespace actionModel = slot::common::actions::model;
using CellTable = std::map<std::string, std::vector<std::int32_t>>;

namespace {

constexpr double ONE_WIN_MS = 3000;

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger(
        "net.Lumora.online.games.slot.common.logic.imp.SlotCommonWinAnimationLogic");
}

// A list's count member, limited to the items present; an absent list counts 0.
template <typename Items> std::int32_t presentCount(std::int32_t count, const std::optional<Items>& items) {
    const auto present = items ? static_cast<std::int32_t>(items->size()) : 0;
    // The stated count holds only within the list: 5 stated with 3 items gives 3, and 2 stated
    // with 3 items gives 2. A negative count becomes 0, so it cannot shift the index ranges in
    // showOneWin.
    return std::max(0, std::min(count, present));
}

// The joint view uses the object as it is; presentWin adds the trigger symbol, time and amount for
// a single win.
std::shared_ptr<actionModel::SlotCommonCustomLineObjectModel> lineObject(std::int32_t id) {
    auto line = std::make_shared<actionModel::SlotCommonCustomLineObjectModel>();
    line->Id = id;
    line->LineObjectType = "Line";
    return line;
}

} // namespace

void SlotCommonWinAnimationLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    logger()->fine("handleAction invoked. Properties: actionId=" + actionId +
                   ", model=" + games::common::mvc::view::elementText(model));
    if (actionId != CommonActionsCreator::WIN_PRESENTATION_ACTION) {
        logger()->warning("Usupported action: " + actionId + ", ignorring.");
        return;
    }
    // injectedValue yields null for a missing entry or one of another class, so both need the
    // check below before other methods dereference them.
    _outcome = injectedValue<xmlmodels::SlotGameOutcome>(injectedData, "SlotOutcome");
    _gameConfig = injectedValue<models::SlotCommonConfigModel>(injectedData, "SlotConfigModel");
    auto state = injectedValue<platform::Text>(
        injectedData, games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID);
    // In any other state the action is dropped without an end report, unlike the case of a missing
    // outcome.
    if (!state || state->value() != games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED) {
        return;
    }
    auto wager =
        std::dynamic_pointer_cast<::client::interfaces::game::model::PrimaryWagerResponseModel>(model);
    // Kept for endWinPresentations, which may run several timer steps later. A model of another
    // class gives an empty id.
    _gameId = wager ? wager->gameId() : std::string();
    if (!_outcome || !_gameConfig) {
        // Nothing to present; the round must still go on to its end.
        logger()->warning("Win presentation without an outcome or a configuration, ending it.");
        endWinPresentations();
        return;
    }
    showWins();
}

void SlotCommonWinAnimationLogic::destroy() {
    // The timer goes first because its callback reads _outcome and _gameConfig, which the next
    // lines drop.
    _paylinesVisabilityTimer.stop();
    _outcome.reset();
    _gameConfig.reset();
    LogicBase::destroy();
}

std::int32_t SlotCommonWinAnimationLogic::paylineCount() const {
    const auto& list = _outcome->PaylineWonComboList;
    return list ? presentCount(list->NumOfPaylineWonCombos, list->PaylineWonCombo) : 0;
}

std::int32_t SlotCommonWinAnimationLogic::classCount() const {
    const auto& list = _outcome->PaylineClassWonComboList;
    return list ? presentCount(list->NumOfPaylineWonCombos, list->PaylineClassWonCombo) : 0;
}

std::int32_t SlotCommonWinAnimationLogic::scatterCount() const {
    const auto& list = _outcome->BasicScatterWonComboList;
    return list ? presentCount(list->NumOfBasicScatterWonCombos, list->BasicScatterWonCombo) : 0;
}

void SlotCommonWinAnimationLogic::showWins() {
    const std::int32_t wins = paylineCount() + scatterCount() + classCount();
    logger()->fine("showWins invoked, numWins is: " + std::to_string(wins));
    // Free spins are announced whether or not a win follows: 10 free spins without a won
    // combination raise FREE_GAMES_WON_ACTION and then the end action.
    if (_outcome->NumberOfFreeSpins > 0) {
        showFreeGamesWon();
    }
    // The joint view would only repeat a lone win, so that goes straight to its own step.
    if (wins > 1) {
        showAllWins();
    } else if (wins == 1) {
        // Both fields may still hold values from the round before; with a leftover _showingWin of
        // 1, showOneWin would take the only win as already shown.
        _showingAllWins = false;
        _showingWin = 0;
        showOneWin();
    } else {
        logger()->warning("Although WIN_PRESENTATION_ACTION invoked, there is no win in outcome.");
        endWinPresentations();
    }
}

void SlotCommonWinAnimationLogic::showFreeGamesWon() {
    raise(SlotCommonActionsCreator::FREE_GAMES_WON_ACTION,
          std::make_shared<platform::Number>(_outcome->NumberOfFreeSpins));
}

void SlotCommonWinAnimationLogic::showAllWins() {
    // This guards calls from elsewhere than showWins, where a count above 1 already means that one
    // of the lists exists.
    if (!_outcome->PaylineWonComboList && !_outcome->BasicScatterWonComboList &&
        !_outcome->PaylineClassWonComboList) {
        logger()->fine("display of other line wins not supported");
        endWinPresentations();
        return;
    }
    // Only payline wins are drawn together; class wins get their line in their own steps, and
    // scatter wins have none.
    if (const auto& list = _outcome->PaylineWonComboList; list && list->PaylineWonCombo) {
        auto lines = std::make_shared<actionModel::SlotCommonLineObjectsModel>();
        for (const auto& win : *list->PaylineWonCombo) {
            if (win) {
                lines->addLine(lineObject(leadingWholeNumber(win->PaylineId)));
            }
        }
        raise(SlotCommonActionsCreator::SHOW_LINES_ACTION, lines);
    }
    raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION,
          std::make_shared<platform::Text>("WIN " + platform::number::toString(_outcome->TotalWin)));
    auto meter = std::make_shared<games::common::mvc::models::CommonMeterModel>();
    meter->Type = games::common::mvc::models::CommonMeterModel::WIN_METER;
    meter->Value = _outcome->TotalWin;
    raise(CommonActionsCreator::SET_METER_ACTION, meter);
    // Tells the timer handler that the step now ending was the joint view, so that it starts the
    // single wins from index 0.
    _showingAllWins = true;
    startPaylinesVisibilityTimer(OVERVIEW_MS, 1);
}

void SlotCommonWinAnimationLogic::paylinesVisabilityTimerElapsed() {
    _paylinesVisabilityTimer.stop();
    // The ended step is cleared before the next one raises its line and text; in the other order
    // these actions would hide the new step.
    raise(SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION);
    raise(CommonActionsCreator::HIDE_GAME_INFO_ACTION);
    // The joint view does not touch _showingWin, so it is reset here. Between single wins it must
    // keep its value, or the first win would be shown again and again.
    if (_showingAllWins) {
        _showingAllWins = false;
        _showingWin = 0;
    }
    showOneWin();
}

// Walks payline, class and scatter wins as one sequence, with _showingWin as the number already
// shown and so the index of the next. With 2 payline, 1 class and 1 scatter win, indices 0 and 1
// are paylines, 2 is class entry 0, 3 is scatter entry 0, and 4 ends the presentation.
void SlotCommonWinAnimationLogic::showOneWin() {
    const std::int32_t p = paylineCount();
    const std::int32_t c = classCount();
    const std::int32_t s = scatterCount();
    const std::int32_t i = _showingWin;
    if (i < p) {
        // Advanced before presenting, because that starts the timer whose handler comes back here
        // for the next index.
        _showingWin = i + 1;
        logger()->fine("Showing payline win " + std::to_string(_showingWin) + " out of " + std::to_string(p));
        doWinPresentation(*(*_outcome->PaylineWonComboList->PaylineWonCombo)[static_cast<std::size_t>(i)]);
    } else if (i < p + c) {
        _showingWin = i + 1;
        logger()->fine("Showing payline class win " + std::to_string(_showingWin - p) + " out of " +
                       std::to_string(c));
        doClassWinPresentation(
            *(*_outcome->PaylineClassWonComboList->PaylineClassWonCombo)[static_cast<std::size_t>(i - p)]);
    } else if (i < p + c + s) {
        _showingWin = i + 1;
        logger()->fine("Showing scatter win " + std::to_string(_showingWin - p - c) + " out of " +
                       std::to_string(s));
        doScatterWinPresentation(*(
            *_outcome->BasicScatterWonComboList->BasicScatterWonCombo)[static_cast<std::size_t>(i - p - c)]);
    } else {
        logger()->fine("No more wins to show!");
        endWinPresentations();
    }
}

// The first row with the id is taken. The pointer belongs to _gameConfig and is valid only while
// the row stays in its list; callers must allow for null.
const models::SlotCommonWinComboModel*
SlotCommonWinAnimationLogic::payTableRow(const std::string& wonComboId) const {
    if (!_gameConfig->ListOfWinCombos) {
        return nullptr;
    }
    for (const auto& row : *_gameConfig->ListOfWinCombos) {
        if (row && row->winComboId == wonComboId) {
            return row.get();
        }
    }
    return nullptr;
}

void SlotCommonWinAnimationLogic::doWinPresentation(const xmlmodels::PaylineWonCombo& win) {
    auto cells = std::make_shared<CellTable>();
    const std::int32_t paylineId = leadingWholeNumber(win.PaylineId);
    const auto* row = payTableRow(win.WonComboId);
    const auto& paylines = _gameConfig->ListOfPaylines;
    // PaylineId serves as a position from 0. Without a row or payline the cells stay empty, yet
    // presentWin still runs, since it starts the timer that moves the sequence on.
    if (row && paylines && paylineId >= 0 && paylineId < static_cast<std::int32_t>(paylines->size())) {
        const auto floors =
            splitText((*paylines)[static_cast<std::size_t>(paylineId)]->ReelFloorList.value_or(""), '|');
        // Triggers, not reels, set how many cells animate: floors "1|0|2" with three triggers give
        // Reel0 {1}, Reel1 {0} and Reel2 {2}, and further reels stay out. A missing floor counts
        // as row 0.
        for (std::size_t i = 0; i < row->winComboTrigger.size(); ++i) {
            (*cells)["Reel" + std::to_string(i)] = {i < floors.size() ? leadingWholeNumber(floors[i]) : 0};
        }
    } else {
        logger()->warning("No pay-table row or payline for the win " + win.WonComboId + " on line " +
                          win.PaylineId);
    }
    presentWin(paylineId, win.WonAmount, row, cells);
}

void SlotCommonWinAnimationLogic::doClassWinPresentation(const xmlmodels::PaylineClassWonCombo& win) {
    doWinPresentation(win);
}

// Finds the cells by searching the visible rows instead of following a payline. On a strip of 30
// entries with stop 7 and 3 visible rows, the window is entries 7, 8 and 9, so a scatter at entry
// 8 marks row 1.
void SlotCommonWinAnimationLogic::doScatterWinPresentation(const xmlmodels::BasicScatterWonCombo& win) {
    auto cells = std::make_shared<CellTable>();
    const auto* row = payTableRow(win.WonComboId);
    const std::string trigger = row ? row->winComboTriggerString.value_or("") : std::string();
    logger()->fine("Searching occurance of scatter symbol " + trigger);
    const auto stops = splitText(_outcome->ReelStopPositions, '|');
    const auto triggerPieces = splitText(trigger, '|');
    for (std::int32_t i = 0; i < _gameConfig->NumberOfReels; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::string reelId = "Reel" + std::to_string(i);
        const auto visible =
            getSpinTapeStopSymbols(reelId, index < stops.size() ? leadingWholeNumber(stops[index]) : 0);
        std::string scatter;
        // A parsed trigger list gives one name for all reels; otherwise each reel reads its own
        // piece of the trigger text as a symbol id.
        if (row && !row->winComboTrigger.empty()) {
            scatter = row->winComboTrigger.front()->Name.value_or("");
        } else if (index < triggerPieces.size()) {
            scatter = getReelSymbolName(leadingWholeNumber(triggerPieces[index]));
        }
        // Makes the entry even when nothing matches, so a reel without a scatter appears with an
        // empty row list.
        auto& rows = (*cells)[reelId];
        for (std::size_t r = 0; r < visible.size(); ++r) {
            // Unknown ids have an empty name, so without the first test an unknown scatter would
            // match unknown symbols.
            if (!scatter.empty() && visible[r] == scatter) {
                logger()->fine("Scatter symbol " + scatter + " found on " + reelId +
                               " , position: " + std::to_string(r));
                rows.push_back(static_cast<std::int32_t>(r));
            }
        }
    }
    presentWin(std::nullopt, win.WonAmount, row, cells);
}

void SlotCommonWinAnimationLogic::presentWin(const std::optional<std::int32_t>& paylineId, double amount,
                                             const models::SlotCommonWinComboModel* row,
                                             std::shared_ptr<CellTable> cells) {
    const std::string trigger = row ? getTriggerSymbolName(*row) : std::string();
    const double duration = getPaylineVisibilityDurration(trigger);
    if (paylineId) {
        auto lines = std::make_shared<actionModel::SlotCommonLineObjectsModel>();
        auto line = lineObject(*paylineId);
        line->TriggerSymbolName = trigger;
        // The line and the timer below get the same duration, so the line's time runs out as the
        // handler hides it.
        line->VisabilityTime = static_cast<std::int32_t>(duration);
        line->WinAmount = amount;
        lines->addLine(line);
        raise(SlotCommonActionsCreator::SHOW_LINES_ACTION, lines);
    }
    // Runs before the animation is raised, so soundData already names this win's symbol when that
    // action is handled.
    playOneWinSound(row);
    auto animation = std::make_shared<actionModel::SlotCommonAnimateSymbolsModel>();
    animation->animationDuration = SYMBOL_ANIMATION_MS;
    animation->symbolIndicesByReelId = std::move(cells);
    animation->triggerSymbolName = trigger;
    raise(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION, animation);
    raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION,
          std::make_shared<platform::Text>("WIN " + platform::number::toString(amount)));
    // This is the only way to the next step. A derived doWinPresentation that does not come
    // through here has to start the timer itself, or the sequence halts.
    startPaylinesVisibilityTimer(duration, 1);
}

// Without parsed triggers the last usable piece decides: "4|4|-1" on three reels gives the name of
// symbol 4, because -1 is passed over.
std::string
SlotCommonWinAnimationLogic::getTriggerSymbolName(const models::SlotCommonWinComboModel& row) const {
    std::string name;
    const auto pieces = splitText(row.winComboTriggerString.value_or(""), '|');
    for (std::int32_t i = 0; i < _gameConfig->NumberOfReels; ++i) {
        if (!row.winComboTrigger.empty()) {
            name = row.winComboTrigger.front()->Name.value_or("");
        } else if (static_cast<std::size_t>(i) < pieces.size()) {
            const std::int32_t id = leadingWholeNumber(pieces[static_cast<std::size_t>(i)]);
            // An empty piece would read as 0 and name symbol 0, hence the text test beside the
            // range test.
            if (pieces[static_cast<std::size_t>(i)] != "" && id >= 0 && id < _gameConfig->NumberOfSymbols) {
                name = getReelSymbolName(id);
            }
        }
    }
    logger()->fine("getTriggerSymbolName invoked, returning: " + name);
    return name;
}

std::vector<std::string> SlotCommonWinAnimationLogic::getSpinTapeStopSymbols(const std::string& reelId,
                                                                             std::int32_t stopIndex) const {
    auto reel = _gameConfig->ReelSet ? reelById(reelId, *_gameConfig->ReelSet) : nullptr;
    if (!reel || !reel->ReelConfiguration || reel->ReelConfiguration->empty()) {
        logger()->warning("No strip for " + reelId);
        return {};
    }
    logger()->fine("reelid = " + reelId + ", stopPos = " + std::to_string(stopIndex));
    return stripWindow(*reel->ReelConfiguration, stopIndex, _gameConfig->VisibleSymbols,
                       [this](std::int32_t id) { return getReelSymbolName(id); });
}

// A symbol's id is its position in ListOfSymbols. An id out of range, an empty entry and a missing
// name all give an empty text.
std::string SlotCommonWinAnimationLogic::getReelSymbolName(std::int32_t symbolId) const {
    const auto& symbols = _gameConfig->ListOfSymbols;
    if (!symbols || symbolId < 0 || symbolId >= static_cast<std::int32_t>(symbols->size())) {
        return {};
    }
    const auto& symbol = (*symbols)[static_cast<std::size_t>(symbolId)];
    return symbol ? symbol->Name.value_or("") : std::string();
}

// The symbol name is ignored here; an override can vary the time by symbol.
double SlotCommonWinAnimationLogic::getPaylineVisibilityDurration(const std::string&) const {
    return ONE_WIN_MS;
}

// Starts no sound itself: it records the trigger symbol's name for soundData, and a win without a
// pay-table row clears it.
void SlotCommonWinAnimationLogic::playOneWinSound(const models::SlotCommonWinComboModel* row) {
    _soundData = row ? getTriggerSymbolName(*row) : std::string();
}

// The count is unused, because OneShotTimer fires once per start. The callback may capture this,
// since the timer is a member and stops when the logic is destroyed.
void SlotCommonWinAnimationLogic::startPaylinesVisibilityTimer(double intervalMs, int) {
    _paylinesVisabilityTimer.start(intervalMs, [this] { paylinesVisabilityTimerElapsed(); });
}

void SlotCommonWinAnimationLogic::endWinPresentations() {
    logger()->fine("endWinPresentations invoked.");
    raise(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION, std::make_shared<platform::Text>(_gameId));
}

void SlotCommonWinAnimationLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

} // namespace games::slot::common::logic::imp
