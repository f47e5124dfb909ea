/*
 * Drives a slot game from a bet to the next idle state by mapping incoming actions to state
 * changes and raising new actions for reels, meters and messages. Configuration models are kept
 * per game id, and the current game id selects the one that stakes, reel counts and strips are
 * read from. A round goes from idle to escrow when the wager is sent, to started when the answer
 * arrives, and back to idle once the game end or a refused stop is awaited. Free and bonus games
 * arrive as additional answers between the last reel stop and idle. The base configuration has to
 * come before the variations that borrow from it.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"

#include "foundation/client/util/GUID.h"
#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/AwaitedAnswer.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtilRef.h"

namespace games::slot::common::logic::imp {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::common::mvc::models::CommonMeterModel;
using slot::common::actions::SlotCommonActionsCreator;
namespace gameModel = client::interfaces::game::model;
namespace betting = client::interfaces::betting::model;
namespace actionModel = slot::common::actions::model;

namespace {

// The bet type decides both the stake and the position text of the wager: per payline multiplies
// the bet by the selected lines and lists their ids, per game stakes the bet once with the
// position "ALL".
constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";
constexpr const char* BET_PER_GAME = "BET_PER_GAME";
constexpr const char* WAGER_CURRENCY = "EUR";
constexpr const char* SLOT_GAME_OUTCOME = "SlotGameOutcome";
constexpr const char* PICK_BONUS = "PickBonus";
constexpr const char* LOGO_VIEW_ID = "SlotCommon.LogoOsView";
constexpr std::int32_t PAYLINE_SHOW_TIME_MS = 1500;

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger(SlotCommonGameStateLogic::LOGGER_NAME);
}

std::string numberText(double value) {
    return platform::number::toString(value);
}

// Returns the text of a named parameter. The present flag separates a missing parameter from one
// whose text is empty, since both return an empty string. A value that is not a Text is turned
// into text by entryText.
std::string parameterText(const client::interfaces::general::model::GenericParamsModel& answer,
                          const std::string& name, bool& present) {
    auto parameter = answer.GetNamedParameter(name);
    present = parameter != nullptr;
    if (!parameter) {
        return {};
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    return text ? text->value()
                : client::interfaces::general::model::GenericParamsModel::entryText(parameter->value());
}

} // namespace

// Starts with an empty outcome rather than null, so a reader of the SlotOutcome property gets an
// object before the first wager answer has arrived.
SlotCommonGameStateLogic::SlotCommonGameStateLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : CommonGameStateLogic(logicFactory), _slotOutcome(std::make_shared<xmlmodels::SlotGameOutcome>()) {
    logger()->fine("LoadAndInitSerialization invoked");
    _serializationUtil = std::make_shared<protocol::SlotSerializationUtil>();
}

// Actions this layer knows are handled here and the rest go to the common logic. Models are cast
// to the type an action needs, and in most branches a model of another type is dropped without an
// effect.
void SlotCommonGameStateLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    logger()->fine("handleAction invoked. Properties: actionId=" + actionId +
                   ", model=" + games::common::mvc::view::elementText(model));
    using S = SlotCommonActionsCreator;
    if (actionId == CommonActionsCreator::SET_GAME_CONFIGURATION) {
        setGameConfigurationAction(model);
    } else if (actionId == S::SET_SLOT_CONFIGURATION) {
        if (auto config = std::dynamic_pointer_cast<models::SlotCommonConfigModel>(model)) {
            setSlotGameConfigurationAction(config);
        }
    } else if (actionId == S::BET_UP_ACTION) {
        betUpAction();
    } else if (actionId == S::BET_DOWN_ACTION) {
        betDownAction();
    } else if (actionId == S::LINES_UP_ACTION) {
        invokeLinesUpAction();
    } else if (actionId == S::LINES_DOWN_ACTION) {
        invokeLinesDownAction();
    } else if (actionId == CommonActionsCreator::MAKE_BET_ACTION) {
        startBaseGame();
    } else if (actionId == CommonActionsCreator::SET_METER_ACTION ||
               actionId == CommonActionsCreator::ANIMATE_METER_ACTION) {
        // Setting and animating a meter are treated alike, so the credit used for the money check
        // follows the model's value without waiting for an animation.
        takeCredit(model);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION) {
        // From the offer on, the running game is no longer waiting for its end: AwaitedGameEnd
        // returns nothing and handleAdditionalGame refuses an answer until the flag is set again.
        _gameEndAwaited = false;
        GameState(CommonGameStateModel::SECONDARY_GAME_CHOICE);
        handleSecondaryGameChioce(model);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION) {
        // The ended state is one of those awaitsIdle accepts, so declining the gamble leaves the
        // way open for the next idle action.
        GameState(CommonGameStateModel::GAME_ENDED);
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION) {
        // The slot part runs first, so the state, the meters and the reel stops are already
        // settled when the common logic sees the same answer. The common logic gets it whatever
        // takeWagerAnswer decided.
        takeWagerAnswer(model);
        CommonGameStateLogic::handleAction(actionId, model, injectedData);
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION) {
        takeRejectedWager(model);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION) {
        takeSecondaryWagerAnswer(model);
    } else if (actionId == S::FILL_REELS_ACTION) {
        if (auto fill = std::dynamic_pointer_cast<actionModel::SlotCommonFillReelsModel>(model);
            fill && fill->ReelId) {
            _currentReelSymbols[*fill->ReelId] = fill->ReelSymbols;
        }
    } else if (actionId == CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION) {
        countStoppedReel(model);
    } else if (actionId == S::END_FREE_GAMES_ACTION) {
        // Making the base game current again switches SlotConfigModel, and with it stake, reel
        // count and strips, back from the free game.
        CurrentGameId(_baseGameId);
    } else if (actionId == CommonActionsCreator::GAME_IDLE_ACTION) {
        onIdle();
    } else if (actionId == CommonActionsCreator::SET_AUTOPLAY_ACTION) {
        auto flag = std::dynamic_pointer_cast<platform::Flag>(model);
        // A model that is not a Flag switches autoplay off, the same as a false one.
        _autoplayActive = flag && flag->value();
    } else if (actionId == CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED) {
        raise(CommonActionsCreator::GET_GAME_CREDITS_ACTION);
    } else {
        CommonGameStateLogic::handleAction(actionId, model, injectedData);
    }
}

// Gives other parts read access to the state by name. Properties without a value come back as
// null, for instance the awaited game end while no end is awaited, and names not handled here are
// passed on to the common logic.
platform::ObjectPtr SlotCommonGameStateLogic::readProperty(const std::string& name) const {
    if (name == "SlotConfigModel") {
        return SlotConfigModel();
    }
    if (name == "BaseSlotConfigModel") {
        return BaseSlotConfigModel();
    }
    if (name == SlotCommonLogicCreator::SLOT_STATE_LOGIC_AWAITED_GAME_END_PROPERTY_ID) {
        auto awaited = AwaitedGameEnd();
        return awaited ? std::make_shared<platform::Text>(*awaited) : nullptr;
    }
    if (name == "NumberOfStoppedReels") {
        return std::make_shared<platform::Number>(_noReelsStopped);
    }
    if (name == "SlotOutcome") {
        return _slotOutcome;
    }
    if (name == "StopPositions") {
        auto stop = StopPositions();
        return stop ? std::make_shared<platform::Text>(*stop) : nullptr;
    }
    if (name == "ReelSetConfiguration") {
        return ReelSetConfiguration();
    }
    if (name == "SerUtilRef" || name == "SerializationUtil") {
        return std::make_shared<protocol::SlotSerializationUtilRef>(_serializationUtil);
    }
    return CommonGameStateLogic::readProperty(name);
}

void SlotCommonGameStateLogic::destroy() {
    // The delay's callback holds this object by raw pointer, so the timer is stopped before the
    // state it works on is cleared.
    _autoplayDelayTimer.stop();
    _slotConfigModels.clear();
    CommonGameStateLogic::destroy();
}

// Returns the model of the current game and creates one on first use, so callers can dereference
// the result without a null check. While no game is current the key is the empty string. The
// pointer is the stored one: changes made through it, such as a new line count, are seen by later
// calls.
SlotCommonGameStateLogic::ConfigPtr SlotCommonGameStateLogic::SlotConfigModel() const {
    const std::string id = CurrentGameId().value_or("");
    auto& model = _slotConfigModels[id];
    if (!model) {
        model = std::make_shared<models::SlotCommonConfigModel>();
        model->MaxBetPerLine = 20;
        model->MinBetPerLine = 1;
    }
    return model;
}

// Unlike SlotConfigModel this never creates a model: it returns null until a base game is known,
// and callers have to check for that.
SlotCommonGameStateLogic::ConfigPtr SlotCommonGameStateLogic::BaseSlotConfigModel() const {
    if (!_baseGameId) {
        return nullptr;
    }
    auto it = _slotConfigModels.find(*_baseGameId);
    return it == _slotConfigModels.end() ? nullptr : it->second;
}

// Returns the symbols last shown by the base game as raiseReelStops stored them. Windows of free
// games are stored under their own ids and do not replace this one.
std::optional<std::string> SlotCommonGameStateLogic::StopPositions() const {
    if (!_baseGameId) {
        return std::nullopt;
    }
    auto it = _stopPosition.find(*_baseGameId);
    return it == _stopPosition.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::shared_ptr<models::SlotCommonReelSetModel> SlotCommonGameStateLogic::ReelSetConfiguration() const {
    return SlotConfigModel()->ReelSet;
}

void SlotCommonGameStateLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

// Stores the configuration under its game id, replacing an earlier one. A base game gets its
// starting bet and becomes current; another variation copies the parts it shares with the base. If
// no base model is stored yet, that copying is skipped, so the base game has to be announced
// first.
void SlotCommonGameStateLogic::setSlotGameConfigurationAction(const ConfigPtr& config) {
    const std::string id = config->GameId.value_or("");
    _slotConfigModels[id] = config;
    if (config->GameType == types::SlotCommonGameType::BASE) {
        logger()->fine("setting base gameId to: " + id);
        _baseGameId = id;
        config->BetType = BET_PER_PAYLINE;
        config->BetLinesSelected = 1;
        config->BetIndex = 0;
        // The starting bet is the first chip, in line with BetIndex 0. Without chips it is UNSET,
        // and the bet up and down actions then find no neighbouring chip to move to.
        config->Bet = config->PossibleBets && !config->PossibleBets->empty()
                          ? config->PossibleBets->front()
                          : models::SlotCommonConfigModel::UNSET;
        // The current game has to be set before the three bet actions below are raised, because
        // they read the current game's model and not the one just stored.
        CurrentGameId(_baseGameId);
    } else if (auto base = BaseSlotConfigModel()) {
        takeSharedPartsOfBase(*config, *base);
        if (config->WinCombosSameAsBase) {
            config->ListOfWinCombos = base->ListOfWinCombos;
        }
        // Runs after the symbols and the win combos have been taken from the base, since the
        // triggers are resolved against whatever lists the configuration holds at this point.
        if (config->SymbolsSameAsBase) {
            updateWinCombos(id);
        }
    }
    invokeSetBetLinesAction();
    invokeSetBetPerLineAction();
    invokeSetTotalBetAction();
    raise(online::mvc::client::interfaces::actions::FrameworkActionsEnum::DESTROY_VIEW,
          std::make_shared<online::mvc::client::interfaces::views::ViewModel>(LOGO_VIEW_ID));
}

// Copies the groups whose flag is set. The flags are independent: a free game can use the base
// game's paylines and still keep its own symbols. Counts are copied along with their lists so that
// the two stay in agreement.
void SlotCommonGameStateLogic::takeSharedPartsOfBase(models::SlotCommonConfigModel& config,
                                                     const models::SlotCommonConfigModel& base) {
    if (config.SameAsBaseGame) {
        config.NumberOfReels = base.NumberOfReels;
    }
    if (config.PaylinesSameAsBase) {
        config.PaylinesCount = base.PaylinesCount;
        config.NumberOfPaylines = base.NumberOfPaylines;
        config.ListOfPaylines = base.ListOfPaylines;
    }
    if (config.SymbolsSameAsBase) {
        config.SymbolDimension = base.SymbolDimension;
        config.NumberOfSymbols = base.NumberOfSymbols;
        config.ListOfSymbols = base.ListOfSymbols;
    }
}

// Rebuilds the trigger symbols of each win combo from its trigger text. With the text
// "3|3|65535|5" the symbol with id 3 is added twice, and the 5 is not looked at because 65535 ends
// the list. An id that matches no symbol adds nothing, so a trigger can be shorter than its text.
void SlotCommonGameStateLogic::updateWinCombos(const std::string& gameId) {
    auto it = _slotConfigModels.find(gameId);
    if (it == _slotConfigModels.end() || !it->second->ListOfWinCombos) {
        return;
    }
    const auto& config = *it->second;
    for (const auto& combo : *config.ListOfWinCombos) {
        // Cleared first because the combos may have been resolved before; without this a second
        // pass would append the same symbols again.
        combo->winComboTrigger.clear();
        for (const auto& piece : splitText(combo->winComboTriggerString.value_or(""), '|')) {
            if (piece == "65535") {
                break;
            }
            if (!config.ListOfSymbols) {
                continue;
            }
            for (const auto& symbol : *config.ListOfSymbols) {
                if (symbol && symbol->Id == piece) {
                    combo->winComboTrigger.push_back(symbol);
                    break;
                }
            }
        }
    }
}

// Moves to the next chip if it does not exceed MaxBet. With chips 0.1, 0.5 and 1, MaxBet 0.5 and
// index 0, the first call takes 0.5; the second finds 1 above the limit and leaves index and bet
// as they were.
void SlotCommonGameStateLogic::betUpAction() {
    auto base = BaseSlotConfigModel();
    if (!base || !base->PossibleBets) {
        logger()->fine("No chips to bet with, bet unchanged.");
        return;
    }
    const std::int32_t next = base->BetIndex + 1;
    if (next >= static_cast<std::int32_t>(base->PossibleBets->size())) {
        logger()->fine("Max bet amount already set, ignorring.");
        return;
    }
    const double chip = (*base->PossibleBets)[static_cast<std::size_t>(next)];
    if (chip <= base->MaxBet) {
        base->BetIndex = next;
        base->Bet = chip;
        invokeSetBetPerLineAction();
        invokeSetTotalBetAction();
        // The new bet is applied before it is checked, because checkMoney works on the stored bet.
        // If the credit does not cover it, the step is undone through betDownAction, which also
        // announces the lower values.
        if (!checkMoney()) {
            betDownAction();
        }
    }
}

void SlotCommonGameStateLogic::betDownAction() {
    auto base = BaseSlotConfigModel();
    if (!base || !base->PossibleBets) {
        logger()->fine("No chips to bet with, bet unchanged.");
        return;
    }
    const std::int32_t next = base->BetIndex - 1;
    // The index is checked at both ends, so an index that lies beyond the current chip list is not
    // used to read from it.
    if (next < 0 || next >= static_cast<std::int32_t>(base->PossibleBets->size())) {
        logger()->fine("Lowest bet amount already set, ignorring.");
        return;
    }
    const double chip = (*base->PossibleBets)[static_cast<std::size_t>(next)];
    // A chip below MinBet is refused without a message, and index and bet stay together on the old
    // chip.
    if (chip >= base->MinBet) {
        base->BetIndex = next;
        base->Bet = chip;
        invokeSetBetPerLineAction();
        invokeSetTotalBetAction();
        checkMoney();
    }
}

// Selects one more line, up to the maximum, and shows the selected lines. The money check also
// runs when the maximum was already reached, and a failed check takes one line off again.
void SlotCommonGameStateLogic::invokeLinesUpAction() {
    auto config = SlotConfigModel();
    if (config->BetLinesSelected < config->MaxNumberOfPaylines) {
        ++config->BetLinesSelected;
        invokeSetTotalBetAction();
        invokeSetBetLinesAction();
        invokeShowPaylinesAction();
    }
    if (!checkMoney()) {
        invokeLinesDownAction();
    }
}

// Takes one line off down to the minimum. The money check at the end can withdraw an earlier "not
// enough money" state, as the stake has just become smaller.
void SlotCommonGameStateLogic::invokeLinesDownAction() {
    auto config = SlotConfigModel();
    if (config->BetLinesSelected > config->MinNumberOfPaylines) {
        --config->BetLinesSelected;
        invokeSetTotalBetAction();
        invokeSetBetLinesAction();
        invokeShowPaylinesAction();
        checkMoney();
    }
}

// Computes the stake of one game. A bet of 0.5 on 10 lines gives 5 per payline, while the per game
// type leaves it at 0.5 whatever the line count. The product is rounded because multiplying
// decimal amounts as doubles can leave tiny remainders that would upset the comparison with the
// credit.
double SlotCommonGameStateLogic::totalStake(const models::SlotCommonConfigModel& config) {
    const double stake = config.BetType == BET_PER_GAME ? config.Bet : config.Bet * config.BetLinesSelected;
    return client::util::Utils::roundValue(stake);
}

void SlotCommonGameStateLogic::invokeSetTotalBetAction() {
    raise(SlotCommonActionsCreator::SET_TOTAL_BET_ACTION,
          std::make_shared<platform::Text>(numberText(totalStake(*SlotConfigModel()))));
}

void SlotCommonGameStateLogic::invokeSetBetPerLineAction() {
    raise(SlotCommonActionsCreator::SET_BET_PER_LINE_ACTION,
          std::make_shared<platform::Text>(numberText(SlotConfigModel()->Bet)));
}

void SlotCommonGameStateLogic::invokeSetBetLinesAction() {
    raise(SlotCommonActionsCreator::SET_BET_LINES_ACTION,
          std::make_shared<platform::Text>(numberText(SlotConfigModel()->BetLinesSelected)));
}

void SlotCommonGameStateLogic::invokeShowPaylinesAction() {
    auto request = std::make_shared<actionModel::SlotCommonLineObjectsModel>();
    // Line ids count from zero, so three selected lines are requested as 0, 1 and 2.
    for (std::int32_t i = 0; i < SlotConfigModel()->BetLinesSelected; ++i) {
        auto line = std::make_shared<actionModel::SlotCommonCustomLineObjectModel>();
        line->Id = i;
        line->LineObjectType = "Line";
        line->VisabilityTime = PAYLINE_SHOW_TIME_MS;
        request->addLine(line);
    }
    raise(SlotCommonActionsCreator::SHOW_LINES_ACTION, request);
}

// Tells whether the credit covers the current stake, and announces changes of that result. With a
// credit of 2 and a bet of 0.5, four lines cost 2 and pass, five cost 2.5 and fail. A credit of
// zero fails for any stake, and so does a bet type other than the two known ones.
bool SlotCommonGameStateLogic::checkMoney() {
    auto config = SlotConfigModel();
    const double credit = CurrentMoney();
    const bool known = config->BetType == BET_PER_PAYLINE || config->BetType == BET_PER_GAME;
    const bool passed = known && credit > 0 && totalStake(*config) <= credit;
    if (!passed) {
        // The flag makes this a change of state rather than a repeated message: further failures
        // stay quiet until a check has passed again.
        if (!_notEnoughMoney) {
            raise(CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION);
            _notEnoughMoney = true;
        }
        return false;
    }
    // The interface is enabled by the first check that passes, which needs a known bet type and a
    // positive credit.
    if (!_moneyInitialized) {
        _moneyInitialized = true;
        raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    }
    if (_notEnoughMoney) {
        raise(CommonActionsCreator::ENOUGH_MONEY_ACTION);
        _notEnoughMoney = false;
    }
    return true;
}

// Starts a round if the stake is covered and the game is idle. The money check comes first, so a
// lack of credit is announced even when the state would refuse the bet anyway.
void SlotCommonGameStateLogic::startBaseGame() {
    if (!checkMoney() || GameState() != CommonGameStateModel::GAME_IDLE) {
        return;
    }
    logger()->fine("Starting new base game");
    // Leaving idle before anything is raised keeps a second bet action from starting another
    // round, and escrow is the state in which takeWagerAnswer and takeRejectedWager accept the
    // answer.
    GameState(CommonGameStateModel::PRIMARY_GAME_ESCROW);
    _gameEndAwaited = false;
    _refusedStopAwaited = false;
    // Must precede the spin and the wager, as both take the reel count and the bet from the
    // current game's model.
    CurrentGameId(_baseGameId);
    checkIfFirstSpin();
    invokeReelSpinAction(CurrentGameId());
    invokePrimaryWagerAction();
}

void SlotCommonGameStateLogic::checkIfFirstSpin() {
    if (_firstSpin) {
        _firstSpin = false;
        raise(SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION);
    }
}

// Starts the reels of the current game, named Reel0, Reel1 and so on. The stop counter is reset
// first, so that countStoppedReel compares the stops of this spin with the number of reels.
void SlotCommonGameStateLogic::invokeReelSpinAction(const std::optional<std::string>& gameId) {
    logger()->fine("InvokeReelSpinAction called for gameId = " + gameId.value_or("null"));
    _noReelsStopped = 0;
    const std::int32_t reels = SlotConfigModel()->NumberOfReels;
    for (std::int32_t i = 0; i < reels; ++i) {
        spinReel("Reel" + std::to_string(i), gameId);
    }
}

void SlotCommonGameStateLogic::spinReel(const std::string& reelId, const std::optional<std::string>& gameId) {
    auto model = std::make_shared<actionModel::SlotCommonSpinReelModel>();
    model->ReelId = reelId;
    model->GameId = gameId;
    raise(SlotCommonActionsCreator::START_SPINNING_ACTION, model);
}

// Builds and sends the wager for the current bet, then resets payout, message and win meter for
// the new round. The bet carries a fresh id and the same total stake that checkMoney compared with
// the credit.
void SlotCommonGameStateLogic::invokePrimaryWagerAction() {
    // An empty response replaces the previous game's answer, so the id of the old game no longer
    // stands for the running one while the new answer is under way.
    PrimaryWagerResponse(std::make_shared<gameModel::PrimaryWagerResponseModel>());
    auto config = SlotConfigModel();
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId(client::util::GUID::create());
    bet->stake(totalStake(*config));
    if (config->BetType == BET_PER_PAYLINE) {
        const std::string position = paylinePosition(*config);
        logger()->fine("encoded Paylines: " + position);
        bet->betType(BET_PER_PAYLINE);
        bet->position(position);
    } else if (config->BetType == BET_PER_GAME) {
        bet->betType(BET_PER_GAME);
        bet->position("ALL");
    } else {
        logger()->severe("Unsupported bet type for slot game: " + config->BetType.value_or("null"));
        return;
    }
    auto wager = std::make_shared<betting::MakeBetModel>();
    wager->currencyBet(WAGER_CURRENCY);
    wager->addBet(bet);
    raise(CommonActionsCreator::PRIMARY_WAGER_ACTION,
          std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{wager, nullptr}));
    raise(SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION, std::make_shared<platform::Text>("0"));
    raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION, std::make_shared<platform::Text>("Good luck!"));
    setWinMeter(0);
}

// Joins the ids of the selected lines, taken from the front of the payline list. Three selected
// lines with the ids 1, 2 and 3 give "1|2|3". More selected lines than the list holds are cut to
// its length, and a missing list gives an empty text.
std::string SlotCommonGameStateLogic::paylinePosition(const models::SlotCommonConfigModel& config) {
    std::string position;
    // A negative count is raised to zero before the cast; as an unsigned number it would become
    // huge and select the whole list.
    const auto count = static_cast<std::size_t>(std::max(config.BetLinesSelected, 0));
    for (std::size_t i = 0; config.ListOfPaylines && i < count && i < config.ListOfPaylines->size(); ++i) {
        position += (i == 0 ? "" : "|") + (*config.ListOfPaylines)[i]->Id.value_or("");
    }
    return position;
}

// Reads the slot outcome out of an answer. Null stands for a missing parameter, a text that could
// not be read as a slot document, or a document without an outcome, and callers treat these as no
// decision by the server.
SlotCommonGameStateLogic::OutcomePtr SlotCommonGameStateLogic::readOutcome(
    const client::interfaces::general::model::GenericParamsModel& answer) const {
    bool present = false;
    const std::string text = parameterText(answer, SLOT_GAME_OUTCOME, present);
    if (!present) {
        return nullptr;
    }
    auto slot = _serializationUtil->readSlot(text);
    return slot ? slot->SlotGameOutcome : nullptr;
}

// Takes an accepted wager: stores the answer, sets the meters and stops the reels on the outcome.
// Outside escrow an answer is ignored, except during a restore, where no bet of this session came
// before it.
void SlotCommonGameStateLogic::takeWagerAnswer(const platform::ObjectPtr& model) {
    auto answer = std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(model);
    if (!answer) {
        return;
    }
    if (GameState() != CommonGameStateModel::PRIMARY_GAME_ESCROW && !ProcessingRestore()) {
        logger()->warning("Ignored wager answer for game " + answer->gameId() + " in state " + GameState());
        return;
    }
    if (ProcessingRestore()) {
        // In a restore the reels have not been started by startBaseGame, so they are set spinning
        // here before they are told where to stop.
        handlePrimaryWagerResponseOnRestore();
    }
    GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    PrimaryWagerResponse(answer);
    setWinMeter(0);
    setCreditMeter(answer->finalCredits());
    auto outcome = readOutcome(*answer);
    // Reset before the stops are raised, since the reels report back through countStoppedReel and
    // that count has to begin at zero.
    _noReelsStopped = 0;
    if (!outcome) {
        // Stopping on a missing outcome would present a game the server never decided.
        logger()->severe("Accepted wager answer without a readable SlotGameOutcome; handled as rejected");
        useSubstituteOutcome();
        // Lets awaitsIdle accept the idle action although this round may never come to await a
        // game end.
        _refusedStopAwaited = true;
        // Autoplay is switched off here; otherwise onIdle would place the next bet by itself after
        // an answer that could not be read.
        if (_autoplayActive) {
            _autoplayActive = false;
            raise(SlotCommonActionsCreator::DISABLE_AUTOPLAY);
        }
        invokeStopReelsAction(_baseGameId, true);
        return;
    }
    _slotOutcome = outcome;
    invokeStopReelsAction(_baseGameId);
}

// Repeats the visible start of a round without sending a wager: interface and autoplay are
// disabled, the base game becomes current, the reels spin and the meters and messages are reset.
void SlotCommonGameStateLogic::handlePrimaryWagerResponseOnRestore() {
    raise(CommonActionsCreator::DISABLE_INTERFACE_ACTION);
    raise(SlotCommonActionsCreator::DISABLE_AUTOPLAY);
    CurrentGameId(_baseGameId);
    invokeReelSpinAction(CurrentGameId());
    raise(SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION, std::make_shared<platform::Text>("0"));
    raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION, std::make_shared<platform::Text>("Good luck!"));
    setWinMeter(0);
    checkIfFirstSpin();
}

// Puts an outcome without win or free spins in place of the server's, so that the usual stop path
// has positions to work with and no result of an earlier game remains in SlotOutcome.
void SlotCommonGameStateLogic::useSubstituteOutcome() {
    auto outcome = std::make_shared<xmlmodels::SlotGameOutcome>();
    outcome->NumberOfFreeSpins = 0;
    outcome->TotalWin = 0;
    outcome->SlotGameId = _baseGameId.value_or("");
    outcome->ReelStopPositions = primaryWagerRejectedOutcome();
    _slotOutcome = outcome;
}

// A refused wager still has to bring the spinning reels to rest. The round therefore moves to
// started and stops on the substitute positions with the rejected flag set, while the credit meter
// takes the amount from the answer.
void SlotCommonGameStateLogic::takeRejectedWager(const platform::ObjectPtr& model) {
    auto answer = std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(model);
    if (!answer) {
        return;
    }
    if (GameState() != CommonGameStateModel::PRIMARY_GAME_ESCROW) {
        logger()->warning("Ignored refused wager answer for game " + answer->gameId() + " in state " +
                          GameState());
        return;
    }
    GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    PrimaryWagerResponse(answer);
    useSubstituteOutcome();
    _refusedStopAwaited = true;
    _noReelsStopped = 0;
    setWinMeter(0);
    setCreditMeter(answer->finalCredits());
    invokeStopReelsAction(_baseGameId, true);
}

void SlotCommonGameStateLogic::takeSecondaryWagerAnswer(const platform::ObjectPtr& model) {
    auto answer = std::dynamic_pointer_cast<gameModel::SecondaryWagerResponseModel>(model);
    if (!answer) {
        return;
    }
    // The gamble's answers come after the offer, one per gamble step, for the game of the wager.
    const bool gambling = GameState() == CommonGameStateModel::SECONDARY_GAME_CHOICE ||
                          GameState() == CommonGameStateModel::SECONDARY_GAME_STARTED;
    if (!awaitsAnswer("gamble", answer->gameId(), gambling)) {
        return;
    }
    GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    setWinMeter(answer->winAmount());
}

// Passes the running wager answer and the state to the shared check, so that gamble and additional
// game answers are judged by the same rule. The waiting argument is the caller's own view of
// whether such an answer is due.
bool SlotCommonGameStateLogic::awaitsAnswer(const std::string& answerName, const std::string& gameId,
                                            bool waiting) const {
    return games::common::mvc::logic::awaitsAnswer(*answerLogger(), answerName, gameId, waiting,
                                                   PrimaryWagerResponse().get(), GameState());
}

std::shared_ptr<logging::Logger> SlotCommonGameStateLogic::answerLogger() const {
    return logger();
}

// Names the game whose end is due, or nothing. The flag, the started state and a stored wager
// answer have to be present together.
std::optional<std::string> SlotCommonGameStateLogic::AwaitedGameEnd() const {
    const auto& running = PrimaryWagerResponse();
    if (!_gameEndAwaited || GameState() != CommonGameStateModel::PRIMARY_GAME_STARTED || !running) {
        return std::nullopt;
    }
    return running->gameId();
}

std::string SlotCommonGameStateLogic::primaryWagerRejectedOutcome() {
    logger()->fine("primaryWagerRejectedOutcome invoked");
    return REJECTED_STOP_POSITIONS;
}

// Turns the outcome's stop text into numbers by position: "12|0|7" stops Reel0 at 12, Reel1 at 0
// and Reel2 at 7.
void SlotCommonGameStateLogic::invokeStopReelsAction(const std::optional<std::string>& gameId,
                                                     bool rejected) {
    const auto pieces = splitText(_slotOutcome ? _slotOutcome->ReelStopPositions : "", '|');
    std::vector<std::int32_t> stops;
    for (const auto& piece : pieces) {
        stops.push_back(leadingWholeNumber(piece));
    }
    raiseReelStops(gameId, rejected, stops);
}

// Sends one stop per reel and remembers the symbols shown. Symbols are separated by commas and
// reels by bars, so two reels give a text like "A,B,C|D,E,F", kept under the game id.
void SlotCommonGameStateLogic::raiseReelStops(const std::optional<std::string>& gameId, bool rejected,
                                              const std::vector<std::int32_t>& stops) {
    auto config = SlotConfigModel();
    std::string window;
    for (std::int32_t i = 0; i < config->NumberOfReels; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The reel count of the configuration decides, not the length of the list: with five reels
        // and three stops the last two stop at 0, and surplus stops are not used.
        const std::int32_t stop = index < stops.size() ? stops[index] : 0;
        auto model = std::make_shared<actionModel::SlotCommonSpinReelModel>();
        model->Rejected = rejected;
        model->ReelId = "Reel" + std::to_string(i);
        model->Symbols =
            std::make_shared<std::vector<std::string>>(getSpinTapeStopSymbols(*model->ReelId, stop, gameId));
        // The middle row as an index, by integer division: 3 visible symbols give 1.
        model->StopPosition = config->VisibleSymbols / 2;
        window += (i == 0 ? "" : "|") + vectorToStrng(*model->Symbols);
        raise(SlotCommonActionsCreator::STOP_SPINNING, model);
    }
    _stopPosition[gameId.value_or("")] = window;
}

// Collects the symbol names at a stop position. The strip comes from the current game while the
// names come from the symbols of gameId, so both have to mean the same game when this is called. A
// missing or empty strip gives an empty list, and the reel is still told to stop.
std::vector<std::string>
SlotCommonGameStateLogic::getSpinTapeStopSymbols(const std::string& reelId, std::int32_t stopPosition,
                                                 const std::optional<std::string>& gameId) const {
    auto reelSet = ReelSetConfiguration();
    auto reel = reelSet ? reelById(reelId, *reelSet) : nullptr;
    if (!reel || !reel->ReelConfiguration || reel->ReelConfiguration->empty()) {
        logger()->severe("No strip for " + reelId + ", the reel stops without symbols");
        return {};
    }
    // Three names whatever the number of visible rows: the stop row and the two below it.
    auto names = stripWindow(*reel->ReelConfiguration, stopPosition, 3,
                             [&](std::int32_t id) { return getReelSymbolName(id, gameId); });
    logger()->fine("reelid = " + reelId + ", stopPos = " + std::to_string(stopPosition) +
                   ", symbols = " + vectorToStrng(names));
    return names;
}

std::string SlotCommonGameStateLogic::vectorToStrng(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

// The index is a position in the game's symbol list, not a comparison with the symbols' Id. An
// unknown game, an index outside the list or an empty entry gives an empty name.
std::string SlotCommonGameStateLogic::getReelSymbolName(std::int32_t index,
                                                        const std::optional<std::string>& gameId) const {
    auto it = _slotConfigModels.find(gameId.value_or(""));
    if (it == _slotConfigModels.end() || !it->second->ListOfSymbols || index < 0 ||
        index >= static_cast<std::int32_t>(it->second->ListOfSymbols->size())) {
        return {};
    }
    const auto& symbol = (*it->second->ListOfSymbols)[static_cast<std::size_t>(index)];
    return symbol ? symbol->Name.value_or("") : std::string();
}

// Counts finished reel presentations of the current game; reports for another game id or from a
// bonus game are not counted. With five reels the fifth report sets the awaited game end, provided
// the round is in the started state.
void SlotCommonGameStateLogic::countStoppedReel(const platform::ObjectPtr& model) {
    auto ended =
        std::dynamic_pointer_cast<games::common::mvc::models::CommonGamePresentationEndedModel>(model);
    if (!ended) {
        return;
    }
    logger()->fine("Game presentation ended invoked, GameId = '" + ended->GameId + "', data = '" +
                   ended->AdditionalInfo + "'");
    const auto config = SlotConfigModel();
    const auto type = config->GameType;
    if (CurrentGameId() == ended->GameId &&
        (type == types::SlotCommonGameType::BASE || type == types::SlotCommonGameType::FREE_SPIN)) {
        ++_noReelsStopped;
        // The last reel has stopped: the game has been played and ends at the server.
        if (_noReelsStopped == config->NumberOfReels &&
            GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED) {
            _gameEndAwaited = true;
        }
    }
}

void SlotCommonGameStateLogic::takeCredit(const platform::ObjectPtr& model) {
    auto meter = std::dynamic_pointer_cast<CommonMeterModel>(model);
    if (!meter || meter->Type != CommonMeterModel::CREDIT_METER) {
        return;
    }
    CurrentMoney(meter->Value);
    logger()->fine("Money set to " + numberText(meter->Value));
    // Credit changes during a round are only stored. Checking them there could announce a lack of
    // money in the middle of a game whose stake is already paid; onIdle checks again at its end.
    if (GameState() == CommonGameStateModel::GAME_IDLE) {
        checkMoney();
    }
}

// Tells whether an idle action fits the state. A started round accepts it only after its reels are
// done or its wager was refused, so an early or repeated idle cannot cut a running game short.
bool SlotCommonGameStateLogic::awaitsIdle() const {
    const auto& state = GameState();
    if (state == CommonGameStateModel::GAME_IDLE || state == CommonGameStateModel::SECONDARY_GAME_STARTED ||
        state == CommonGameStateModel::GAME_ENDED) {
        return true;
    }
    return state == CommonGameStateModel::PRIMARY_GAME_STARTED && (_gameEndAwaited || _refusedStopAwaited);
}

// Ends the round: the wait flags are cleared, the state returns to idle and the interface is
// enabled. With autoplay on, the next game is scheduled if the credit covers it; otherwise the
// player is invited to spin.
void SlotCommonGameStateLogic::onIdle() {
    if (!awaitsIdle()) {
        logger()->warning("Ignored idle in state " + GameState());
        return;
    }
    _gameEndAwaited = false;
    _refusedStopAwaited = false;
    // Has to be set before a new bet can come in, as startBaseGame refuses any state but idle.
    GameState(CommonGameStateModel::GAME_IDLE);
    raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    if (_autoplayActive) {
        if (checkMoney()) {
            autostartGame();
        }
    } else if (checkMoney()) {
        raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION,
              std::make_shared<platform::Text>("Press SPIN to start new game!"));
    }
}

void SlotCommonGameStateLogic::autostartGame() {
    logger()->fine("Autoplay delay " + std::to_string(_autoplayDelay) + " ms");
    // The interface enabled by onIdle is disabled again for the length of the delay, so the player
    // cannot change the bet just before the automatic start.
    raise(CommonActionsCreator::DISABLE_INTERFACE_ACTION);
    // One idle action starts one game: starting the delay drops one still pending.
    _autoplayDelayTimer.start(_autoplayDelay, [this] { autoplayDelayTimerCompleted(); });
}

// Starts the game through the ordinary bet action, so the money and state checks of startBaseGame
// apply after the delay as well.
void SlotCommonGameStateLogic::autoplayDelayTimerCompleted() {
    _autoplayDelayTimer.stop();
    raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
}

// Takes a free, bonus or pick game that the server adds to the running one. It is accepted only
// while the started game awaits its end, that is after its reels have stopped or a bonus has set
// the flag again.
void SlotCommonGameStateLogic::handleAdditionalGame(
    const std::shared_ptr<gameModel::PrimaryGameEndedResponseModel>& answer) {
    if (!answer ||
        !awaitsAnswer("additional game", answer->gameId(),
                      GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED && _gameEndAwaited)) {
        return;
    }
    // Cleared so that the same answer arriving twice is not played twice. The paths that follow
    // set it again, the reel games through countStoppedReel and the bonus games directly.
    _gameEndAwaited = false;
    if (answer->additionalGameId() == PICK_BONUS) {
        handleBonusGame(answer);
    } else {
        handleFreeGames(answer);
    }
}

void SlotCommonGameStateLogic::handleBonusGame(
    const std::shared_ptr<gameModel::PrimaryGameEndedResponseModel>& answer) {
    // The pick bonus ends the game at the server without reels.
    _gameEndAwaited = true;
    auto pick = std::make_shared<games::common::mvc::models::CommonPickBonusModel>();
    pick->GameId = answer->gameId();
    raise(CommonActionsCreator::PICK_BONUS_START_ACTION, pick);
}

// Plays one free spin or hands over to the bonus spin, depending on the type of the game named in
// the outcome. Such a game needs its own stored configuration; without one it is logged and not
// played.
void SlotCommonGameStateLogic::handleFreeGames(
    const std::shared_ptr<gameModel::PrimaryGameEndedResponseModel>& answer) {
    bool present = false;
    // Only the flag matters here: an answer without the parameter is left quietly, while one that
    // has it but cannot be read is logged below.
    parameterText(*answer, SLOT_GAME_OUTCOME, present);
    if (!present) {
        return;
    }
    auto outcome = readOutcome(*answer);
    if (!outcome) {
        logger()->severe("Additional game without a readable SlotGameOutcome, ignorring.");
        return;
    }
    _slotOutcome = outcome;
    auto it = _slotConfigModels.find(outcome->SlotGameId);
    if (it == _slotConfigModels.end()) {
        logger()->severe("No configuration for the additional game " + outcome->SlotGameId + ", ignorring.");
        return;
    }
    const auto& model = it->second;
    if (model->GameType == types::SlotCommonGameType::FREE_SPIN) {
        // True for the first spin of a series only, since the free game then stays current until
        // END_FREE_GAMES_ACTION restores the base game. Later spins skip the start action and go
        // straight to the next game.
        if (CurrentGameId() != outcome->SlotGameId) {
            CurrentGameId(outcome->SlotGameId);
            model->ConfigureSpinningAction = true;
            raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, model);
        }
        raise(SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION);
        raise(CommonActionsCreator::SHOW_GAME_INFO_ACTION, std::make_shared<platform::Text>("FREE GAMES"));
        // The outcome is already known, so start and stop follow each other directly without a
        // wager in between. Both use the free game's model, which is why the current game was
        // changed before.
        invokeReelSpinAction(CurrentGameId());
        invokeStopReelsAction(CurrentGameId());
    } else if (model->GameType == types::SlotCommonGameType::BONUS_SPIN) {
        handleBonusSpinGame();
    } else {
        logger()->severe("Error: only free spins nad bonus spin currently supported. ");
    }
}

// A bonus spin has no reels to count here, so the awaited end is set at once. The action carries
// the id of the running wager's game, or an empty text if there is none.
void SlotCommonGameStateLogic::handleBonusSpinGame() {
    _gameEndAwaited = true;
    const auto& wager = PrimaryWagerResponse();
    raise(SlotCommonActionsCreator::END_BONUS_GAME_ACTION,
          std::make_shared<platform::Text>(wager ? wager->gameId() : std::string()));
}

void SlotCommonGameStateLogic::linesTimerElapsed() {
    invokeHidePaylines();
}

// Replaces the model of the base game, or the one under the empty key while no base game is known.
// Unlike setSlotGameConfigurationAction it sets no starting bet and announces nothing; the model
// is used as it is passed in.
void SlotCommonGameStateLogic::overrideDefaultSlotConfiguration(const ConfigPtr& config) {
    if (!config) {
        logger()->warning("model is null. cannot continue");
        return;
    }
    _slotConfigModels[_baseGameId.value_or("")] = config;
}

} // namespace games::slot::common::logic::imp
