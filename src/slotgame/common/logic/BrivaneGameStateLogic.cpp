/*
 * Drives a slot round as a state machine: handleAction takes each action, checks it against the
 * game state and the flags for awaited answers, and raises the action that starts the next step. A
 * paid round goes from GAME_IDLE through PRIMARY_GAME_ESCROW, with the wager sent and the reels
 * started, to PRIMARY_GAME_STARTED, then past free games or a gamble to accountWin and back to
 * idle. Steps with a presentation go on when its matching "done" action arrives. At idle a chain
 * of info dialogs runs before autoplay, an armed one-shot start or the player begins the next
 * round. Once the first money is known, a round error ends in recoverFromRoundError, which puts
 * the shared state back to idle.
 */
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/util/GUID.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"
#include "platform/loop/TimerEvent.h"
#include "platform/number/NumberText.h"
#include "reels/utils/MathExt.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneBettingLogic.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/mobile/MobileActionHandler.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/ReelGameResultRef.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/models/SlotCommonStaticModel.h"

#include <cmath>
#include <utility>

namespace common::logic {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::common::mvc::models::CommonMeterModel;
using games::slot::common::actions::SlotCommonActionsCreator;
using games::slot::common::logic::imp::types::SlotCommonGameType;
using A = common::actions::BrivaneActionCreator;
namespace gameModel = client::interfaces::game::model;
namespace betting = client::interfaces::betting::model;
namespace slotModels = games::slot::common::logic::imp::models;
namespace imp = games::slot::common::logic::imp;

namespace {

// The two bet types that invokePrimaryWagerAction can place; a configuration with another type, or
// with none, makes it throw.
constexpr const char* BET_PER_GAME = "BET_PER_GAME";
constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";
constexpr const char* WAGER_CURRENCY = "EUR";
// The answer parameter that carries an outcome. Its absence has a meaning too: a wager answer
// without it is handled as rejected, and a gamble answer without it as refused.
constexpr const char* SLOT_GAME_OUTCOME = "SlotGameOutcome";
constexpr const char* ERROR_TITLE = "Error";
// The server's state of a round with a played gamble step whose end it awaits.
constexpr const char* SECONDARY_GAME_ACTIVE_STATE = "GameCycleStates.SecondaryGameActive";
// The status the bet-failed dialog names for a gamble request that the server refused.
constexpr const char* GAMBLE_REFUSED_STATUS = "ERROR";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneGameStateLogic");
}

// Writes under the slot layer's own logger name, so configuration and money messages show up in
// that layer's log category and not in this class's.
std::shared_ptr<logging::Logger> slotLayerLogger() {
    return logging::Logger::getLogger(games::slot::common::logic::imp::SlotCommonGameStateLogic::LOGGER_NAME);
}

// Gives null for a null model as well as for one of another type, so a single test of the result
// covers both cases.
template <typename T> std::shared_ptr<T> as(const platform::ObjectPtr& model) {
    return std::dynamic_pointer_cast<T>(model);
}

} // namespace

BrivaneGameStateLogic::BrivaneGameStateLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : SlotCommonGameStateLogic(logicFactory) {
    // Before the first money update the error ends the start-up, which the content reports.
    if (auto* guard = logicFactory ? logicFactory->errorGuard() : nullptr) {
        // The handler captures this, so the returned id is kept and the handler is taken out again
        // in destroy and in the destructor, before the object is gone.
        _errorHandler = guard->addHandler(
            [this](const std::string&, const online::mvc::client::interfaces::actions::ActionError& error) {
                if (_moneyInitialized) {
                    recoverFromRoundError(error.what());
                }
            });
    }
    _subscriptions.add(realityCheckDialogTimer.eventDispatcher(), platform::loop::TimerEvent::TIMER,
                       [this](const platform::events::EventPtr&) { onRealityCheckTimer(); });
    _gameStatistic.timerCounter.startTimer();
}

BrivaneGameStateLogic::~BrivaneGameStateLogic() {
    removeErrorHandler();
}

// May run twice, since both destroy and the destructor call it: the id is reset at the end, so the
// second call finds nothing to remove. Without a factory or guard only the id is forgotten.
void BrivaneGameStateLogic::removeErrorHandler() {
    auto* factory = getLogicFactory();
    auto* guard = factory ? factory->errorGuard() : nullptr;
    if (guard && _errorHandler) {
        guard->removeHandler(*_errorHandler);
    }
    _errorHandler.reset();
}

// Leaves by exception, so nothing after a call runs. That is why getStateString and
// primaryWagerRejectedOutcome can end with it and return no value.
void BrivaneGameStateLogic::fail(const std::string& text) {
    throw online::mvc::client::interfaces::actions::ActionError(text);
}

// Ids without a branch here go to the slot layer. Some branches only adjust a flag and then pass
// the action on as well; the others consume it, so the slot layer's handler does not see it from
// here.
void BrivaneGameStateLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    using C = CommonActionsCreator;
    if (actionId == A::START) {
        // The start button has two meanings. With the interface enabled it places a bet, and the
        // interface is disabled first, so that another press during the round arms the next round
        // instead of betting again.
        if (uiEnabled) {
            raise(C::DISABLE_INTERFACE_ACTION);
            raise(C::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        } else {
            // Asks for the opposite of the present state: an armed one-shot start is withdrawn,
            // otherwise it is to be armed. setOneShotStart still ignores the request while the
            // state is DISSALLOWED.
            raise(A::SET_ONE_SHOT_START,
                  std::make_shared<platform::Flag>(_oneShotAutoStartState != ACTIVATED));
        }
    } else if (actionId == A::AUTO_START) {
        const auto count = as<platform::Number>(model);
        // The first game of the series is started right below, which is why setAutoPlay counts one
        // game fewer as left.
        setAutoPlay(true, count ? static_cast<std::int32_t>(count->value()) : 0);
        raise(C::DISABLE_INTERFACE_ACTION);
        raise(C::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    } else if (actionId == A::SWITCH_OFF_AUTO_START) {
        switchOffAutoPlay();
    } else if (actionId == A::SET_ONE_SHOT_START) {
        if (auto on = as<platform::Flag>(model)) {
            setOneShotStart(on->value());
        }
    } else if (actionId == A::DISABLE_ONE_SHOT_START) {
        disableOneShotStart();
    } else if (actionId == A::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE) {
        handleShowGlobalFreeSpinResultDone();
    } else if (actionId == C::MAKE_BET_ACTION) {
        handleMakeBet();
    } else if (actionId == C::PRIMARY_WAGER_RESPONSE_ACTION) {
        handlePrimaryWagerResponse(as<gameModel::PrimaryWagerResponseModel>(model));
    } else if (actionId == C::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION) {
        handlePrimaryWagerResponseRejected(as<gameModel::PrimaryWagerResponseModel>(model));
    } else if (actionId == A::START_SPINNING_DONE_ACTION) {
        handleStartSpinningDone();
    } else if (actionId == A::SPINNING_DONE_ACTION) {
        handleSpinningDone();
    } else if (actionId == A::PRIMARY_GAME_RESPONSE_ACTION) {
        handlePrimaryGameResponse(as<gameModel::PrimaryGameEndedResponseModel>(model));
    } else if (actionId == C::ADDITIONAL_GAME_ACTION) {
        startAdditionalGame(as<gameModel::PrimaryGameEndedResponseModel>(model));
    } else if (actionId == A::START_FREE_GAMES_DONE_ACTION) {
        // The current game is the free-spin variation by now, set by startAdditionalGame. Only the
        // reels are started; no wager is raised for a free game.
        invokeReelSpinAction(CurrentGameId());
    } else if (actionId == A::END_FREE_GAMES_DONE_ACTION) {
        // Works on the answer that handlePrimaryGameResponse stored before the free games' closing
        // presentation began.
        endPrimaryGame();
    } else if (actionId == C::SECONDARY_GAME_CHOICE_ACTION) {
        // A new offer: nothing is asked of the server until the player (or autoplay) answers it.
        _gambleAnswerAwaited = false;
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
    } else if (actionId == C::SECONDARY_GAME_WAGER_ACTION) {
        // A gamble wager counts only while the offer is open and shown. Assigning the whole
        // condition also clears the wait when a wager comes at another moment.
        _gambleAnswerAwaited =
            GameState() == CommonGameStateModel::SECONDARY_GAME_CHOICE && _gambleState == STATE_GAMBLE_ON;
    } else if (actionId == C::SECONDARY_GAME_REJECTED_ACTION) {
        // The state is read before the slot layer gets the action, while the offer is still open;
        // the answer is later accepted only in GAME_ENDED.
        _gambleAnswerAwaited = GameState() == CommonGameStateModel::SECONDARY_GAME_CHOICE;
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
    } else if (actionId == C::SECONDARY_GAME_WAGER_RESPONSE_ACTION) {
        auto answer = as<gameModel::SecondaryWagerResponseModel>(model);
        if (answer &&
            awaitsGambleAnswer("gamble", answer->gameId(), CommonGameStateModel::SECONDARY_GAME_CHOICE)) {
            // A refused gamble leaves the state at SECONDARY_GAME_CHOICE, so the player can answer
            // the same offer again.
            if (gambleRefused(*answer)) {
                offerGambleAgain();
                return;
            }
            // The gamble's end is awaited next.
            GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
            handleSecondaryGameWagerResponse(answer);
        }
    } else if (actionId == A::SECONDARY_GAME_ENDED_RESPONSE) {
        auto answer = as<gameModel::SecondaryGameEndedResponseModel>(model);
        if (answer && awaitsGambleAnswer("gamble end", answer->gameId(),
                                         CommonGameStateModel::SECONDARY_GAME_STARTED)) {
            // Cleared before the answer is handled, so a second copy of it is no longer awaited
            // and is dropped.
            _gambleAnswerAwaited = false;
            handleSecondaryGameEndedWagerResponse(answer);
        }
    } else if (actionId == A::SECONDARY_GAME_REJECTED_RESPONSE) {
        auto answer = as<gameModel::SecondaryGameRejectedResponseModel>(model);
        if (answer &&
            awaitsGambleAnswer("gamble refusal", answer->gameId(), CommonGameStateModel::GAME_ENDED)) {
            // Has to be cleared before the call: takeSecondaryGameRejectedResponse sets the flag
            // again when it asks the server to end an open gamble step, and clearing it afterwards
            // would lose that answer.
            _gambleAnswerAwaited = false;
            takeSecondaryGameRejectedResponse(answer);
        }
    } else if (actionId == A::END_GAMBLE_DONE_ACTION) {
        // The tail of the round starts here and waits for a "done" action after each step: win
        // presentation, state update, game-over animation, then idle.
        accountWin();
    } else if (actionId == A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION) {
        startGameBetStateUpdate();
    } else if (actionId == A::END_STATE_UPDATE) {
        startGameOverAnimation();
    } else if (actionId == A::ANIMATE_GAME_OVER_DONE) {
        onGameOverAnimationCompleted();
    } else if (actionId == C::GAME_IDLE_ACTION) {
        setIdleState();
    } else if (actionId == A::PROHIBIT_BACKGROUND_WIN) {
        prohibitBackgroundWin();
    } else if (actionId == A::TOGGLE_WINPLAN_ACTION) {
        toggleWinplan();
    } else if (actionId == C::SET_METER_ACTION) {
        // Only the credit meter says something about the account's money; a meter of another type
        // is consumed here without effect.
        if (auto meter = as<CommonMeterModel>(model);
            meter && meter->Type == CommonMeterModel::CREDIT_METER) {
            handleMoneySet(meter->Value);
        }
    } else if (actionId == C::ENABLE_INTERFACE_ACTION) {
        uiEnabled = true;
        // Lifts only the ban on the one-shot start. A start that is already armed stays armed.
        enableOneShotStart();
    } else if (actionId == C::DISABLE_INTERFACE_ACTION) {
        uiEnabled = false;
    } else if (actionId == C::RESTORE_STARTED_ACTION) {
        // Each restore may set the bet once, either from the configuration's stored exchanges or
        // from the stored wager answer.
        _restoredStakeTaken = false;
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
    } else if (actionId == C::RESTORE_FINISHED_ACTION) {
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
        // A restore that played no round gives the game to the player as the first money does.
        if (std::exchange(_idleChainAwaitsRestore, false)) {
            nextInfoDialog();
        }
    } else if (actionId == C::ANIMATE_METER_ACTION) {
        fail(ANIMATE_METER_NOT_SUPPORTED);
    } else if (actionId == C::SET_AUTOPLAY_ACTION) {
        fail(SET_AUTOPLAY_NOT_SUPPORTED);
    } else {
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
    }
}

platform::ObjectPtr BrivaneGameStateLogic::readProperty(const std::string& name) const {
    if (name == A::REEL_GAME_RESULT_PROPERTY_ID) {
        // There is no result until initSlotBaseGame has made one, so a reader has to expect null
        // before the base game is configured.
        return _reelGameResult ? std::make_shared<models::ReelGameResultRef>(_reelGameResult) : nullptr;
    }
    if (name == "CurrentGameBetState") {
        return CurrentGameBetState();
    }
    if (name == "CurrentBetIndex") {
        return std::make_shared<platform::Number>(CurrentBetIndex());
    }
    if (name == "WinplanOn") {
        return std::make_shared<platform::Flag>(_winplanOn);
    }
    if (name == "stateBackgroundWin") {
        return std::make_shared<platform::Number>(_stateBackgroundWin);
    }
    return SlotCommonGameStateLogic::readProperty(name);
}

void BrivaneGameStateLogic::destroy() {
    // The order matters: first the error handler and the subscriptions go, so nothing calls in
    // during the teardown, then _alive, which turns the callbacks of open dialogs into no-ops, and
    // only then the dialogs and models. The slot layer is torn down last.
    removeErrorHandler();
    _subscriptions.clear();
    _alive.reset();
    dorazoDuvereDialogs.reset();
    _gameStates.clear();
    _primaryGameEndedResponseModel.reset();
    SlotCommonGameStateLogic::destroy();
}

platform::ObjectPtr BrivaneGameStateLogic::CurrentGameBetState() const {
    const auto index = static_cast<std::size_t>(CurrentBetIndex());
    // Null for an index outside the list and for a bet without a state. A bet index of -1 becomes
    // a huge unsigned number in the cast, but the test for >= 0 comes first and rejects it.
    return CurrentBetIndex() >= 0 && index < _gameStates.size() ? _gameStates[index] : nullptr;
}

// Answers 0 as long as no base game is configured, so callers need no check of their own.
std::int32_t BrivaneGameStateLogic::CurrentBetIndex() const {
    auto base = BaseSlotConfigModel();
    return base ? base->BetIndex : 0;
}

std::string BrivaneGameStateLogic::getStateString(std::int32_t betIdx,
                                                  const slotModels::SlotCommonConfigModel& model,
                                                  const std::string& prefix) {
    // The key is the prefix with the bet index appended: prefix "State" and index 2 look for
    // "State2". The first parameter with that name wins, and a missing one is an error rather than
    // an empty text.
    const std::string key = prefix + std::to_string(betIdx);
    if (model.CustomParametersList && model.CustomParametersList->CustomParameters) {
        for (const auto& parameter : *model.CustomParametersList->CustomParameters) {
            if (parameter && parameter->Name == key) {
                return parameter->Value;
            }
        }
    }
    fail(GAME_STATE_NOT_FOUND + key);
}

// Configuration.

void BrivaneGameStateLogic::setGameConfigurationAction(const platform::ObjectPtr& model) {
    // Only the information is replaced here. The mode changes later, when checkGlobalFreeSpinMode
    // compares it with globalFreeSpinMode on the idle chain.
    globalFreeSpinInfo = models::FreeGameInfo::createFromGenericParamsModel(
        as<client::interfaces::general::model::GenericParamsModel>(model).get(), GLOBAL_FREE_SPINS);
    // The restore notice follows this configuration: the bet shown beneath it is already the one
    // the unfinished round was played at.
    auto config = as<client::interfaces::general::model::SetGameConfigurationModel>(model);
    // The stake is taken only during a restore, only once, and only when the base game is known,
    // since its bets are what the stake is matched against.
    if (config && ProcessingRestore() && !_restoredStakeTaken && BaseSlotConfigModel()) {
        if (const auto stake = RestoredStake::ofStoredExchanges(*config)) {
            setRestoredStake(*stake);
        }
    }
}

void BrivaneGameStateLogic::setRestoredStake(const RestoredStake& stake) {
    // Set before the attempt, so a stake that matches no bet is not tried a second time when the
    // stored wager answer arrives.
    _restoredStakeTaken = true;
    auto base = BaseSlotConfigModel();
    // The stored stake is an amount of money, while the bets are matched in points, hence the
    // conversion. The number of lines may be unset, as it is when the stake comes from the wager
    // answer.
    if (base && _bets.setStake(*base, denomination(), pointsOf(stake.money), stake.lines)) {
        announceBet();
        return;
    }
    logger()->warning("The unfinished round's stake of " + platform::number::toString(stake.money) +
                      " is no bet of the game, which keeps its bet");
}

void BrivaneGameStateLogic::setSlotGameConfigurationAction(const ConfigPtr& dataModel) {
    const std::string id = dataModel->GameId.value_or("");
    // A variation such as the free spins takes shared parts from the base game, so the base has to
    // be configured first. One that comes too early is stored, but without those parts.
    if (dataModel->GameType != SlotCommonGameType::BASE) {
        _slotConfigModels[id] = dataModel;
        auto base = BaseSlotConfigModel();
        if (!base) {
            logger()->severe("Game variation " + id + " came before the base game, left as it is");
            return;
        }
        takeSharedPartsOfBase(*dataModel, *base);
        return;
    }
    // The model is stored and its id made the base id before anything else, because the steps
    // below, such as announceBet, look the base configuration up again through
    // BaseSlotConfigModel.
    _slotConfigModels[id] = dataModel;
    slotLayerLogger()->fine("setting base gameId to: " + id);
    _baseGameId = id;
    CurrentGameId(_baseGameId);
    setGameConfigurationBetType(dataModel);
    const std::size_t bets = dataModel->PossibleBets ? dataModel->PossibleBets->size() : 0;
    auto gui = guiServices();
    // Has to come before the loop below, which reads the validity of each bet from betValid.
    _bets.configure(bets, gui ? gui->getGlobalParameters().get() : nullptr);
    // One entry per possible bet, valid or not, so a bet index is also the index of its state.
    // With four bets of which the second is invalid, entry 1 stays null and entries 2 and 3 keep
    // their places.
    _gameStates.assign(bets, nullptr);
    for (std::size_t i = 0; i < bets; ++i) {
        if (_bets.betValid()[i]) {
            _gameStates[i] = createGameState(static_cast<std::int32_t>(i), dataModel);
        }
    }
    // Needed before initSlotBaseGame, which builds the reel result on this static model and hands
    // both out.
    _slotStaticModel = createSlotStaticModel(dataModel);
    initSlotBaseGame(dataModel);
    // The default bet is announced after INIT_SLOT_GAME, so the game is set up before it is told
    // its first bet.
    _bets.setDefaultBet(*dataModel);
    announceBet();
}

// The common end of the bet changes in this class. It sends the bet and then the game state kept
// for that bet index, so the two stay in step; before the base game is configured it sends
// nothing.
void BrivaneGameStateLogic::announceBet() {
    auto base = BaseSlotConfigModel();
    if (!base) {
        return;
    }
    raise(A::SET_BET_ACTION, _bets.announcement(*base, denomination()));
    setGameBetState();
}

void BrivaneGameStateLogic::betUpAction() {
    if (auto base = BaseSlotConfigModel()) {
        _bets.betUp(*base);
        announceBet();
    }
}

void BrivaneGameStateLogic::betDownAction() {
    if (auto base = BaseSlotConfigModel()) {
        _bets.betDown(*base);
        announceBet();
    }
}

void BrivaneGameStateLogic::invokeLinesUpAction() {
    BetSelection::linesUp(*SlotConfigModel());
    announceBet();
}

void BrivaneGameStateLogic::invokeLinesDownAction() {
    BetSelection::linesDown(*SlotConfigModel());
    announceBet();
}

// Makes no state, so with this implementation the entries of _gameStates stay null and
// SET_GAME_STATE_ACTION carries null.
platform::ObjectPtr BrivaneGameStateLogic::createGameState(std::int32_t, const ConfigPtr&) {
    return nullptr;
}

void BrivaneGameStateLogic::setGameBetState() {
    raise(A::SET_GAME_STATE_ACTION, CurrentGameBetState());
}

std::shared_ptr<slot::model::ISlotStaticModel>
BrivaneGameStateLogic::createSlotStaticModel(const ConfigPtr& dataModel) {
    return std::make_shared<models::SlotCommonStaticModel>(*dataModel);
}

void BrivaneGameStateLogic::initSlotBaseGame(const ConfigPtr&) {
    _reelGameResult = std::make_shared<slot::model::ReelGameResult>(_slotStaticModel);
    auto& positions = _reelGameResult->pos();
    for (std::size_t reel = 0; reel < positions.size(); ++reel) {
        // Strips may differ in length, so each reel draws its random start position from the
        // length of its own strip.
        const auto length = _reelGameResult->getReelStrip(static_cast<std::int32_t>(reel)).size();
        positions[reel] = utils::MathExt::randomInt(static_cast<std::int32_t>(length));
    }
    auto init = std::make_shared<models::InitSlotGameModel>();
    init->slotStaticModel = _slotStaticModel;
    init->reelGameResult = _reelGameResult;
    raise(A::INIT_SLOT_GAME, init);
}

void BrivaneGameStateLogic::setGameConfigurationBetType(const ConfigPtr& dataModel) {
    // Fixes the type to one bet for the whole game, which invokePrimaryWagerAction sends as a
    // single bet at position "ALL".
    dataModel->BetType = BET_PER_GAME;
}

// The start of a round.

void BrivaneGameStateLogic::closeWinplan() {
    // Raises the hide action only if the win plan is open, so callers can ask for it at every
    // round start.
    if (_winplanOn) {
        _winplanOn = false;
        raise(A::HIDE_WINPLAN_ACTION);
    }
}

void BrivaneGameStateLogic::toggleWinplan() {
    _winplanOn = !_winplanOn;
    raise(_winplanOn ? A::SHOW_WINPLAN_ACTION : A::HIDE_WINPLAN_ACTION);
}

void BrivaneGameStateLogic::handleMakeBet() {
    // The win plan closes even if no wager follows, for instance when the request comes in the
    // middle of a round and is dropped by the state test below.
    closeWinplan();
    if (GameState() != CommonGameStateModel::GAME_IDLE) {
        return;
    }
    // The account's round is still open at the server until the restored one ends: a new wager
    // would only be refused.
    if (ProcessingRestore()) {
        logger()->warning("No wager while the unfinished game is restored");
        return;
    }
    // Set before the wager goes out, because both wager answer handlers ignore an answer that does
    // not find this state, apart from a restored one.
    GameState(CommonGameStateModel::PRIMARY_GAME_ESCROW);
    // Cleared before the reels start, since handleStartSpinningDone sets it again when they are up
    // to speed before the server has answered.
    stopReelsAfterEscrow = false;
    // The wager and the spin start together, and neither waits for the other. Whichever finishes
    // last stops the reels: the answer if stopReelsAfterEscrow is set, otherwise
    // handleStartSpinningDone.
    invokePrimaryWagerAction();
    invokeReelSpinAction(CurrentGameId());
}

void BrivaneGameStateLogic::clearLastRound() {
    _gambleState = STATE_GAMBLE_OFF;
    _gambleAnswerAwaited = false;
    // This lifts STATE_BACKGROUND_WIN_PROHIBITED too, so a ban set by free games ends with its
    // round.
    _stateBackgroundWin = STATE_BACKGROUND_WIN_OFF;
    // The outcome of the last round must never be stopped on or presented again.
    SlotOutcome(nullptr);
}

void BrivaneGameStateLogic::invokePrimaryWagerAction() {
    clearLastRound();
    // An empty answer replaces the last round's, so nothing read while the wager is under way
    // belongs to the earlier round.
    PrimaryWagerResponse(std::make_shared<gameModel::PrimaryWagerResponseModel>());
    auto config = SlotConfigModel();
    auto bet = std::make_shared<betting::BetModel>();
    // Each wager gets a new id, so two bets with the same stake can still be told apart.
    bet->betId(client::util::GUID::create());
    bet->stake(stakeInMoney());
    if (config->BetType == BET_PER_GAME) {
        bet->position("ALL");
    } else if (config->BetType == BET_PER_PAYLINE) {
        bet->position(paylinePosition(*config));
    } else {
        fail(UNSUPPORTED_BET_TYPE);
    }
    // The optional certainly holds a value here: an unset type equals neither constant above and
    // has already thrown.
    bet->betType(*config->BetType);
    auto wager = std::make_shared<betting::MakeBetModel>();
    wager->currencyBet(WAGER_CURRENCY);
    wager->addBet(bet);
    auto parameters = std::make_shared<client::interfaces::general::model::GenericParamsModel>();
    parameters->AddNamedParameter(
        "MobileAppUser", std::make_shared<platform::Text>(params::MobileParameter::OS_Name_OS_Version));
    parameters->AddNamedParameter("PlayRealMode",
                                  std::make_shared<platform::Flag>(params::MobileParameter::REALPLAY));
    parameters->AddNamedParameter(
        "MobileAppVersion", std::make_shared<platform::Text>(params::MobileParameter::APP_VERSION_NUMBER));
    // The list carries the wager, the app's parameters and the portal free spin flag in this
    // order.
    raise(CommonActionsCreator::PRIMARY_WAGER_ACTION,
          std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{
              wager, parameters, std::make_shared<platform::Flag>(globalFreeSpinMode)}));
    setWinMeter(0);
}

void BrivaneGameStateLogic::invokeReelSpinAction(const std::optional<std::string>& gameId) {
    // Paid rounds and free games both start their reels through this method, so the count begins
    // at zero for each spin.
    _noReelsStopped = 0;
    auto spin = std::make_shared<games::slot::common::actions::model::SlotCommonSpinReelModel>();
    spin->GameId = gameId;
    raise(SlotCommonActionsCreator::START_SPINNING_ACTION, spin);
}

// The wager answers and the stop hand-shake.

BrivaneGameStateLogic::OutcomePtr
BrivaneGameStateLogic::outcomeOf(const client::interfaces::general::model::GenericParamsModel& answer) const {
    // Null means either that the answer has no such parameter or that its content gives no slot
    // outcome. Callers treat both alike, as a round that cannot be played out.
    auto parameter = answer.GetNamedParameter(SLOT_GAME_OUTCOME);
    if (!parameter) {
        return nullptr;
    }
    // The value is used directly if it is a text; any other kind of entry is first turned into
    // text by entryText.
    auto text = as<platform::Text>(parameter->value());
    auto slot = _serializationUtil->readSlot(
        text ? text->value()
             : client::interfaces::general::model::GenericParamsModel::entryText(parameter->value()));
    return slot ? slot->SlotGameOutcome : nullptr;
}

std::shared_ptr<logging::Logger> BrivaneGameStateLogic::answerLogger() const {
    return logger();
}

bool BrivaneGameStateLogic::awaitsGambleAnswer(const std::string& answerName, const std::string& gameId,
                                               const std::string& state) const {
    // An answer is expected only while one is awaited and the state is the one its request left
    // behind. This keeps late and repeated answers from moving the round on twice.
    return awaitsAnswer(answerName, gameId, _gambleAnswerAwaited && GameState() == state);
}

void BrivaneGameStateLogic::handlePrimaryWagerResponse(const PrimaryWagerResponsePtr& answer) {
    if (!answer) {
        return;
    }
    // The wager of an unfinished round was made in an earlier session: its stored answer comes
    // while the game stands at idle, and the round is played out from it.
    if (ProcessingRestore()) {
        prepareRestoredRound(answer);
    } else if (GameState() != CommonGameStateModel::PRIMARY_GAME_ESCROW) {
        logger()->warning("Ignored wager answer for game " + answer->gameId() + " in state " + GameState());
        return;
    }
    // Leaving the escrow state at once means that a repeated answer to the same wager fails the
    // test above and is ignored.
    GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    PrimaryWagerResponse(answer);
    setCreditMeter(answer->finalCredits());
    // Has to come before the test of globalFreeSpinsOn below, which must see the number left after
    // this game.
    updateGlobalFreeSpinInfo(*answer);
    if (globalFreeSpinMode) {
        _globalFreeSpinStatistics->gameCounter.increment();
        // With the last portal free spin under way, an armed start is withdrawn: the next idle
        // shows the summary of the free spins first.
        if (!globalFreeSpinsOn()) {
            disableOneShotStart();
        }
    } else if (games::common::mvc::logic::amountNamed(answer->totalStake())) {
        // Stakes are summed in points, and only for rounds outside the portal free spins, which
        // keep statistics of their own. showTakeWinDialog later subtracts this sum from the wins.
        _gameStatistic.betWin.bet += pointsOf(answer->totalStake());
    }
    _gameStatistic.gameCounter.increment();
    // Counts accepted rounds down to 0, where the take-win offer may be shown again. Showing it
    // sets the count back to TAKE_WIN_PAUSE.
    if (offerTakeWinCountdown > 0) {
        --offerTakeWinCountdown;
    }
    auto outcome = outcomeOf(*answer);
    auto gui = guiServices();
    auto parameters = gui ? gui->getGlobalParameters() : nullptr;
    realityCheckDialogTimer.start(FreePlay(), parameters && parameters->suppressRealityCheck);
    // The server has accepted this wager, so the credit, the statistics and the free spin
    // information above are taken even though the round cannot be shown.
    if (!outcome) {
        logger()->severe("Accepted wager answer without a readable SlotGameOutcome, handled as rejected");
        rejectRound(answer, "ERROR");
        return;
    }
    SlotOutcome(outcome);
    // True when the reels were up to speed before this answer came and are waiting for it.
    // Otherwise handleStartSpinningDone stops them with the outcome stored above.
    if (stopReelsAfterEscrow) {
        invokeStopReelsAction(CurrentGameId(), false);
    }
}

void BrivaneGameStateLogic::prepareRestoredRound(const PrimaryWagerResponsePtr& answer) {
    // Whatever was set up before the stored answer came is dropped first, so the restored round
    // starts from the same clean flags as a new wager.
    switchOffAutoPlay();
    closeWinplan();
    clearLastRound();
    _gameEndAwaited = false;
    _primaryGameEndedResponseModel.reset();
    // The idle of the restored round goes on with the idle chain.
    _idleChainAwaitsRestore = false;
    // An answer that names no stake leaves the game at its bet.
    if (!_restoredStakeTaken && games::common::mvc::logic::amountNamed(answer->totalStake())) {
        setRestoredStake(RestoredStake{answer->totalStake(), std::nullopt});
    }
    // The reels are started here and stop once they run, as after a wager of this session.
    stopReelsAfterEscrow = false;
    handlePrimaryWagerResponseOnRestore();
    // From here the round looks as one that the player started: spin during it arms the next.
    raise(A::RESTORED_ROUND_STARTED);
    // switchOffAutoPlay above has set the one-shot start to DISSALLOWED, so it has to be allowed
    // again before a press can arm the next round.
    enableOneShotStart();
}

void BrivaneGameStateLogic::handlePrimaryWagerResponseRejected(const PrimaryWagerResponsePtr& answer) {
    if (!answer) {
        return;
    }
    if (GameState() != CommonGameStateModel::PRIMARY_GAME_ESCROW) {
        logger()->warning("Ignored refused wager answer for game " + answer->gameId() + " in state " +
                          GameState());
        return;
    }
    // A refused round enters the started state as well, so that handleStartSpinningDone stops the
    // reels instead of waiting for an answer. The missing outcome then marks the stop as rejected.
    GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    PrimaryWagerResponse(answer);
    const std::string status = betStatusOf(*answer);
    // A negative amount is not taken as a credit: with -1 in the answer the meter keeps its value,
    // while 0 is shown as an empty account.
    if (answer->finalCredits() >= 0) {
        setCreditMeter(answer->finalCredits());
    }
    updateGlobalFreeSpinInfo(*answer);
    rejectRound(answer, status);
}

void BrivaneGameStateLogic::rejectRound(const PrimaryWagerResponsePtr&, const std::string& status) {
    switchOffAutoPlay();
    // The null outcome steers the rest of the round: the reels stop as rejected, and
    // handleSpinningDone goes straight to the game-over animation without ending a game at the
    // server.
    SlotOutcome(nullptr);
    // If the reels are not up to speed yet, they are left alone here, and handleStartSpinningDone
    // stops them later.
    if (stopReelsAfterEscrow) {
        invokeStopReelsAction(_baseGameId, true);
    }
    doBetFailedDialog(status);
}

std::string BrivaneGameStateLogic::betStatusOf(const gameModel::PrimaryWagerResponseModel& answer) const {
    return BrivaneBettingLogic::CheckBetInfo(answer);
}

void BrivaneGameStateLogic::doBetFailedDialog(const std::string& status) {
    logger()->info("Wager refused: " + status);
    if (!dorazoDuvereDialogs) {
        return;
    }
    // The round goes on beneath the dialog. Closed at idle, it runs the info chain that
    // setIdleState may have held back; closed earlier, it does nothing and leaves the decision to
    // setIdleState.
    dorazoDuvereDialogs->doBetFailedDialog(status, whileAlive([this](bool) {
                                               if (GameState() == CommonGameStateModel::GAME_IDLE) {
                                                   nextInfoDialog();
                                               }
                                           }));
}

void BrivaneGameStateLogic::handleStartSpinningDone() {
    if (GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED) {
        // The answer is already here, so the reels can stop at once. No stored outcome means the
        // wager was refused or its answer could not be read.
        invokeStopReelsAction(CurrentGameId(), SlotOutcome() == nullptr);
    } else {
        stopReelsAfterEscrow = true;
    }
}

void BrivaneGameStateLogic::invokeStopReelsAction(const std::optional<std::string>& gameId, bool rejected) {
    if (!_reelGameResult) {
        logger()->severe("Reels stopped before the base game was configured, ignored.");
        return;
    }
    auto config = SlotConfigModel();
    auto& positions = _reelGameResult->pos();
    // A rejected round takes no new positions, so the reels stop where the result object last had
    // them.
    if (!rejected && SlotOutcome()) {
        // One stop per reel, separated by bars: "3|17|5" puts three reels on 3, 17 and 5. The loop
        // ends at the smallest of reel count, pieces and positions, so a short list leaves the
        // remaining reels at their old stops. A negative reel count becomes 0 before the unsigned
        // cast.
        const auto pieces = imp::splitText(SlotOutcome()->ReelStopPositions, '|');
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(config->NumberOfReels, 0)) &&
                                i < pieces.size() && i < positions.size();
             ++i) {
            positions[i] = imp::leadingWholeNumber(pieces[i]);
        }
    }
    raiseReelStops(gameId, rejected, positions);
    auto stop = std::make_shared<models::StopSpinningModel>();
    stop->reelGameResult = _reelGameResult;
    stop->gameRejected = rejected;
    raise(A::STOP_SPINNING, stop);
}

void BrivaneGameStateLogic::handleSpinningDone() {
    // Without an outcome there is no game to end at the server, so the round skips accounting and
    // goes straight to its closing animation.
    if (!SlotOutcome()) {
        startGameOverAnimation();
        return;
    }
    // The game has been played: its presentation ends it at the server.
    _gameEndAwaited = true;
    // Names the last reel, counted from 0: with five reels the text is "Reel4".
    raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
          std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
              CurrentGameId().value_or(""), "Reel" + std::to_string(SlotConfigModel()->NumberOfReels - 1)));
}

// The game end, free games and the gamble.

void BrivaneGameStateLogic::handlePrimaryGameResponse(const PrimaryGameEndedResponsePtr& answer) {
    if (!answer ||
        !awaitsAnswer("game-end", answer->gameId(),
                      _gameEndAwaited && GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED)) {
        return;
    }
    // One request allows one answer. Each further free game sets the flag again when its reels
    // have stopped.
    _gameEndAwaited = false;
    // Kept because the end may come later: after free games, endPrimaryGame runs only when their
    // closing presentation is done.
    _primaryGameEndedResponseModel = answer;
    // Finished within free games plays their closing first, finished in the base game ends the
    // round directly, and an unfinished game goes on with another one.
    if (answer->finished() && SlotConfigModel()->GameType == SlotCommonGameType::FREE_SPIN) {
        raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    } else if (answer->finished()) {
        endPrimaryGame();
    } else {
        raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
    }
}

void BrivaneGameStateLogic::endPrimaryGame() {
    // Taken out of the member, so one stored answer ends one game; a repeated call finds none and
    // only logs a warning.
    auto answer = std::move(_primaryGameEndedResponseModel);
    _primaryGameEndedResponseModel.reset();
    if (!answer) {
        logger()->warning("No game-end answer to end the primary game with, ignored.");
        return;
    }
    // The server has closed the round, so its credit is final and is accounted now. An open
    // secondary game becomes a gamble offer instead, and its win is accounted after the gamble or
    // its refusal.
    if (answer->gameState() == games::common::mvc::logic::CommonOutcomeLogic::GAME_IDLE_STATE) {
        takeFinalCredits(answer->finalCredits());
        accountWin();
    } else if (answer->secondaryGame()) {
        auto choice = std::make_shared<gameModel::SecondaryGameChoiceModel>();
        choice->gameId(answer->gameId());
        choice->secondaryGameInfos(answer->secondaryGameInfos());
        raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, choice);
    } else {
        fail(PRIMARY_GAME_DEAD_END);
    }
}

void BrivaneGameStateLogic::startAdditionalGame(const PrimaryGameEndedResponsePtr& answer) {
    auto outcome = answer ? outcomeOf(*answer) : nullptr;
    if (!outcome) {
        logger()->severe("Additional game without a readable SlotGameOutcome, not played.");
        recoverFromRoundError(ONLY_FREE_SPINS);
        return;
    }
    // Stored before the variation is looked up, because the reels of the free game stop at this
    // outcome's positions.
    SlotOutcome(outcome);
    auto it = _slotConfigModels.find(outcome->SlotGameId);
    if (it == _slotConfigModels.end() || it->second->GameType != SlotCommonGameType::FREE_SPIN) {
        // The unfinished game stays with the server, which replays it at the next session.
        logger()->severe(ONLY_FREE_SPINS);
        recoverFromRoundError(ONLY_FREE_SPINS);
        return;
    }
    // True on the change into the free-spin variation. Later games of the same series find the id
    // already set and skip this, while START_FREE_GAMES_ACTION goes out for each of them.
    if (CurrentGameId() != outcome->SlotGameId) {
        CurrentGameId(outcome->SlotGameId);
        if (prohibitBackgroundWinOnFreeSpin) {
            raise(A::PROHIBIT_BACKGROUND_WIN);
        }
    }
    raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, it->second);
}

void BrivaneGameStateLogic::prohibitBackgroundWin() {
    // Only the off state can be prohibited; a presentation that is already running goes on.
    // startBackgroundWin in turn starts only from off, so the ban keeps it silent.
    if (_stateBackgroundWin == STATE_BACKGROUND_WIN_OFF) {
        _stateBackgroundWin = STATE_BACKGROUND_WIN_PROHIBITED;
    }
}

void BrivaneGameStateLogic::handleSecondaryGameChioce(const platform::ObjectPtr& model) {
    auto choice = as<gameModel::SecondaryGameChoiceModel>(model);
    if (!choice) {
        return;
    }
    // An offer that the gamble could not show could not be collected either: it is declined at the
    // server before the replay starts, as under autoplay, and the round is accounted.
    if (_autoplayActive || !models::GambleOfferModel::create(*choice)) {
        // A state of its own rather than off, because stopSecondaryGame must then account the win
        // directly: no gamble was shown that would have to be closed first.
        _gambleState = STATE_GAMBLE_REJECTED_BY_AUTOPLAY;
        raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
              std::make_shared<platform::Text>(choice->gameId()));
        return;
    }
    _gambleState = STATE_GAMBLE_ON;
    // Kept so that the same offer can be shown again after a refusal, and so that an open gamble
    // step can be ended at the server.
    _gambleChoice = choice;
    startBackgroundWin();
    raise(A::START_GAMBLE_ACTION, choice);
}

bool BrivaneGameStateLogic::gambleRefused(const gameModel::SecondaryWagerResponseModel& answer) {
    // A played step carries its result, whatever ids and flags a server adds to it or leaves out.
    return !answer.GetNamedParameter(SLOT_GAME_OUTCOME);
}

void BrivaneGameStateLogic::offerGambleAgain() {
    logger()->warning("The server refused the gamble; the offer stands");
    doBetFailedDialog(GAMBLE_REFUSED_STATUS);
    // The game state has stayed at the choice, so restarting the presentation with the kept offer
    // is enough; the server is not asked again.
    if (_gambleChoice) {
        raise(A::START_GAMBLE_ACTION, _gambleChoice);
    }
}

void BrivaneGameStateLogic::takeSecondaryGameRejectedResponse(
    const std::shared_ptr<gameModel::SecondaryGameRejectedResponseModel>& answer) {
    const std::string& state = answer->gameState();
    // In these two states the server has taken the collect as asked, so the credit is booked and
    // the gamble closed without a notice to the player.
    if (state == games::common::mvc::logic::CommonOutcomeLogic::GAME_IDLE_STATE ||
        state == BrivaneBettingLogic::GAMBLE_CHOICE_STATE) {
        handleSecondaryGameRejectedWagerResponse(answer);
        return;
    }
    // An answer that names no game was taken for the running one.
    const bool shown = _gambleState == STATE_GAMBLE_ON && _gambleChoice &&
                       (answer->gameId().empty() || _gambleChoice->gameId() == answer->gameId());
    // No offer is built when the gamble was declined without being shown. The answer then takes
    // the last path below, whatever state it names.
    auto offer = shown ? models::GambleOfferModel::create(*_gambleChoice) : nullptr;
    if (state == SECONDARY_GAME_ACTIVE_STATE && offer) {
        // The server's round is past the offer, with a played gamble step open: the collect is that
        // step's end.
        logger()->warning("Collect answered in " + state + "; the gamble is ended at the server");
        // The answer to this request comes as a gamble end, which handleAction lets through only
        // in this state and with the awaited flag set, so both are prepared before the request is
        // raised.
        GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
        _gambleAnswerAwaited = true;
        raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
              offer->createGamePresentationEndedModel());
        return;
    }
    // Nothing more is awaited from the server: the round ends at the credit it names.
    logger()->warning("Collect answered in " + state + "; the round ends at the credit of the answer");
    doBetFailedDialog(GAMBLE_REFUSED_STATUS);
    handleSecondaryGameRejectedWagerResponse(answer);
}

void BrivaneGameStateLogic::startBackgroundWin() {
    // Starts only from off: a running presentation is not started twice and a prohibited one not
    // at all.
    if (_stateBackgroundWin == STATE_BACKGROUND_WIN_OFF) {
        _stateBackgroundWin = STATE_BACKGROUND_WIN_ON;
        raise(A::START_BACKGROUND_WIN_PRESENTATION_ACTION);
    }
}

void BrivaneGameStateLogic::stopBackgroundWin() {
    // Only a running presentation is stopped, so a ban stays in force for the rest of the round.
    if (_stateBackgroundWin == STATE_BACKGROUND_WIN_ON) {
        _stateBackgroundWin = STATE_BACKGROUND_WIN_OFF;
        raise(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    }
}

void BrivaneGameStateLogic::handleSecondaryGameWagerResponse(
    const std::shared_ptr<gameModel::SecondaryWagerResponseModel>& answer) {
    if (_gambleState != STATE_GAMBLE_ON) {
        fail(GAMBLE_ANSWER_WITHOUT_GAMBLE);
    }
    raise(A::SHOW_GAMBLE_RESULT_ACTION, answer);
}

void BrivaneGameStateLogic::handleSecondaryGameEndedWagerResponse(
    const std::shared_ptr<gameModel::SecondaryGameEndedResponseModel>& answer) {
    if (answer) {
        // The credit has to be stored before the gamble is stopped, since stopSecondaryGame can
        // account the win at once.
        takeFinalCredits(answer->finalCredits());
    }
    stopSecondaryGame();
}

void BrivaneGameStateLogic::handleSecondaryGameRejectedWagerResponse(
    const std::shared_ptr<gameModel::SecondaryGameRejectedResponseModel>& answer) {
    if (answer) {
        takeFinalCredits(answer->finalCredits());
    }
    handleSecondaryGameRejectedParams(answer);
}

void BrivaneGameStateLogic::handleSecondaryGameRejectedParams(
    const std::shared_ptr<gameModel::SecondaryGameRejectedResponseModel>&) {
    stopSecondaryGame();
}

void BrivaneGameStateLogic::stopSecondaryGame() {
    // A shown gamble is closed first, and accountWin follows on END_GAMBLE_DONE_ACTION. A gamble
    // declined without being shown has nothing to close and is accounted immediately.
    if (_gambleState == STATE_GAMBLE_ON) {
        stopBackgroundWin();
        raise(A::END_GAMBLE_ACTION);
    } else if (_gambleState == STATE_GAMBLE_REJECTED_BY_AUTOPLAY) {
        accountWin();
    } else {
        fail(GAMBLE_END_WITHOUT_GAMBLE);
    }
}

// Accounting and the way back to idle.

void BrivaneGameStateLogic::takeFinalCredits(double finalCredits) {
    // An answer that names no amount leaves the last reported money standing, and accountWin then
    // works with that.
    if (games::common::mvc::logic::amountNamed(finalCredits)) {
        _reportedMoney = finalCredits;
    }
}

void BrivaneGameStateLogic::accountWin() {
    // The win is the difference between the reported money and the money held so far: 103 reported
    // against 98 is 5 currency units, or 5 points at one unit a point. It must be taken before the
    // next line makes both equal.
    const double win = pointsOf(_reportedMoney - CurrentMoney());
    CurrentMoney(_reportedMoney);
    if (win != 0) {
        _gameStatistic.winGameCounter.increment();
        _gameStatistic.betWin.win += win;
        if (globalFreeSpinMode) {
            _globalFreeSpinStatistics->win += win;
        }
    }
    // Raised without a win as well, because the round only goes on when this presentation is done.
    raise(A::ACCOUNT_WIN_ACTION, std::make_shared<platform::Number>(_reportedMoney));
}

void BrivaneGameStateLogic::startGameBetStateUpdate() {
    raise(A::START_STATE_UPDATE);
}

void BrivaneGameStateLogic::startGameOverAnimation() {
    raise(A::ANIMATE_GAME_OVER);
}

void BrivaneGameStateLogic::onGameOverAnimationCompleted() {
    raise(CommonActionsCreator::GAME_IDLE_ACTION);
}

void BrivaneGameStateLogic::setIdleState() {
    GameState(CommonGameStateModel::GAME_IDLE);
    // A round has to be back in the base game by now. Idling in a free-spin variation would let
    // the next wager use that variation's configuration.
    if (CurrentGameId() != _baseGameId) {
        fail(IDLE_IN_FREE_GAME);
    }
    auto gui = guiServices();
    // After a round without an outcome, a message may still be open. Then the chain is not started
    // here, and the callback of the bet-failed dialog continues it once the player closes it.
    if (SlotOutcome() || !gui || gui->getLastMessageLevel() == -1) {
        nextInfoDialog();
    }
}

// The parameter says where the chain goes on, so an answered dialog is not asked again: a yes to
// the reality check continues with TAKE_WIN. An opened dialog stops autoplay and ends this call,
// and its callback calls again; with none left to show, the next round or the player gets the
// turn.
void BrivaneGameStateLogic::nextInfoDialog(InfoDialog from) {
    if (checkForPendingInfoDialog(from)) {
        switchOffAutoPlay();
        return;
    }
    continueAutoStart();
}

bool BrivaneGameStateLogic::checkForPendingInfoDialog(InfoDialog from) {
    // These comparisons rely on the order of the enumerators: a dialog is considered only if the
    // starting point is not past it. Returning true means that something is shown which will take
    // the chain further.
    if (from <= InfoDialog::GLOBAL_FREE_SPIN_MODE && checkGlobalFreeSpinMode()) {
        return true;
    }
    if (from <= InfoDialog::REALITY_CHECK && realityCheckPending && showRealityCheckDialog()) {
        // Cleared only once the dialog is really up; if it could not be shown, the check stays due
        // for the next idle.
        realityCheckPending = false;
        return true;
    }
    // The two offers below invite the player to real play, so they are left out unless the game
    // runs as free play.
    if (!FreePlay()) {
        return false;
    }
    if (from <= InfoDialog::TAKE_WIN && showTakeWinDialog()) {
        offerTakeWinCountdown = TAKE_WIN_PAUSE;
        return true;
    }
    return from <= InfoDialog::REAL_PLAY && showRealPlayDialog();
}

// Starts the next round for an armed one-shot start or for autoplay with games left, provided that
// the money allows it. In every other case autoplay ends and the interface goes back to the
// player.
void BrivaneGameStateLogic::continueAutoStart() {
    const bool wanted =
        _oneShotAutoStartState == ACTIVATED || (_autoplayActive && _autoplayState->gamesLeft > 0);
    if (wanted && checkMoney()) {
        // An endless series is not counted down, and a one-shot start without autoplay has no
        // count to change.
        if (_autoplayActive && _autoplayState->gamesLeft != ENDLESS) {
            --_autoplayState->gamesLeft;
            raise(A::ON_AUTOPLAY_CHANGED, _autoplayState);
        }
        // Used up before the bet is placed, so one press starts one round.
        raise(A::SET_ONE_SHOT_START, std::make_shared<platform::Flag>(false));
        raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        return;
    }
    switchOffAutoPlay();
    raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
}

void BrivaneGameStateLogic::handleShowGlobalFreeSpinResultDone() {
    // The free spin mode has been dealt with by the summary that was just shown, so the chain goes
    // on behind it.
    nextInfoDialog(InfoDialog::REALITY_CHECK);
}

// Autoplay and the one-shot start.

void BrivaneGameStateLogic::switchOffAutoPlay() {
    setAutoPlay(false);
}

void BrivaneGameStateLogic::setAutoPlay(bool on, std::int32_t count) {
    // Done even if autoplay does not change, so switching autoplay off also withdraws an armed
    // one-shot start. Who wants to keep it available has to call enableOneShotStart afterwards.
    disableOneShotStart();
    // No change means no notice, and a second start during a running series does not alter its
    // counts.
    if (on == _autoplayActive) {
        return;
    }
    _autoplayActive = on;
    _autoplayState->active = on;
    _autoplayState->gamesTotal = on ? count : 0;
    // The first game is started by the AUTO_START action itself. A series of 10 therefore begins
    // with 9 left, continueAutoStart takes one off before each further round, and at 0 the
    // interface is enabled again.
    _autoplayState->gamesLeft = !on ? 0 : count == ENDLESS ? ENDLESS : count - 1;
    raise(A::ON_AUTOPLAY_CHANGED, _autoplayState);
}

void BrivaneGameStateLogic::setOneShotStart(bool on) {
    // Switches only between ALLOWED and ACTIVATED. While the start is DISSALLOWED the request is
    // dropped, and enableOneShotStart has to lift the ban first.
    if (_oneShotAutoStartState != DISSALLOWED && on != (_oneShotAutoStartState == ACTIVATED)) {
        setOneShotState(on ? ACTIVATED : ALLOWED);
    }
}

void BrivaneGameStateLogic::disableOneShotStart() {
    setOneShotState(DISSALLOWED);
}

void BrivaneGameStateLogic::enableOneShotStart() {
    if (_oneShotAutoStartState == DISSALLOWED) {
        setOneShotState(ALLOWED);
    }
}

void BrivaneGameStateLogic::setOneShotState(std::int32_t state) {
    if (state == _oneShotAutoStartState) {
        // Listeners hear of real changes only, so callers may set the same state repeatedly.
        return;
    }
    _oneShotAutoStartState = state;
    raise(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(state));
}

// The idle chain's dialogs.

dialogs::DorazoDuvereDialogs::Callback
BrivaneGameStateLogic::whileAlive(std::function<void(bool yes)> onAnswer) {
    // A dialog can outlive this object. The callback holds only a weak reference to _alive, which
    // destroy resets, and so returns before it touches the captured this.
    return [alive = std::weak_ptr<int>(_alive),
            onAnswer = std::move(onAnswer)](const client::interfaces::gui::FormCallbackArgument& answer) {
        if (alive.expired()) {
            return;
        }
        const auto* closed = std::get_if<std::shared_ptr<client::interfaces::gui::WinFormEvent>>(&answer);
        // Only a form event with the YES button counts as yes. Another button, an empty event or
        // another kind of answer counts as no.
        onAnswer(closed && *closed &&
                 (*closed)->PressedButtonName() == client::interfaces::enums::WinFormButtonIds::YES);
    };
}

bool BrivaneGameStateLogic::globalFreeSpinsOn() const {
    return globalFreeSpinInfo && globalFreeSpinInfo->numLeft > 0;
}

bool BrivaneGameStateLogic::checkGlobalFreeSpinMode() {
    const bool on = globalFreeSpinsOn();
    // Acts only on the change between the mode in effect and the spins left, so the start dialog
    // and the summary each appear once per series.
    if (on == globalFreeSpinMode) {
        return false;
    }
    // Switched before anything is shown, so the chain finds no change when it comes by here again.
    globalFreeSpinMode = on;
    if (!on) {
        // The panel shows the summary and answers when it is done.
        raise(A::SHOW_GLOBAL_FREE_SPIN_RESULT, _globalFreeSpinStatistics);
        return true;
    }
    // The last series' figures are kept until a new one starts, because the summary at the end of
    // a series is made from them.
    _globalFreeSpinStatistics->gameCounter.reset();
    _globalFreeSpinStatistics->win = 0;
    if (auto base = BaseSlotConfigModel()) {
        // Portal free spins are played at the first bet with all paylines, whatever the player had
        // selected, and the bet is announced so that the display follows.
        BetSelection::setBetIndex(*base, 0);
        base->BetLinesSelected = base->MaxNumberOfPaylines;
        announceBet();
    }
    raise(A::SET_GLOBAL_FREE_SPIN_INFO, globalFreeSpinInfo);
    // If no dialog can be shown, the result is false and the chain goes straight on to its next
    // check.
    return dorazoDuvereDialogs && dorazoDuvereDialogs->doFreeSpinDialog(whileAlive(
                                      [this](bool) { nextInfoDialog(InfoDialog::REALITY_CHECK); }));
}

bool BrivaneGameStateLogic::showRealityCheckDialog() {
    // No reality check interrupts portal free spins. The false result leaves it pending, so it
    // comes at an idle after them.
    if (globalFreeSpinMode || !dorazoDuvereDialogs) {
        return false;
    }
    return dorazoDuvereDialogs->doRealityCheckDialog(
        _gameStatistic, denomination(), whileAlive([this](bool yes) {
            if (yes) {
                nextInfoDialog(InfoDialog::TAKE_WIN);
            } else {
                // A no leaves the game for the last screen, and the dialog chain is not continued.
                mobile::MobileActionHandler::getInstance().doAction(LAST_SCREEN);
            }
        }));
}

bool BrivaneGameStateLogic::showTakeWinDialog() {
    auto gui = guiServices();
    auto parameters = gui ? gui->getGlobalParameters() : nullptr;
    if (!parameters || !dorazoDuvereDialogs || offerTakeWinCountdown != 0) {
        return false;
    }
    // Unset or not above 0 switches the offer off.
    const double takeAmount = std::trunc(parameters->offerTakeWinAmount);
    // What the player is ahead by in this session, in points: 120 won and 70 staked make 50, which
    // reaches an offer amount of 50.9 because the fraction is cut off above.
    const double netWin = _gameStatistic.betWin.win - _gameStatistic.betWin.bet;
    // The negated comparison also declines the offer for a value that is not a number, since any
    // comparison with that is false.
    if (!(takeAmount > 0) || netWin < takeAmount) {
        return false;
    }
    return dorazoDuvereDialogs->doTakeWinForRealPlayDialog(netWin, takeAmount, denomination(),
                                                           whileAlive([this](bool yes) {
                                                               if (yes) {
                                                                   leaveForRealPlay();
                                                               } else {
                                                                   nextInfoDialog(InfoDialog::REAL_PLAY);
                                                               }
                                                           }));
}

bool BrivaneGameStateLogic::showRealPlayDialog() {
    auto gui = guiServices();
    auto parameters = gui ? gui->getGlobalParameters() : nullptr;
    if (!parameters || !dorazoDuvereDialogs || parameters->offerRealPlayAfter <= 0) {
        return false;
    }
    const double wonGames = _gameStatistic.winGameCounter.value();
    if (wonGames < parameters->offerRealPlayAfter) {
        return false;
    }
    const bool shown = dorazoDuvereDialogs->doRealPlayDialog(wonGames, whileAlive([this](bool yes) {
                                                                 if (yes) {
                                                                     leaveForRealPlay();
                                                                 } else {
                                                                     // Goes past the last dialog, so the chain ends here
                                                                     // and continueAutoStart takes over.
                                                                     nextInfoDialog(InfoDialog::NONE);
                                                                 }
                                                             }));
    if (shown) {
        // Moves the threshold on only after the offer was shown. With a threshold of 10 won games
        // and a step of 20, the next offer comes at 30.
        parameters->offerRealPlayAfter += parameters->offerRealPlay;
    }
    return shown;
}

void BrivaneGameStateLogic::leaveForRealPlay() {
    // Autoplay is off by now, so this hands the interface back for when the player returns.
    continueAutoStart();
    mobile::MobileActionHandler::getInstance().doAction(LAST_SCREEN);
}

void BrivaneGameStateLogic::onRealityCheckTimer() {
    // At idle the dialog comes at once, and the interface has to be locked here because no round
    // has done so. During a round, or if it cannot be shown, the check waits for the next idle
    // chain.
    if (GameState() == CommonGameStateModel::GAME_IDLE && showRealityCheckDialog()) {
        raise(CommonActionsCreator::DISABLE_INTERFACE_ACTION);
        disableOneShotStart();
    } else {
        realityCheckPending = true;
    }
}

void BrivaneGameStateLogic::handleMoneySet(double value) {
    if (const auto log = slotLayerLogger(); log->isFineEnabled()) {
        log->fine("Money set to " + platform::number::toString(value));
    }
    // Taken in any state, also in the middle of a round, since accountWin and the money check work
    // with the latest reported amount.
    _reportedMoney = value;
    if (GameState() == CommonGameStateModel::GAME_IDLE && !_moneyInitialized) {
        // Set before the chain below runs, so an error in it already leads to the round recovery
        // instead of counting as a failed start-up. It also keeps this block from running again.
        _moneyInitialized = true;
        auto* factory = getLogicFactory();
        // The dialogs exist only from the first money on, which is why the methods that show one
        // test the pointer first.
        dorazoDuvereDialogs = std::make_unique<dialogs::DorazoDuvereDialogs>(
            factory ? factory->StageInstance() : nullptr, guiServices(),
            BrivaneDenominationLogic::denomination);
        // The unfinished round is played before any of the player's: under the restore notice
        // the interface stays where a round keeps it.
        if (ProcessingRestore()) {
            _idleChainAwaitsRestore = true;
        } else {
            nextInfoDialog();
        }
    }
}

void BrivaneGameStateLogic::updateGlobalFreeSpinInfo(
    const client::interfaces::general::model::GenericParamsModel& answer) {
    auto info = models::FreeGameInfo::createFromGenericParamsModel(&answer, GLOBAL_FREE_SPINS);
    // Outside the mode nothing is displayed that would need an update; the new information is
    // merely stored below and acted on at the next idle.
    if (globalFreeSpinMode) {
        if (info) {
            raise(A::SET_GLOBAL_FREE_SPIN_INFO, info);
        } else if (globalFreeSpinInfo) {
            // Without the parameter the portal free spins are over.
            auto over = globalFreeSpinInfo->clone();
            // Changes a copy, because the object itself was handed out with an earlier action and
            // its holders should not see it change.
            over->numLeft = 0;
            raise(A::SET_GLOBAL_FREE_SPIN_INFO, over);
        }
    }
    // Replaced last, since the closing notice above is built from the previous information. Null
    // here makes globalFreeSpinsOn false, which ends the mode at the next idle.
    globalFreeSpinInfo = info;
}

void BrivaneGameStateLogic::recoverFromRoundError(const std::string& text) {
    logger()->severe("Round ended by an error: " + text);
    // A restored round ends here too: what the server stored of it must answer no later request.
    if (const auto game = Service<client::interfaces::game::IGameServices>()) {
        game->endRestoredRound();
    }
    switchOffAutoPlay();
    showErrorPopup(text);
    stopBackgroundWin();
    _gambleState = STATE_GAMBLE_OFF;
    _gambleAnswerAwaited = false;
    _primaryGameEndedResponseModel.reset();
    _gameEndAwaited = false;
    // The game returns to the base game and idle directly, without GAME_IDLE_ACTION, so no info
    // dialog opens over the error message. The interface is enabled last, because a start pressed
    // in any other state would be dropped by handleMakeBet.
    CurrentGameId(_baseGameId);
    GameState(CommonGameStateModel::GAME_IDLE);
    raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
}

void BrivaneGameStateLogic::showErrorPopup(const std::string& text) {
    auto gui = guiServices();
    if (!gui) {
        return;
    }
    // The callback is empty, so closing the message triggers nothing; the recovery does not wait
    // for it.
    gui->showMessage(std::make_shared<client::interfaces::gui::ConfigFormModel>(
        ERROR_TITLE, text, nullptr, 4, -1, nullptr, client::interfaces::gui::FormCallback{}, std::nullopt,
        std::nullopt, false, client::interfaces::gui::MessageLevelsEnum::ERROR));
}

// The refused slot-layer operations.

void BrivaneGameStateLogic::invokeSetBetPerLineAction() {
    fail(BET_PER_LINE_REFUSED);
}

void BrivaneGameStateLogic::invokeSetBetLinesAction() {
    fail(BET_LINES_REFUSED);
}

void BrivaneGameStateLogic::invokeShowPaylinesAction() {
    fail(SHOW_PAYLINES_REFUSED);
}

std::string BrivaneGameStateLogic::primaryWagerRejectedOutcome() {
    fail(REJECTED_OUTCOME_REFUSED);
}

// Bets and money.

const models::Denomination& BrivaneGameStateLogic::denomination() {
    // The server always names the denomination before the base game; one currency unit a point
    // is its meaning when it names none.
    static const models::Denomination unnamed(1);
    // Read anew at each call, so a denomination set later applies from the next conversion on.
    const auto& current = BrivaneDenominationLogic::denomination;
    return current ? *current : unnamed;
}

double BrivaneGameStateLogic::pointsOf(double money) const {
    return denomination().moneyToPoints(money);
}

double BrivaneGameStateLogic::stakeInPoints() const {
    // Both stake methods use the running variation's configuration, so in free games they speak of
    // that variation and not of the base game.
    return BetSelection::stakeInPoints(*SlotConfigModel(), denomination());
}

double BrivaneGameStateLogic::stakeInMoney() const {
    return BetSelection::stakeInMoney(*SlotConfigModel(), denomination());
}

bool BrivaneGameStateLogic::checkMoney() {
    // Works from the last reported money. A false result makes continueAutoStart end autoplay and
    // hand the interface back instead of sending a wager.
    return BetSelection::checkMoney(*SlotConfigModel(), denomination(), _reportedMoney, globalFreeSpinMode);
}

std::shared_ptr<client::interfaces::gui::IGuiServices> BrivaneGameStateLogic::guiServices() const {
    return BrivaneGuiServicesLogic::GuiService();
}

} // namespace common::logic
