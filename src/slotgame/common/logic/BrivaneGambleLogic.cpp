/*
 * Drives a gamble as a state machine: incoming actions are checked against _state, and the step
 * they allow is raised as further actions. An offer leads through play() either to a wager, whose
 * result is shown and then ended, or to a collect, which waits to be ended. Player choices and
 * played-back ones share play(), so both send the same actions. GAMBLE_ANIMATION_DONE is one
 * signal for several animations, and the state decides what it completes.
 */
#include "slotgame/common/logic/BrivaneGambleLogic.h"

#include "comm/client/interfaces/models/SecondaryWager.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "platform/loop/CurrentScheduler.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/GambleKey.h"

namespace common::logic {

using A = common::actions::BrivaneActionCreator;
namespace game = client::interfaces::game::model;
namespace events = client::interfaces::game::event;
namespace records = client::interfaces::models;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneGambleLogic");
}

// The colour a stored secondary wager was played on; none when its "gambleInput" names neither.
std::optional<std::int32_t> storedColour(const records::SecondaryWager& wager) {
    // An absent parameter list counts as empty. A "gambleInput" with another value does not end
    // the search, so a later one naming a colour still counts.
    for (const auto& parameter :
         wager.Parameter.value_or(std::vector<std::shared_ptr<records::Parameter>>{})) {
        if (!parameter || parameter->Name != models::GambleOfferModel::GAMBLE_INPUT) {
            continue;
        }
        if (parameter->Value == "RED") {
            return models::GambleKey::RED;
        }
        if (parameter->Value == "BLACK") {
            return models::GambleKey::BLACK;
        }
    }
    return std::nullopt;
}

} // namespace

void BrivaneGambleLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                      const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == A::START_GAMBLE_ACTION) {
        startGamble(model);
    } else if (actionId == A::GAMBLE_PLAY_RED_BLACK) {
        playRedBlack(model);
    } else if (actionId == A::GAMBLE_COLLECT) {
        collect();
    } else if (actionId == A::SHOW_GAMBLE_RESULT_ACTION) {
        storeResult(model);
    } else if (actionId == A::GAMBLE_ANIMATION_DONE) {
        animationDone();
    } else if (actionId == A::END_GAMBLE_ACTION) {
        endGamble();
    }
}

// _storedChoiceTurn is the only lasting owner of the token, so dropping it disarms a playback
// still waiting in the scheduler.
void BrivaneGambleLogic::destroy() {
    _storedChoiceTurn.reset();
    LogicBaseC::destroy();
}

// Every transition sets its state before it raises anything, so that an answer given inside
// the dispatch finds the new state.
void BrivaneGambleLogic::startGamble(const platform::ObjectPtr& model) {
    auto choice = std::dynamic_pointer_cast<game::SecondaryGameChoiceModel>(model);
    auto offer = choice ? models::GambleOfferModel::create(*choice) : nullptr;
    // A model that yields no offer changes nothing: the state and any running gamble stay as they
    // were.
    if (!offer) {
        return;
    }
    _offer = std::move(offer);
    // Leftovers of the previous step must go. An old _result would be shown at the next animation
    // end, and an old _resultPending would show the next answer before its animation is over.
    _result.reset();
    _resultPending = false;
    // Looked up before the offer is raised, so that the view receives the replayed flag with it
    // and a choice made inside that dispatch is already refused.
    _storedChoice = storedChoice();
    _offer->replayed(_storedChoice.has_value());
    _state = STATE_GAMBLE_OFFER;
    raise(A::ANIMATE_GAMBLE_OFFER, _offer);
    // A later offer, or the logic's end, makes the turn of an earlier one pass.
    _storedChoiceTurn = std::make_shared<bool>(true);
    if (_storedChoice) {
        // The callback holds a bare this and may run after destroy(), so it touches the object
        // only once the token locks. If a second offer arrives 400 ms after the first, the token
        // is replaced and the first callback does nothing at 1000 ms.
        platform::loop::CurrentScheduler::get().callLater(
            STORED_CHOICE_DELAY_MS, [this, turn = std::weak_ptr<bool>(_storedChoiceTurn)] {
                if (turn.lock()) {
                    playStoredChoice();
                }
            });
    }
}

// What the stored answer is tells the choice; its request tells only the colour, and a step
// whose colour it does not tell is still the step the server played, never the player's to choose.
std::optional<BrivaneGambleLogic::Choice> BrivaneGambleLogic::storedChoice() {
    const auto service = Service<client::interfaces::game::IGameServices>();
    const auto stored = service ? service->nextRestoredAnswer() : nullptr;
    if (!stored) {
        return std::nullopt;
    }
    if (stored->type() == events::SecondaryGameRejectedResponseEvent::SECONDARY_GAME_REJECTED_RECEIVED) {
        // A Choice without a colour is a collect, unlike the std::nullopt returned elsewhere here,
        // which means that no choice is stored and the player decides.
        return Choice{std::nullopt};
    }
    if (stored->type() != events::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED) {
        return std::nullopt;
    }
    const auto wager = std::dynamic_pointer_cast<records::SecondaryWager>(stored->RequestMessageModel());
    if (const auto colour = wager ? storedColour(*wager) : std::nullopt) {
        return Choice{colour};
    }
    logger()->warning("The stored gamble step names no colour; it is shown from its answer with none lit");
    return Choice{models::GambleKey::NONE};
}

void BrivaneGambleLogic::playStoredChoice() {
    if (_state != STATE_GAMBLE_OFFER || !_storedChoice) {
        return;
    }
    // Copied because the reset destroys the stored value. The reset comes before play(), so
    // playsBackStoredChoice() is already false for handlers of the actions it raises.
    const Choice choice = *_storedChoice;
    _storedChoice.reset();
    // Only while its answer still waits: a restored round that ended meanwhile sends nothing more.
    const auto service = Service<client::interfaces::game::IGameServices>();
    if (service && service->nextRestoredAnswer()) {
        play(choice);
    }
}

void BrivaneGambleLogic::playRedBlack(const platform::ObjectPtr& model) {
    auto key = std::dynamic_pointer_cast<platform::Number>(model);
    if (_state != STATE_GAMBLE_OFFER || !key || _storedChoice) {
        return;
    }
    const auto colour = static_cast<std::int32_t>(key->value());
    // Any other key is ignored and the offer stays open.
    if (colour == models::GambleKey::RED || colour == models::GambleKey::BLACK) {
        play(Choice{colour});
    }
}

void BrivaneGambleLogic::collect() {
    if (_state != STATE_GAMBLE_OFFER || _storedChoice) {
        return;
    }
    play(Choice{std::nullopt});
}

void BrivaneGambleLogic::play(const Choice& choice) {
    // Tests whether a colour is present, not its value: GambleKey::NONE counts as one and takes
    // the wager path below.
    if (!choice.colour) {
        _state = STATE_GAMBLE_WAIT_FOR_COLLECT;
        raise(A::HIDE_GAMBLE);
        raise(A::SECONDARY_GAME_REJECTED_ACTION, std::make_shared<platform::Text>(_offer->gameId()));
        return;
    }
    // Kept because the result model needs the key when the answer arrives, which may be long after
    // this call.
    _chosenKey = *choice.colour;
    _state = STATE_GAMBLE_WAIT_FOR_RESULT;
    raise(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(_chosenKey));
    raise(A::SECONDARY_GAME_WAGER_ACTION, _offer->createSecodaryWagerModel(_chosenKey));
}

void BrivaneGambleLogic::storeResult(const platform::ObjectPtr& model) {
    auto answer = std::dynamic_pointer_cast<game::SecondaryWagerResponseModel>(model);
    if (_state != STATE_GAMBLE_WAIT_FOR_RESULT || !answer) {
        return;
    }
    _result = std::make_shared<models::GambleResultModel>(*answer, _chosenKey);
    // The second of the two events shows the result. If the animation ended first, _resultPending
    // is true and the answer is shown at once; otherwise it waits in _result for animationDone().
    if (_resultPending) {
        showResult();
    }
}

void BrivaneGambleLogic::animationDone() {
    switch (_state) {
    case STATE_GAMBLE_WAIT_FOR_RESULT:
        if (_result) {
            showResult();
        } else {
            _resultPending = true;
        }
        break;
    case STATE_GAMBLE_ANIMATE_RESULT:
        // The state stays at the shown result, from which either END_GAMBLE_ACTION or a new offer
        // leads on.
        raise(A::GAME_PRESENTATION_ENDED_ACTION, _offer->createGamePresentationEndedModel());
        break;
    case STATE_GAMBLE_ENDING:
        _state = STATE_NORMAL;
        raise(A::END_GAMBLE_DONE_ACTION);
        break;
    // While an offer stands or a collect is awaited, the end of an animation changes nothing.
    default:
        break;
    }
}

void BrivaneGambleLogic::endGamble() {
    // Ending is accepted only after a result is shown or a collect is sent. The view then plays
    // its ending, and its GAMBLE_ANIMATION_DONE brings the state back to STATE_NORMAL.
    if (_state != STATE_GAMBLE_ANIMATE_RESULT && _state != STATE_GAMBLE_WAIT_FOR_COLLECT) {
        return;
    }
    _state = STATE_GAMBLE_ENDING;
    raise(A::END_GAMBLE_IN_VIEW);
}

void BrivaneGambleLogic::showResult() {
    // Leaving the waiting state also makes storeResult() ignore a second answer to the same wager.
    _state = STATE_GAMBLE_ANIMATE_RESULT;
    raise(A::ANIMATE_GAMBLE_RESULT, _result);
}

void BrivaneGambleLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

} // namespace common::logic
