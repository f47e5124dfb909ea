/*
 * Plays the game view without graphics: it hears the actions the logics raise for a view and at
 * once raises the answer that an animation would give at its end. The hold switches suppress an
 * answer, which a later call of reportRunning(), finishAccounting(), playRed() or collect() then
 * gives. Counters record free games, gambles and accounted wins. The gamble keeps its offer and
 * ids between actions, so its steps depend on their order.
 */
#include "slotgame/common/logic/StubGameViewSupport.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/RoundModels.h"

namespace common::testing {

using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using A = common::actions::BrivaneActionCreator;
namespace gameModel = ::client::interfaces::game::model;

const std::string StubGameView::ID = "Test.StubGameView";

void StubGameView::define(online::mvc::client::interfaces::logic::ILogicFactory& logics) {
    logics.defineLogic(ID, LogicClass::of<StubGameView>("StubGameView"),
                       online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    // Has to name the same actions as the branches of handleAction(); a branch without its entry
    // here is not reached through the factory.
    for (const std::string* action : std::initializer_list<const std::string*>{
             &SlotCommonActionsCreator::START_SPINNING_ACTION, &A::STOP_SPINNING,
             &A::RESET_WIN_PRESENTATION_ACTION, &A::WINLINE_ANIMATION_ACTION, &A::ACCOUNT_WIN_ACTION,
             &A::ANIMATE_GAME_OVER, &A::START_GAMBLE_ACTION, &A::SHOW_GAMBLE_RESULT_ACTION,
             &A::END_GAMBLE_ACTION, &SlotCommonActionsCreator::START_FREE_GAMES_ACTION}) {
        logics.defineLogicAction(*action, ID);
    }
}

void StubGameView::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

void StubGameView::reportRunning() {
    raise(A::START_SPINNING_DONE_ACTION);
}

void StubGameView::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == SlotCommonActionsCreator::START_SPINNING_ACTION) {
        // A new spin allows one gamble again.
        gambled = false;
        if (!holdSpinning) {
            reportRunning();
        }
    } else if (actionId == A::STOP_SPINNING) {
        raise(A::SPINNING_DONE_ACTION);
    } else if (actionId == A::RESET_WIN_PRESENTATION_ACTION) {
        // A missing model or one of another type counts as a normal reset and is answered. With
        // replayLoops at 2 the first two background resets are answered and the third is left
        // open, which keeps a replay from going round without end.
        auto reset = std::dynamic_pointer_cast<models::WinPresentationModel>(model);
        if (reset && reset->isBackgroundWin) {
            if (replaysAnswered >= replayLoops) {
                return;
            }
            ++replaysAnswered;
        }
        raise(A::RESET_WIN_PRESENTATION_DONE);
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        // As the game view does when it shows a win.
        raise(A::DISABLE_ONE_SHOT_START);
        raise(A::UPDATE_WIN_METER);
        raise(A::PRESENTATION_DONE);
    } else if (actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        ++freeGames;
    } else if (actionId == A::ACCOUNT_WIN_ACTION) {
        // Counted before the hold is looked at, so a held win is counted too.
        ++accountedWins;
        if (!holdAccounting) {
            finishAccounting();
        }
    } else if (actionId == A::ANIMATE_GAME_OVER) {
        raise(A::ANIMATE_GAME_OVER_DONE);
    } else if (actionId == A::START_GAMBLE_ACTION) {
        // Stored before the hold check, so that playRed() or collect() can still act on the offer
        // later when the gamble is held.
        _offer = std::dynamic_pointer_cast<gameModel::SecondaryGameChoiceModel>(model);
        if (!_offer || holdGamble) {
            return;
        }
        const auto& infos = _offer->secondaryGameInfos();
        // After one gamble in a round the next offer is collected, so a won gamble is not played
        // again.
        if (gambleOnRed && !gambled && infos && !infos->empty()) {
            playRed();
        } else {
            collect();
        }
    } else if (actionId == A::SHOW_GAMBLE_RESULT_ACTION) {
        // Both ids come from playRed(), not from the model of this action.
        raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
              std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                  _gameId, _secondaryGameId));
    } else if (actionId == A::END_GAMBLE_ACTION) {
        raise(A::END_GAMBLE_DONE_ACTION);
    }
}

void StubGameView::playRed() {
    // Checked again because the call need not come from handleAction(), which has its own checks.
    if (!_offer || !_offer->secondaryGameInfos() || _offer->secondaryGameInfos()->empty()) {
        return;
    }
    const auto& infos = _offer->secondaryGameInfos();
    // Set before the raise at the end, which can bring the next START_GAMBLE_ACTION back before it
    // returns; the two ids are stored ahead of it for the same reason.
    gambled = true;
    ++gambles;
    auto stake = std::make_shared<gameModel::SecondaryWagerModel>();
    stake->gameId(_offer->gameId());
    stake->secondaryGameId(infos->front()->secondaryGameId());
    stake->currency("EUR");
    stake->betAmount(infos->front()->maxBetAmount());
    stake->AddNamedParameter("gambleInput", std::make_shared<platform::Text>("RED"));
    _secondaryGameId = infos->front()->secondaryGameId().value_or("");
    _gameId = _offer->gameId();
    raise(CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION, stake);
}

void StubGameView::collect() {
    // The offer stays stored after the reject; without one nothing is raised.
    if (_offer) {
        raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
              std::make_shared<platform::Text>(_offer->gameId()));
    }
}

void StubGameView::finishAccounting() {
    raise(A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION);
}

} // namespace common::testing
