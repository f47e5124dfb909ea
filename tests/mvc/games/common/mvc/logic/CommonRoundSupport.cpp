/*
 * Plays a minimal betting round for tests over the real game service, with a recording transport
 * in place of the server. An action raised on the round runs through the registries to the logics
 * and is written into the trail; a wager leaves through the transport, and its answer comes back
 * through receive and the dispatcher. The constructor wires these parts in a fixed order and fills
 * static logic slots and a shared command queue, which the destructor clears and stops again. Two
 * rounds alive at once would therefore disturb each other.
 */
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"

#include "foundation/client/settings/VariableHolder.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetType.h"

#include <regex>
#include <sstream>

namespace games::common::mvc::testing {

using actions::CommonActionsCreator;
using logic::CommonLogicCreator;
using models::CommonGameStateModel;
using online::mvc::client::interfaces::logic::LogicClass;

// The id B1 is what a test's wager answer has to name in its BetInfo.
std::shared_ptr<client::interfaces::betting::model::MakeBetModel> oneBet() {
    namespace betting = client::interfaces::betting::model;
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId("B1");
    bet->stake(0.5);
    bet->betType(betting::BetType::BET_PER_GAME);
    bet->position("ALL");
    auto bets = std::make_shared<betting::MakeBetModel>();
    bets->addBet(bet);
    bets->currencyBet("EUR");
    return bets;
}

// Sets the round's state for the actions it knows and then passes every action, known or not, to
// the common class, which thus already sees the new state.
void RoundStateLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (actionId == CommonActionsCreator::MAKE_BET_ACTION) {
        // Escrow is set before the wager is raised, so whatever the wager sets off finds the round
        // in escrow.
        GameState(CommonGameStateModel::PRIMARY_GAME_ESCROW);
        invokePrimaryWagerAction();
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION) {
        // The response is stored before the state says the game has started. A model of another
        // type would be stored as null.
        PrimaryWagerResponse(
            std::dynamic_pointer_cast<client::interfaces::game::model::PrimaryWagerResponseModel>(model));
        GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION) {
        ++rejected;
        GameState(CommonGameStateModel::GAME_IDLE);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION) {
        GameState(CommonGameStateModel::SECONDARY_GAME_CHOICE);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION) {
        GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    } else if (actionId == CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION) {
        GameState(CommonGameStateModel::GAME_ENDED);
    } else if (actionId == CommonActionsCreator::GAME_IDLE_ACTION) {
        GameState(CommonGameStateModel::GAME_IDLE);
    }
    CommonGameStateLogic::handleAction(actionId, model, injectedData);
}

void RoundStateLogic::invokePrimaryWagerAction() {
    // The wager action takes a list as its model, here with the one MakeBetModel as its single
    // element.
    logic::raiseAction(getLogicFactory(), CommonActionsCreator::PRIMARY_WAGER_ACTION,
                       std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{oneBet()}));
}

// Writes one entry per action: the id, then details from the first model type that matches. A null
// model or one of another type fails every cast and leaves the bare id.
void ActionTrail::invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                                       const online::mvc::client::interfaces::actions::InjectedData*) {
    std::ostringstream entry;
    entry << actionId;
    if (auto meter = std::dynamic_pointer_cast<models::CommonMeterModel>(model)) {
        const std::string type = meter->Type.value_or("null");
        // Keeps what follows the first dot, so "X.StakeMeter" becomes "StakeMeter". Without a dot,
        // find returns npos, npos + 1 wraps to 0 and the whole name stays.
        entry << ' ' << type.substr(type.find('.') + 1) << '=' << meter->Value;
        if (meter->Currency) {
            entry << ' ' << *meter->Currency;
        }
    } else if (auto popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(model)) {
        entry << ' ' << popup->Title.value_or("null") << " / " << popup->Body.value_or("null");
    } else if (auto closed = std::dynamic_pointer_cast<models::CommonPopupMessageResponseModel>(model)) {
        entry << ' ' << closed->UserDecision.value_or("null") << " type " << closed->MessageType;
    } else if (auto text = std::dynamic_pointer_cast<platform::Text>(model)) {
        entry << ' ' << text->value();
    }
    // Both lists grow together, so the entry and the model of one action share an index.
    ids.push_back(entry.str());
    models.push_back(model);
}

CommonRound::CommonRound(std::shared_ptr<client::interfaces::gui::IGuiServices> gui, Registries registries) {
    factory->gui = std::move(gui);
    client::testing::testScheduler();
    _queue = client::queue::CommandQueue::getInstance();
    // The queue comes from getInstance and is shared between rounds, so it is stopped before this
    // round's transport is tied to it.
    _queue->stopQueue();
    transport->registerSendMessageHandler(_queue);
    client::settings::VariableHolder::getInstance().messageRetry(true);
    // The factory must have its transport before the game service is created from it.
    factory->transport = transport;
    factory->game = client::game::GameServices::create(factory);
    // Looks up the handler registered under this name, so the service must exist by now; at()
    // throws if there is none.
    _dispatcher.registerService("GameServices", transport->handlers.at("GameServices").handler, false);

    actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    logics = online::mvc::client::logic::LogicFactoryC::create(actions, factory);
    // The two registries refer to each other: the logic factory is created with the actions, then
    // handed back to them. Setting the trail as views factory is what gets the raised actions
    // recorded.
    actions->setLogicFactory(logics);
    actions->setViewsFactory(raised);
    // A caller with its own registries does all the registration itself, including the logic
    // slots; none of the defaults below apply.
    if (registries) {
        registries(actions, logics);
        return;
    }
    // The slots have to be filled before defineLogics is called.
    CommonLogicCreator::BETTING_LOGIC = LogicClass::of<logic::CommonBettingLogic>("CommonBettingLogic");
    CommonLogicCreator::OUTCOME_LOGIC = LogicClass::of<logic::CommonOutcomeLogic>("CommonOutcomeLogic");
    CommonLogicCreator::GAME_STATE_LOGIC = LogicClass::of<RoundStateLogic>("RoundStateLogic");
    CommonActionsCreator(actions).configureActions();
    CommonLogicCreator(logics).defineLogics();
}

// Destroys the logics first and then empties the slots, whichever way the constructor filled them,
// so that the next round does not inherit these classes. The check covers a round without a logic
// factory.
CommonRound::~CommonRound() {
    if (logics) {
        logics->destroy();
    }
    CommonLogicCreator::BETTING_LOGIC.reset();
    CommonLogicCreator::OUTCOME_LOGIC.reset();
    CommonLogicCreator::GAME_STATE_LOGIC.reset();
    _queue->stopQueue();
}

void CommonRound::receive(const std::string& commands) {
    // The inner element carries the service name that the constructor registered, which is how the
    // dispatcher finds the handler.
    _dispatcher.DispatchMessage("<Message><GameServices>" + commands + "</GameServices></Message>");
}

// Returns the first numeric CommandId in the last message sent, for example "12" from
// CommandId="12", or an empty string if nothing was sent or nothing matches.
std::string CommonRound::lastCommandId() const {
    std::smatch match;
    // Kept in a variable because the match refers into this string and is read after the search.
    const auto sent = lastSent();
    return std::regex_search(sent, match, std::regex(R"re(CommandId="(\d+)")re")) ? match[1].str() : "";
}

void CommonRound::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    actions->invokeAction(actionId, model);
}

// Works only while the game state slot holds a RoundStateLogic; with another class the cast throws
// std::bad_cast. The reference is valid no longer than the round's logics.
RoundStateLogic& CommonRound::state() const {
    return dynamic_cast<RoundStateLogic&>(*logics->getLogicInstance(CommonLogicCreator::GAME_STATE_LOGIC_ID));
}

std::vector<std::string> CommonRound::raisedSince(std::size_t from) const {
    // The start is capped at the number of entries, so position 5 in a trail of 3 gives an empty
    // list instead of an iterator past the end.
    return {raised->ids.begin() + static_cast<std::ptrdiff_t>(std::min(from, raised->ids.size())),
            raised->ids.end()};
}

} // namespace games::common::mvc::testing
