/*
 * Closes a slot round in two steps: when the last reel has stopped, and when the server answers
 * the game end. The first step takes the parsed outcome and the wager answer from the injected
 * data and hands the wager to the inherited handling, for which isAnyWin judges the stored
 * outcome. The second first asks the state logic whether the answer is awaited, then either passes
 * on an additional game or settles free games, payout and meters before going to idle or the
 * gamble offer. The free-games flag is static because it must survive from one action's instance
 * to the next.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonOutcomeLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonProgressiveModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace games::slot::common::logic::imp {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::logic::CommonLogicCreator;
using games::common::mvc::models::CommonGameStateModel;
using slot::common::actions::SlotCommonActionsCreator;
namespace gameModel = client::interfaces::game::model;

bool SlotCommonOutcomeLogic::_inFg = false;

namespace {

// Initialized only for the effect of the call, which has _inFg go back to its start value at each
// game start. Nothing reads the constant itself.
[[maybe_unused]] const bool startValuesKept =
    online::mvc::client::interfaces::ClassSlots::keepStartValues(SlotCommonOutcomeLogic::_inFg);

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.games.slot.common.logic.imp.SlotCommonOutcomeLogic");
}

} // namespace

// Takes over what the slot layer treats differently and leaves the rest to the common logic. An
// awaited game-end answer also goes there; only an unawaited one stops here.
void SlotCommonOutcomeLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    logger()->fine("handleAction invoked. Properties: actionId=" + actionId +
                   ", model=" + games::common::mvc::view::elementText(model));
    if (actionId == CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION) {
        onReelPresentationEnded(model, injectedData);
    } else if (actionId == SlotCommonActionsCreator::END_BONUS_GAME_ACTION) {
        // A model that is not text still ends the bonus game, but without a game id.
        auto gameId = std::dynamic_pointer_cast<platform::Text>(model);
        sendPrimaryGameEnded(std::make_shared<gameModel::PrimaryGameEndedModel>(
            gameId ? std::optional<std::string>(gameId->value()) : std::nullopt));
    } else if (actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        _inFg = true;
    } else if (actionId == CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION &&
               !awaited(std::dynamic_pointer_cast<PrimaryGameEndedResponseEvent>(model))) {
        // An ignored answer still has to call end(), just as primaryGameEndedResponseReceived does
        // after a handled one.
        end();
    } else {
        CommonOutcomeLogic::handleAction(actionId, model, injectedData);
    }
}

void SlotCommonOutcomeLogic::onReelPresentationEnded(
    const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    auto stateText = injectedValue<platform::Text>(
        injectedData, CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID);
    // A missing state becomes "null", which matches neither state below and so lands in the severe
    // log entry.
    const std::string state = stateText ? stateText->value() : std::string("null");
    if (state == CommonGameStateModel::PRIMARY_GAME_STARTED) {
        auto stopped = injectedValue<platform::Number>(injectedData, "NumberOfStoppedReels");
        auto config = injectedValue<models::SlotCommonConfigModel>(injectedData, "SlotConfigModel");
        // The count covers the reels stopped before this one. With five reels the events carrying
        // 0 to 3 return below and the one carrying 4 goes on. A missing count becomes -1, which no
        // configuration with at least one reel matches.
        const double count = stopped ? stopped->value() : -1;
        logger()->finest("GamePresentationEndedAction invoked, previously stopped reels count=" +
                         platform::number::toString(count));
        if (!config || count != config->NumberOfReels - 1) {
            return;
        }
        // Must be stored before handleGamePresentationEndedAction is called, since isAnyWin reads
        // it. It may be null, which counts as no win.
        _outcome = injectedValue<xmlmodels::SlotGameOutcome>(injectedData, "SlotOutcome");
        auto wager = injectedValue<gameModel::PrimaryWagerResponseModel>(
            injectedData, CommonLogicCreator::GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID);
        if (!wager) {
            logger()->severe("Last reel stopped without a wager answer of the round");
            return;
        }
        handleGamePresentationEndedAction(wager);
    } else if (state == CommonGameStateModel::SECONDARY_GAME_STARTED) {
        // In the gamble no reels are counted: the event itself names the game and brings the
        // additional info. A model of another type is dropped silently.
        auto ended =
            std::dynamic_pointer_cast<games::common::mvc::models::CommonGamePresentationEndedModel>(model);
        if (ended) {
            sendSecondaryGameEnded(ended->GameId, ended->AdditionalInfo);
        }
    } else {
        logger()->severe("GamePresentationEndedAction invoked in invalid state: " + state + "! Ignorring.");
    }
}

bool SlotCommonOutcomeLogic::awaited(const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) const {
    const auto& answer = event ? event->primaryGameEndedResponseModel() : nullptr;
    if (!answer) {
        // The common handling reports an answer without its model.
        return true;
    }
    // Asked from the state logic at this moment, since a game-end answer's own model cannot tell
    // whether the round still waits for it. No text means that no game end is awaited, so the
    // answer is refused.
    auto awaitedGame = std::dynamic_pointer_cast<platform::Text>(games::common::mvc::logic::gameStateProperty(
        getLogicFactory(), SlotCommonLogicCreator::SLOT_STATE_LOGIC_AWAITED_GAME_END_PROPERTY_ID));
    if (awaitedGame && awaitedGame->value() == answer->gameId()) {
        return true;
    }
    logger()->warning("Ignored game-end answer for game " + answer->gameId() + " (awaited " +
                      (awaitedGame ? "game " + awaitedGame->value() : std::string("none")) + ")");
    return false;
}

// Needs a stored outcome; isAnyWin tests for one before calling this or isAnyWinCombo.
bool SlotCommonOutcomeLogic::anyFreeGamesWon() const {
    return _outcome->NumberOfFreeSpins != 0;
}

bool SlotCommonOutcomeLogic::isAnyWinCombo() const {
    const auto& o = *_outcome;
    // Each list is optional, and an absent one counts as having no combos. One combo in one list
    // is enough.
    return (o.BasicScatterWonComboList && o.BasicScatterWonComboList->NumOfBasicScatterWonCombos > 0) ||
           (o.PaylineWonComboList && o.PaylineWonComboList->NumOfPaylineWonCombos > 0) ||
           (o.PaylineClassWonComboList && o.PaylineClassWonComboList->NumOfPaylineWonCombos > 0);
}

// Judges the stored outcome and not the wager passed in. Money is not required: a total win of 0
// with 10 free spins is still a win, as is a winning combo that pays nothing.
bool SlotCommonOutcomeLogic::isAnyWin(const PrimaryWagerResponsePtr&) const {
    if (!_outcome) {
        return false;
    }
    const bool win = _outcome->TotalWin > 0 || anyFreeGamesWon() || isAnyWinCombo();
    if (win) {
        logger()->fine("Totoal Win = " + platform::number::toString(_outcome->TotalWin) +
                       ", fg won = " + std::to_string(_outcome->NumberOfFreeSpins) + ", returning true!");
    }
    return win;
}

// The event and its model must be present, as both are used without a test.
void SlotCommonOutcomeLogic::primaryGameEndedResponseReceived(
    const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) {
    logger()->fine("PrimaryGameEndedResponseReceived invoked");
    const auto& answer = event->primaryGameEndedResponseModel();
    // An unfinished game goes on with an additional game, so the meters stay untouched and _inFg
    // keeps its value until a finishing answer comes.
    if (!answer->finished()) {
        handleAdditionalGame(answer);
        end();
        return;
    }
    logger()->fine("PrimaryGameEndes finished detected");
    sendFreeGamesEnded(answer->totalWin());
    if (games::common::mvc::logic::amountNamed(answer->totalWin())) {
        raise(SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION,
              std::make_shared<platform::Text>(platform::number::toString(answer->totalWin())));
    }
    // With a gamble still to be offered the meters are set at once; otherwise they run up to the
    // new amounts by animation.
    if (answer->secondaryGame()) {
        setWinMeter(answer->totalWin());
        setCreditMeter(answer->finalCredits());
    } else {
        animateWinMeter(answer->totalWin());
        animateCreditMeter(answer->finalCredits());
    }
    // Idle takes precedence: an answer that reports idle raises no gamble choice even if it also
    // names a secondary game. With neither, only end() follows.
    if (answer->gameState() == GAME_IDLE_STATE) {
        logger()->fine("New game state is game idle, game has ended.");
        raise(CommonActionsCreator::GAME_IDLE_ACTION);
    } else if (answer->secondaryGame()) {
        logger()->fine("Secondary games are pending.");
        auto choice = std::make_shared<gameModel::SecondaryGameChoiceModel>();
        choice->gameId(answer->gameId());
        choice->secondaryGameInfos(answer->secondaryGameInfos());
        raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, choice);
    }
    end();
}

void SlotCommonOutcomeLogic::handleAdditionalGame(
    const std::shared_ptr<gameModel::PrimaryGameEndedResponseModel>& answer) {
    raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
    updateProgressiveAmounts(answer->GetNamedParameter("ProgressiveStatus"));
}

// Raises the end of free games only if they were running and then clears the flag, so a second
// call raises nothing. The total win is not used here, but an override receives it.
void SlotCommonOutcomeLogic::sendFreeGamesEnded(double) {
    if (_inFg) {
        raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    }
    _inFg = false;
}

// Splits the status into records at "|" and fields at ";". For example, "a;1;250.5|a;2;900" raises
// two meter updates: level "1" with 250.5, then level "2" with 900. The first field is not used. A
// null parameter changes nothing.
void SlotCommonOutcomeLogic::updateProgressiveAmounts(
    const std::shared_ptr<client::interfaces::util::model::NamedParameter>& parameter) {
    if (!parameter) {
        return;
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    const std::string value =
        text ? text->value()
             : client::interfaces::general::model::GenericParamsModel::entryText(parameter->value());
    logger()->fine("updateProgressiveAmounts invoked. NamedParameter: symbolList=" + value);
    for (const auto& record : splitText(value, '|')) {
        const auto fields = splitText(record, ';');
        // Fields 1 and 2 are read below, so a shorter record is skipped; the records after it are
        // still handled.
        if (fields.size() < 3) {
            logger()->warning("progressive status record without level and amount: " + record);
            continue;
        }
        auto progressive = std::make_shared<games::common::mvc::models::CommonProgressiveModel>();
        progressive->LevelID = fields[1];
        progressive->Amount = platform::number::toNumber(fields[2]);
        logger()->fine("sending PROGRESSIVE_METER_UPDATE_ACTION, levelID=" + progressive->LevelID +
                       ", amount=" + platform::number::toString(progressive->Amount));
        raise(CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION, progressive);
    }
}

void SlotCommonOutcomeLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

} // namespace games::slot::common::logic::imp
