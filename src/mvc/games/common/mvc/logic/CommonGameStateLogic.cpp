/*
 * Keeps what the other logics need to know about the current round: the state, the wager answers,
 * the money, stake and win, and the fun-play and restore flags. Actions change these values, and
 * readProperty gives them out by name through a table of getters. The meter methods all run
 * through showAmount, which stores an amount and then raises its meter update, so the kept value
 * and the displayed one come from the same call.
 */
#include "mvc/games/common/mvc/logic/CommonGameStateLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/actions/PropertyTable.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using models::CommonMeterModel;
namespace gameModel = client::interfaces::game::model;

namespace {

// The names are what callers of readProperty pass as strings, so renaming an entry breaks its
// readers without a compile error.
const online::mvc::client::interfaces::actions::PropertyTable<CommonGameStateLogic>& properties() {
    using Logic = CommonGameStateLogic;
    // Built on the first call and then shared by all instances. That works because a getter
    // receives the logic to read as an argument and captures no instance.
    static const auto table = [] {
        online::mvc::client::interfaces::actions::PropertyTable<Logic> t;
        // The getters capture these helpers by value, as the helpers themselves are gone once the
        // table has been built.
        auto number = [](double value) { return std::make_shared<platform::Number>(value); };
        auto flag = [](bool value) { return std::make_shared<platform::Flag>(value); };
        t.add("GameState", [](const Logic& l) { return std::make_shared<platform::Text>(l.GameState()); })
            .add("PreviousGameState",
                 [](const Logic& l) { return std::make_shared<platform::Text>(l.PreviousGameState()); })
            .add("PrimaryWagerResponse", [](const Logic& l) { return l.PrimaryWagerResponse(); })
            .add("SecondaryWagerResponse", [](const Logic& l) { return l.SecondaryWagerResponse(); })
            .add("CurrentGameId",
                 [](const Logic& l) -> platform::ObjectPtr {
                     // Without a running game the property is a null object, not an empty text, so
                     // readers must test it before use.
                     return l.CurrentGameId() ? std::make_shared<platform::Text>(*l.CurrentGameId())
                                              : nullptr;
                 })
            .add("CurrentMoney", [number](const Logic& l) { return number(l.CurrentMoney()); })
            .add("CurrentStake", [number](const Logic& l) { return number(l.CurrentStake()); })
            .add("CurrentWin", [number](const Logic& l) { return number(l.CurrentWin()); })
            .add("FreePlay", [flag](const Logic& l) { return flag(l.FreePlay()); })
            .add("SecondaryGame", [flag](const Logic& l) { return flag(l.SecondaryGame()); })
            .add("ProcessingRestore", [flag](const Logic& l) { return flag(l.ProcessingRestore()); });
        return t;
    }();
    return table;
}

} // namespace

CommonGameStateLogic::CommonGameStateLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _primaryWagerResponse(std::make_shared<gameModel::PrimaryWagerResponseModel>()) {
    // A new logic starts idle and with an empty answer object, so PrimaryWagerResponse can be read
    // before the first wager.
    _gameState.setGameState(models::CommonGameStateModel::GAME_IDLE);
}

void CommonGameStateLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                        const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::FREE_PLAY_DETECTED_ACTION) {
        // No action handled here resets the flag: once detected, fun play holds for this instance.
        _freePlay = true;
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION) {
        // The stored answer, not the action's: a subclass stores what it accepts first.
        if (_primaryWagerResponse) {
            setStakeMeter(_primaryWagerResponse->totalStake());
        }
    } else if (actionId == CommonActionsCreator::ADDITIONAL_GAME_ACTION) {
        // A model of another type arrives in handleAdditionalGame as null.
        handleAdditionalGame(std::dynamic_pointer_cast<gameModel::PrimaryGameEndedResponseModel>(model));
    } else if (actionId == CommonActionsCreator::RESTORE_STARTED_ACTION) {
        // Set by the action that CommonConfigurationLogic raises when the server sends restore
        // details, and held until RESTORE_FINISHED_ACTION.
        _processingRestore = true;
    } else if (actionId == CommonActionsCreator::RESTORE_FINISHED_ACTION) {
        _processingRestore = false;
    }
}

platform::ObjectPtr CommonGameStateLogic::readProperty(const std::string& name) const {
    return properties().read(*this, name);
}

void CommonGameStateLogic::destroy() {
    // From here on the stored answer is null, which is why the wager response branch of
    // handleAction tests it.
    _primaryWagerResponse.reset();
    LogicBaseC::destroy();
}

void CommonGameStateLogic::setCreditMeter(double value) {
    showAmount(_currentMoney, value, CommonMeterModel::CREDIT_METER, false);
}

// Differs from setCreditMeter only in the animate flag; both write the same kept amount.
void CommonGameStateLogic::animateCreditMeter(double value) {
    showAmount(_currentMoney, value, CommonMeterModel::CREDIT_METER, true);
}

void CommonGameStateLogic::setStakeMeter(double value) {
    showAmount(_currentStake, value, CommonMeterModel::STAKE_METER, false);
}

void CommonGameStateLogic::setWinMeter(double value) {
    showAmount(_currentWin, value, CommonMeterModel::WIN_METER, false);
}

void CommonGameStateLogic::animateWinMeter(double value) {
    showAmount(_currentWin, value, CommonMeterModel::WIN_METER, true);
}

// Takes the field to update by reference, so one method serves money, stake and win. A refused
// value changes neither the field nor the meter.
void CommonGameStateLogic::showAmount(double& kept, double value, const std::string& type, bool animate) {
    if (!amountNamed(value)) {
        return;
    }
    // Stored before the meter is told, so whoever reacts to the update reads the new amount. With
    // animateWinMeter(25), CurrentWin is 25 at once, however long the display takes to count up.
    kept = value;
    updateMeter(value, type, animate);
}

void CommonGameStateLogic::updateMeter(double value, const std::string& type, bool animate) {
    // The namespace has to be written out: the member of the same name hides the free function,
    // and the call would not compile without it.
    logic::updateMeter(getLogicFactory(), value, type, animate);
}

} // namespace games::common::mvc::logic
