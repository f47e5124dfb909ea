/*
 * Turns the round's betting actions into calls on the game service and turns the service's answers
 * back into actions for the rest of the game. Requests go out without a look at the round's state.
 * Answers are first compared with the state that the game state logic holds, and one the round
 * doesn't wait for is logged and dropped. An accepted wager is passed on as it is, while a refused
 * one raises a popup and then a rejection. This logic keeps no state of the round itself, so its
 * decisions depend on what the registry's properties report when the answer arrives.
 */
#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/MvcContent.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/AwaitedAnswer.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "session/client/interfaces/betting/model/BetStatus.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedModel.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using client::interfaces::betting::model::BetStatus;
using models::CommonGameStateModel;
namespace gameModel = client::interfaces::game::model;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonBettingLogic");
}

// Gives null both for an index past the end and for an element of another type, so a caller can
// treat trailing elements as optional without checking the list's size.
template <typename T> std::shared_ptr<T> entry(const platform::List& list, std::size_t index) {
    return index < list.items().size() ? std::dynamic_pointer_cast<T>(list.items()[index]) : nullptr;
}

std::string textOf(const platform::ObjectPtr& model) {
    auto text = std::dynamic_pointer_cast<platform::Text>(model);
    return text ? text->value() : std::string("null");
}

// The round as the game state logic holds it when an answer arrives; an answer's action carries
// no injected data.
std::string roundState(const online::mvc::client::interfaces::logic::ILogicFactory* registry) {
    return textOf(gameStateProperty(registry, CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID));
}

} // namespace

// The first four branches send requests, the last three take answers. An answer action whose model
// is not the expected event is dropped without a log, since the handlers read the event without a
// null check.
void CommonBettingLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                      const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::PRIMARY_WAGER_ACTION) {
        onPrimaryWagerAction(model);
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION) {
        primaryWagerEnded(textOf(model));
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION) {
        sendSecondaryWager(std::dynamic_pointer_cast<gameModel::SecondaryWagerModel>(model));
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION) {
        sendSecondaryRejected(textOf(model));
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION) {
        if (auto event = std::dynamic_pointer_cast<PrimaryWagerResponseEvent>(model)) {
            primaryWagerResponseReceived(event);
        }
    } else if (actionId == CommonActionsCreator::SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION) {
        if (auto event = std::dynamic_pointer_cast<SecondaryWagerResponseEvent>(model)) {
            secondaryWagerResponseReceived(event);
        }
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION) {
        if (auto event = std::dynamic_pointer_cast<SecondaryRejectedResponseEvent>(model)) {
            secondaryGameRejectedResponseReceived(event);
        }
    }
}

// The model is a list read by position: bets at 0, parameters at 1, the free spin flag at 2. Only
// the bets are required. A list holding nothing but bets is sent with null parameters and as a
// normal spin, because a missing flag counts as false.
void CommonBettingLogic::onPrimaryWagerAction(const platform::ObjectPtr& model) {
    auto list = std::dynamic_pointer_cast<platform::List>(model);
    auto bets = list ? entry<client::interfaces::betting::model::MakeBetModel>(*list, 0) : nullptr;
    if (!bets) {
        logger()->warning("primary wager without bets, nothing sent");
        return;
    }
    auto freeSpin = entry<platform::Flag>(*list, 2);
    sendPrimaryWager(bets, entry<client::interfaces::general::model::GenericParamsModel>(*list, 1),
                     freeSpin && freeSpin->value());
}

void CommonBettingLogic::sendPrimaryWager(
    const std::shared_ptr<client::interfaces::betting::model::MakeBetModel>& bets,
    const client::interfaces::general::model::GenericParamsModelPtr& parameters, bool freeSpin) {
    // Without the service nothing is sent and no action is raised; the other senders below follow
    // the same rule.
    if (auto service = Service<client::interfaces::game::IGameServices>()) {
        service->primaryWagerAsync(bets, parameters, freeSpin);
    }
}

void CommonBettingLogic::primaryWagerEnded(const std::string& gameId) {
    if (auto service = Service<client::interfaces::game::IGameServices>()) {
        service->primaryGameEnded(std::make_shared<gameModel::PrimaryGameEndedModel>(gameId));
    }
}

void CommonBettingLogic::sendSecondaryWager(const std::shared_ptr<gameModel::SecondaryWagerModel>& model) {
    if (auto service = Service<client::interfaces::game::IGameServices>()) {
        service->secondaryWager(model);
    }
}

void CommonBettingLogic::sendSecondaryRejected(const std::string& gameId) {
    if (auto service = Service<client::interfaces::game::IGameServices>()) {
        auto model = std::make_shared<gameModel::SecondaryGameRejectedModel>();
        model->gameId(gameId);
        service->secondaryGameRejected(model);
    }
}

// Reduces an answer to one status: the first that is not OK, in the order of the bets. Statuses
// OK, BET_NOT_ALLOWED, ERROR give BET_NOT_ALLOWED. A missing answer is ERROR, while an answer that
// lists no bets passes as OK.
std::string
CommonBettingLogic::CheckBetInfo(const std::shared_ptr<gameModel::PrimaryWagerResponseModel>& answer) {
    if (!answer) {
        return BetStatus::ERROR;
    }
    for (const auto& info : answer->betInfos()) {
        // A null entry, or one without a status, is compared as an empty string, so neither is
        // dereferenced.
        const std::string status = info && info->betStatus() ? *info->betStatus() : std::string();
        if (status != BetStatus::OK) {
            return status;
        }
    }
    return BetStatus::OK;
}

bool CommonBettingLogic::awaitsWagerAnswer(const std::string& answerName, const std::string& gameId,
                                           bool accepted) const {
    const std::string state = roundState(getLogicFactory());
    // While the wager is in escrow the round waits for its result, so acceptance and refusal are
    // both let through.
    if (state == CommonGameStateModel::PRIMARY_GAME_ESCROW) {
        return true;
    }
    // A restored round delivers its accepted wager outside escrow, so the restore flag is a second
    // way in. It is open to accepted answers only: a refusal that arrives during a restore is
    // logged and ignored.
    if (accepted) {
        auto restoring = std::dynamic_pointer_cast<platform::Flag>(gameStateProperty(
            getLogicFactory(), CommonLogicCreator::GAME_STATE_LOGIC_PROCESSING_RESTORE_PROPERTY_ID));
        if (restoring && restoring->value()) {
            return true;
        }
    }
    logger()->warning("Ignored " + answerName + " answer for game " + gameId + " in state " + state);
    return false;
}

bool CommonBettingLogic::awaitsGambleAnswer(const std::string& answerName, const std::string& gameId,
                                            const std::string& state) const {
    // The property is null when no wager response is held or it has another type; awaitsAnswer
    // then turns the answer down, whatever the state. Otherwise the state must equal the one the
    // caller names, and the answer must carry the running game's id or none.
    auto running = std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(gameStateProperty(
        getLogicFactory(), CommonLogicCreator::GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID));
    const std::string current = roundState(getLogicFactory());
    return awaitsAnswer(*logger(), answerName, gameId, current == state, running.get(), current);
}

void CommonBettingLogic::primaryWagerResponseReceived(
    const std::shared_ptr<PrimaryWagerResponseEvent>& event) {
    const auto& answer = event->primaryWagerResponseModel();
    // An answer without its model counts as refused here, as CheckBetInfo gives ERROR for it. In
    // escrow it therefore still reaches handleBetStatusNOK instead of being lost.
    const bool accepted = CheckBetInfo(answer) == BetStatus::OK;
    // A stray refusal shows no popup: the round it would refuse is not there.
    if (!awaitsWagerAnswer(accepted ? "wager" : "refused wager", answer ? answer->gameId() : "null",
                           accepted)) {
        return;
    }
    if (accepted) {
        raise(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, answer);
        return;
    }
    handleBetStatusNOK(event);
}

void CommonBettingLogic::handleBetStatusNOK(const std::shared_ptr<PrimaryWagerResponseEvent>& event) {
    auto answer = event->primaryWagerResponseModel();
    // The status is taken before a missing answer is replaced below, so the popup shows ERROR and
    // not the result of checking the empty replacement.
    const std::string status = CheckBetInfo(answer);
    if (!answer) {
        // The rejection must still reach the game state logic, so that the reels stop.
        logger()->severe("wager answer without its model, taken as refused");
        answer = std::make_shared<gameModel::PrimaryWagerResponseModel>();
    }
    auto popup = std::make_shared<models::CommonPopupMessageModel>();
    popup->Title = BET_ERROR_TITLE;
    popup->Body = status;
    popup->OptionType = client::interfaces::enums::OptionTypes::DEFAULT_OPTION;
    popup->ShownDuration = 0;
    popup->Type = client::interfaces::enums::MessageTypes::ERROR_MESSAGE;
    if (auto* registry = getLogicFactory()) {
        popup->Stage = registry->StageInstance();
    }
    // This status gets translated texts; any other keeps the general title and shows the bare
    // status as its body. If the text service is gone, getTranslation still returns its "not
    // found" text, so the popup is raised either way.
    if (status == BetStatus::BET_NOT_ALLOWED) {
        using content::support::MvcLocalization;
        popup->Title = MvcLocalization::getTranslation(
            "spendingLimitReachedTitle", content::MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME);
        popup->Body = MvcLocalization::getTranslation(
            "spendingLimitReached", content::MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME);
    }
    // Both actions are needed: the popup informs the player, the rejection carries the answer to
    // the logic that ends the wait for the wager.
    raise(CommonActionsCreator::SHOW_POPUP_ACTION, popup);
    raise(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION, answer);
}

void CommonBettingLogic::secondaryWagerResponseReceived(
    const std::shared_ptr<SecondaryWagerResponseEvent>& event) {
    const auto& answer = event->secondaryWagerResponseModel();
    // The check comes first because the game id for the state test is read from the answer.
    if (!answer) {
        logger()->warning("gamble answer without its model, ignored");
        return;
    }
    // The offer is open until the colour's answer comes.
    if (awaitsGambleAnswer("gamble", answer->gameId(), CommonGameStateModel::SECONDARY_GAME_CHOICE)) {
        raise(CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, answer);
    }
}

void CommonBettingLogic::secondaryGameRejectedResponseReceived(
    const std::shared_ptr<SecondaryRejectedResponseEvent>& event) {
    // A missing answer skips the state test, which needs its game id, and is caught by the next
    // check, where it is logged with state "null".
    const auto& answer = event->secondaryGameRejectedResonseModel();
    // A declined offer leaves the round ended until the refusal's answer comes.
    if (answer && !awaitsGambleAnswer("gamble refusal", answer->gameId(), CommonGameStateModel::GAME_ENDED)) {
        return;
    }
    // The round is closed only when the server itself reports it idle. With any other state no
    // action is raised and the meters stay as they are.
    if (!answer || answer->gameState() != CommonOutcomeLogic::GAME_IDLE_STATE) {
        logger()->warning("secondary game rejected, but the round is not idle: state = " +
                          (answer ? answer->gameState() : std::string("null")));
        return;
    }
    // The order matters: the gamble is ended first, then the credit meter takes the answer's final
    // credits and the win meter goes to 0, and idle is raised last, after both meter updates. With
    // final credits of 500 the meters are set to 500 and 0 before the game is declared idle.
    raise(CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, nullptr);
    updateMeter(getLogicFactory(), answer->finalCredits(), models::CommonMeterModel::CREDIT_METER, true);
    updateMeter(getLogicFactory(), 0, models::CommonMeterModel::WIN_METER, true);
    raise(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
}

// Every action this logic raises passes through here, so they all go out through the same
// registry.
void CommonBettingLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    raiseAction(getLogicFactory(), actionId, model);
}

} // namespace games::common::mvc::logic
