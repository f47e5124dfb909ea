/*
 * Carries a round from the end of its presentation towards idle, driven by the action ids that
 * reach handleAction. The injected game state picks the path: a started primary game raises the
 * win presentation or reports its end at once, a started secondary game reports its own end. The
 * primary answer returns as another action, while the secondary answer is heard by a listener that
 * the instance adds to the service. A static claim shared by the instances stops two of them from
 * taking one answer. Meters change before the next step is raised, and end() comes last.
 */
#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/logic/NumberParameter.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedModel.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using models::CommonMeterModel;
namespace gameModel = client::interfaces::game::model;

namespace {

constexpr const char* BET_WON = "WON";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonOutcomeLogic");
}

platform::ObjectPtr firstInjected(const online::mvc::client::interfaces::actions::InjectedData* injectedData,
                                  const std::string& dataId) {
    // Null stands for three cases alike: no injected data, an unknown id and an id with an empty
    // list. Callers cast the result, and a cast of null stays null, so one check after the cast
    // covers a missing value and one of the wrong type.
    if (!injectedData) {
        return nullptr;
    }
    auto it = injectedData->find(dataId);
    return it == injectedData->end() || it->second.empty() ? nullptr : it->second.front();
}

// The answer one instance has taken, so that a second instance waiting for the same game does
// not take it too: every request gets its own answer.
std::weak_ptr<const gameModel::SecondaryGameEndedResponseModel>& claimedAnswer() {
    // Weak, so the claim does not prolong the answer's life. Once that answer is gone, lock()
    // gives null, which cannot equal a later answer even if it is allocated at the same address.
    static std::weak_ptr<const gameModel::SecondaryGameEndedResponseModel> claimed;
    return claimed;
}

std::shared_ptr<gameModel::SecondaryGameChoiceModel>
choiceOf(const std::string& gameId, const std::optional<gameModel::SecondaryGameInfoList>& infos) {
    auto choice = std::make_shared<gameModel::SecondaryGameChoiceModel>();
    choice->gameId(gameId);
    choice->secondaryGameInfos(infos);
    return choice;
}

} // namespace

CommonOutcomeLogic::~CommonOutcomeLogic() {
    unsubscribe();
}

void CommonOutcomeLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (actionId == CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION) {
        onPresentationEnded(model, injectedData);
    } else if (actionId == CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION ||
               actionId == CommonActionsCreator::PICK_BONUS_END_ACTION) {
        // Both endings report the primary game as over. A model that is null or not a text still
        // sends the request, only without a game id.
        auto gameId = std::dynamic_pointer_cast<platform::Text>(model);
        sendPrimaryGameEnded(std::make_shared<gameModel::PrimaryGameEndedModel>(
            gameId ? std::optional<std::string>(gameId->value()) : std::nullopt));
    } else if (actionId == CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION) {
        auto event = std::dynamic_pointer_cast<PrimaryGameEndedResponseEvent>(model);
        if (event && event->primaryGameEndedResponseModel()) {
            // Bonus values go first because primaryGameEndedResponseReceived finishes with end(),
            // after which neither a meter nor the bonus message could be raised.
            updateBonusing(*event->primaryGameEndedResponseModel());
            primaryGameEndedResponseReceived(event);
        } else {
            logger()->warning("primary game ended answer without its model, ignored");
            end();
        }
    } else {
        logger()->warning("unknown action " + actionId + ", ignored");
    }
}

void CommonOutcomeLogic::onPresentationEnded(
    const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    auto stateText = std::dynamic_pointer_cast<platform::Text>(
        firstInjected(injectedData, CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID));
    // A missing or non-text state becomes the word "null", so that the severe entry at the bottom
    // has something to print.
    const std::string state = stateText ? stateText->value() : std::string("null");
    if (state == models::CommonGameStateModel::PRIMARY_GAME_STARTED) {
        auto wager = std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(firstInjected(
            injectedData, CommonLogicCreator::GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID));
        if (!wager) {
            logger()->severe("presentation ended without a wager answer of the round");
            return;
        }
        // The wager answer can carry bonus parameters of its own, so they are shown before the win
        // check and whether or not the round has won.
        updateBonusing(*wager);
        handleGamePresentationEndedAction(wager);
    } else if (state == models::CommonGameStateModel::SECONDARY_GAME_STARTED) {
        auto presentation = std::dynamic_pointer_cast<models::CommonGamePresentationEndedModel>(model);
        if (!presentation) {
            logger()->severe("secondary game presentation ended without its model");
            return;
        }
        // The presentation model has no field of its own for the secondary game id here; it
        // travels in AdditionalInfo.
        sendSecondaryGameEnded(presentation->GameId, presentation->AdditionalInfo);
    } else {
        logger()->severe("presentation ended in an unexpected game state: " + state);
    }
}

// A win does not end the primary game here. The end is sent later, when
// WIN_PRESENTATION_ENDED_ACTION comes back to handleAction; without a win there is nothing to wait
// for and it is sent straight away.
void CommonOutcomeLogic::handleGamePresentationEndedAction(const PrimaryWagerResponsePtr& wager) {
    if (isAnyWin(wager)) {
        playAllWinsSound();
        raise(CommonActionsCreator::WIN_PRESENTATION_ACTION, wager);
        return;
    }
    sendPrimaryGameEnded(std::make_shared<gameModel::PrimaryGameEndedModel>(wager->gameId()));
}

// One won bet is enough: with the results null, "LOST", "WON" the null entry is skipped, the
// second does not match and the third returns true. An empty list counts as no win. The comparison
// is exact, so case matters.
bool CommonOutcomeLogic::isAnyWin(const PrimaryWagerResponsePtr& wager) const {
    for (const auto& bet : wager->betResults()) {
        if (bet && bet->betResult() == BET_WON) {
            return true;
        }
    }
    return false;
}

void CommonOutcomeLogic::updateBonusing(
    const client::interfaces::general::model::GenericParamsModel& parameters) {
    // The test asks whether the parameter is there, not whether it is nonzero: a given 0 still
    // sets the meter, while an absent parameter leaves the old value standing.
    if (auto freeCredits = numberParameter(*logger(), parameters, "Freebet", MONEY_AMOUNT)) {
        setFreeCreditMeter(*freeCredits);
    }
    if (auto bonusPercent = numberParameter(*logger(), parameters, "BonusPercent", PERCENTAGE)) {
        setBonusPercentageMeter(*bonusPercent);
    }
    if (auto message = parameters.GetNamedParameter("BonusWinMessage")) {
        // A text value is shown as it is; a value of another type goes through entryText, so the
        // message action is raised whenever the parameter exists.
        auto text = std::dynamic_pointer_cast<platform::Text>(message->value());
        raise(CommonActionsCreator::SHOW_BONUS_MESSAGE_ACTION,
              std::make_shared<platform::Text>(
                  text
                      ? text->value()
                      : client::interfaces::general::model::GenericParamsModel::entryText(message->value())));
    }
}

// The order of the checks matters: an unfinished game wins over the state, and the idle state wins
// over a secondary game offer. A finished answer that is neither idle nor an offer changes no
// meter and raises nothing. The event and its model must not be null, which handleAction checks
// before calling.
void CommonOutcomeLogic::primaryGameEndedResponseReceived(
    const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) {
    const auto& answer = event->primaryGameEndedResponseModel();
    if (!answer->finished()) {
        handleAdditionalGame(answer);
    } else if (answer->gameState() == GAME_IDLE_STATE) {
        // On the way to idle the credit runs to its final value and the win meter runs down to 0.
        // When a gamble is offered instead, both meters are set without animation and the win
        // stays on display.
        animateCreditMeter(answer->finalCredits());
        animateWinMeter(0);
        raise(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    } else if (answer->secondaryGame()) {
        setCreditMeter(answer->finalCredits());
        setWinMeter(answer->totalWin());
        raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
              choiceOf(answer->gameId(), answer->secondaryGameInfos()));
    }
    // Reached from each branch, and only after the raises, since it drops what they need.
    end();
}

void CommonOutcomeLogic::handleAdditionalGame(
    const std::shared_ptr<gameModel::PrimaryGameEndedResponseModel>& answer) {
    raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
}

void CommonOutcomeLogic::sendPrimaryGameEnded(
    const std::shared_ptr<gameModel::PrimaryGameEndedModel>& model) {
    // Without a service the request is dropped silently and no answer will follow.
    if (auto service = Service<client::interfaces::game::IGameServices>()) {
        service->primaryGameEnded(model);
    }
}

void CommonOutcomeLogic::sendSecondaryGameEnded(const std::string& gameId,
                                                const std::string& secondaryGameId) {
    auto service = Service<client::interfaces::game::IGameServices>();
    if (!service) {
        return;
    }
    // An instance waits for one answer at a time. A listener left from an earlier request is
    // removed before its ids and service are overwritten, as unsubscribe needs the old values to
    // find it.
    unsubscribe();
    _requestedGameId = gameId;
    _requestedSecondaryGameId = secondaryGameId;
    _waitingOn = service;
    // Taken while the logic factory is still at hand; the answer may come after the game has gone,
    // and this is how the handler finds out.
    _registry = WatchedRegistry(getLogicFactory());
    // The strong capture is what keeps the instance alive while it waits, so it must already be
    // owned by a shared_ptr; otherwise shared_from_this throws.
    auto self = shared_from_this();
    _answerListener =
        service->addEventListener(SecondaryGameEndedResponseEvent::SECONDARY_GAME_ENDED_RESPONSE_RECEIVED,
                                  platform::events::typedListener<SecondaryGameEndedResponseEvent>(
                                      [self](const std::shared_ptr<SecondaryGameEndedResponseEvent>& event) {
                                          self->secondaryGameEndedResponseReceived(event);
                                      }));
    auto request = std::make_shared<gameModel::SecondaryGameEndedModel>();
    request->gameId(gameId);
    request->secondaryGameId(secondaryGameId);
    // The service keeps the subscription; holding it strongly as well would keep both for ever.
    setService(std::monostate{});
    // Sent last, so that the listener and the ids are in place even if the answer arrives during
    // this call. The local pointer still holds the service after setService has let go of it.
    service->secondaryGameEnded(request);
}

bool CommonOutcomeLogic::isOwnAnswer(const gameModel::SecondaryGameEndedResponseModel& answer) const {
    // An id the server leaves out does not tell two requests apart.
    const bool sameGame = answer.gameId().empty() || answer.gameId() == _requestedGameId;
    // With "g1" and "s1" requested, an answer "g1" with no secondary id is accepted, while "g1"
    // with "s2" is refused. An answer without either id fits any waiting instance, and then the
    // claim decides who gets it.
    const bool sameSecondary =
        answer.secondaryGameId().empty() || answer.secondaryGameId() == _requestedSecondaryGameId;
    return sameGame && sameSecondary;
}

void CommonOutcomeLogic::secondaryGameEndedResponseReceived(
    const std::shared_ptr<SecondaryGameEndedResponseEvent>& event) {
    const auto& answer = event->secondaryGameEndedResponseModel();
    if (!answer) {
        logger()->warning("secondary game ended answer without its model, ignored");
        return;
    }
    auto& claimed = claimedAnswer();
    // The claim compares the answer object, not its contents: two answers with equal ids are
    // separate objects and can each be taken once. Returning here keeps the subscription, so the
    // instance goes on waiting for its own answer.
    if (claimed.lock() == answer || !isOwnAnswer(*answer)) {
        return;
    }
    // Claimed before any action is raised, so another instance that hears the same event meanwhile
    // already sees it as taken.
    claimed = answer;
    // Removing the listener can release the last other reference to this instance, and the lines
    // below still use its members.
    auto keepAlive = shared_from_this();
    unsubscribe();
    // unsubscribe leaves the registry alone, so it can still be asked here whether the game
    // exists. If not, the answer is used up without touching meters or raising actions.
    if (!_registry.get()) {
        logger()->fine("secondary game ended after its game had gone");
        end();
        return;
    }
    handleSecondaryGameEnded(answer);
    end();
}

void CommonOutcomeLogic::handleSecondaryGameEnded(
    const std::shared_ptr<gameModel::SecondaryGameEndedResponseModel>& answer) {
    if (answer->gameState() == GAME_IDLE_STATE) {
        animateCreditMeter(answer->finalCredits());
        animateWinMeter(0);
        // The gamble is reported as ended before the game is reported as idle, so listeners see
        // the two steps in that order.
        raise(CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, nullptr);
        raise(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    } else {
        // Any state other than idle is treated as a further gamble offer. The credit is set
        // without animation and the win meter is left as it was.
        setCreditMeter(answer->finalCredits());
        raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
              choiceOf(answer->gameId(), answer->secondaryGameInfos()));
    }
}

void CommonOutcomeLogic::secondaryGameChoiceReceived(
    const std::shared_ptr<client::interfaces::game::event::SecondaryGameChoiceReceivedEvent>& event) {
    // Passes the event's own model on unchanged, touches no meter and does not end the instance.
    raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, event->secondaryGameChoiceModel());
}

// May be called repeatedly: the listener id doubles as the sign that a subscription exists. If the
// service has already gone, there is nothing to remove and only the fields are cleared. The
// requested ids and the registry stay.
void CommonOutcomeLogic::unsubscribe() {
    if (!_answerListener) {
        return;
    }
    if (auto service = _waitingOn.lock()) {
        service->removeEventListener(*_answerListener);
    }
    _answerListener.reset();
    _waitingOn.reset();
}

void CommonOutcomeLogic::updateMeter(double value, const std::string& type, bool animate) {
    // The namespace qualifier is needed: a plain updateMeter would find this member, which hides
    // the free function and takes no factory.
    logic::updateMeter(getLogicFactory(), value, type, animate);
}

void CommonOutcomeLogic::setCreditMeter(double value) {
    updateMeter(value, CommonMeterModel::CREDIT_METER, false);
}
void CommonOutcomeLogic::animateCreditMeter(double value) {
    updateMeter(value, CommonMeterModel::CREDIT_METER, true);
}
void CommonOutcomeLogic::setWinMeter(double value) {
    updateMeter(value, CommonMeterModel::WIN_METER, false);
}
void CommonOutcomeLogic::animateWinMeter(double value) {
    updateMeter(value, CommonMeterModel::WIN_METER, true);
}
void CommonOutcomeLogic::setFreeCreditMeter(double value) {
    updateMeter(value, CommonMeterModel::FREE_CREDIT_METER, false);
}
void CommonOutcomeLogic::setBonusPercentageMeter(double value) {
    updateMeter(value, CommonMeterModel::BONUS_BAR_METER, false);
}

// Goes through the logic factory, so it has to run before end().
void CommonOutcomeLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    raiseAction(getLogicFactory(), actionId, model);
}

} // namespace games::common::mvc::logic
