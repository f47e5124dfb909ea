/*
 * Moves the player's credits from the money service to the meters. A request is asynchronous and
 * its answer comes back as GET_CURRENT_CREDITS_COMPLETED, which is applied at once when no round
 * runs. During a round the answer is dropped and the game start's registry is noted instead; the
 * next GAME_IDLE_ACTION of that same registry clears the note and sends a new request.
 */
#include "mvc/games/common/mvc/logic/CommonGameCreditsLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/logic/NumberParameter.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"

#include <sstream>

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using models::CommonMeterModel;

namespace {

// The registry of the game start whose round an answer arrived in; the credits are asked for
// again when that game is idle.
const online::mvc::client::interfaces::logic::ILogicFactory*& creditsDueAtIdle() {
    // Kept outside the object, so the note is still there if another instance handles the idle
    // action. There is one slot: a later note replaces the earlier one.
    static const online::mvc::client::interfaces::logic::ILogicFactory* registry = nullptr;
    return registry;
}

} // namespace

CommonGameCreditsLogic::CommonGameCreditsLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonGameCreditsLogic")) {
}

void CommonGameCreditsLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::GET_GAME_CREDITS_ACTION) {
        getCurrentCredits();
    } else if (actionId == CommonActionsCreator::GET_CURRENT_CREDITS_COMPLETED) {
        getCurrentCreditsResponseReceived(
            std::dynamic_pointer_cast<::client::interfaces::money::event::GetCurrentCreditsCompletedEvent>(
                model));
    } else if (actionId == CommonActionsCreator::GAME_IDLE_ACTION &&
               creditsDueAtIdle() == getLogicFactory()) {
        // Cleared before asking, so however many answers were put off during the round, idle leads
        // to a single request. Should its answer meet the next round, the note is simply set
        // again.
        creditsDueAtIdle() = nullptr;
        getCurrentCredits();
    }
}

void CommonGameCreditsLogic::getCurrentCredits() {
    if (auto money = Service<::client::interfaces::money::IMoneyServices>()) {
        money->getCurrentCreditsAsync(nullptr);
    } else {
        _logger->severe("no money service: the credits cannot be requested");
    }
}

bool CommonGameCreditsLogic::roundRuns() const {
    // A state that cannot be read as text counts as no round, so the credits are then applied and
    // not put off.
    auto state = std::dynamic_pointer_cast<platform::Text>(
        gameStateProperty(getLogicFactory(), CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID));
    return state && state->value() != models::CommonGameStateModel::GAME_IDLE;
}

void CommonGameCreditsLogic::getCurrentCreditsResponseReceived(
    const std::shared_ptr<::client::interfaces::money::event::GetCurrentCreditsCompletedEvent>& event) {
    const auto& credits = event ? event->credits() : nullptr;
    if (!credits) {
        _logger->warning("credits answer without credits; the meters stay as they are");
        return;
    }
    // Has to stand before the first setMeter call, as the zero stake and win below would wipe the
    // amounts of the running round.
    if (roundRuns()) {
        std::ostringstream amount;
        amount << credits->amount;
        _logger->info("credits of " + amount.str() +
                      " arrived during a round; the meters take the credits at idle");
        // The amount itself is not kept: the round may change the credits, so idle asks for a
        // fresh value.
        creditsDueAtIdle() = getLogicFactory();
        return;
    }
    const std::optional<std::string> currency = credits->currency;
    // The test is for presence, not for the value: a free bet returned as 0 still sets its meter,
    // while an absent one leaves the meter untouched.
    if (auto freeBet = numberParameter(*_logger, *credits, FREE_BET_PARAMETER, MONEY_AMOUNT)) {
        setMeter(CommonMeterModel::FREE_CREDIT_METER, *freeBet, currency);
    }
    if (auto bonusPercent = numberParameter(*_logger, *credits, BONUS_PERCENT_PARAMETER, PERCENTAGE)) {
        // A percentage is no sum of money, so this meter gets no currency.
        setMeter(CommonMeterModel::BONUS_BAR_METER, *bonusPercent, std::nullopt);
    }
    setMeter(CommonMeterModel::CREDIT_METER, credits->amount, currency);
    // Only reached outside a round, where no stake or win is pending.
    setMeter(CommonMeterModel::STAKE_METER, 0, currency);
    setMeter(CommonMeterModel::WIN_METER, 0, currency);
    setMeter(CommonMeterModel::CREDIT_METER, credits->amount, currency);
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_CURRENCY_ID_ACTION,
                std::make_shared<platform::Text>(credits->currency));
}

void CommonGameCreditsLogic::setMeter(const std::string& type, double value,
                                      const std::optional<std::string>& currency) {
    // A value that amountNamed refuses raises no action, so that meter keeps what it shows while
    // the others are still updated.
    if (!amountNamed(value)) {
        return;
    }
    auto meter = std::make_shared<CommonMeterModel>();
    meter->Type = type;
    meter->Value = value;
    meter->Currency = currency;
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_METER_ACTION, meter);
}

} // namespace games::common::mvc::logic
