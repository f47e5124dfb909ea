/*
 * Plays a complete game round in tests, with a stub in place of the game view and hand-written XML
 * in place of the server. The stub answers each presentation action with the matching "done"
 * action, so the real logics move on without animations. BrivaneRound registers the actions,
 * logics and stub, then feeds in responses that quote the id of the last command sent. A test
 * calls ready first, then spin, and then the answer functions in the order in which the game sends
 * its requests.
 */
#include "common/logic/BrivaneRoundSupport.h"

#include "client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "client/interfaces/game/model/SecondaryWagerModel.h"
#include "common/actions/BrivaneActionCreator.h"
#include "common/logic/BrivaneLogicCreator.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/logic/LogicActions.h"
#include "games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "games/slot/common/actions/SlotCommonActionsCreator.h"
#include "games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "online/mvc/client/interfaces/logic/LogicClass.h"
#include "online/mvc/client/interfaces/logic/LogicStates.h"
#include "platform/number/NumberText.h"

namespace common::testing {

using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using A = common::actions::BrivaneActionCreator;
using L = common::logic::BrivaneLogicCreator;
namespace gameModel = ::client::interfaces::game::model;

const std::string StubGameView::ID = "Test.StubGameView";

namespace {

// Stands in for a logic whose part the stub plays.
class IgnoringLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
};

std::string number(double value) {
    return platform::number::toString(value);
}

} // namespace

// Registers the stub and routes to it the nine actions that handleAction has a branch for. An
// action added to one of the two places needs adding to the other, or it is either never delivered
// or silently ignored.
void StubGameView::define(online::mvc::client::interfaces::logic::ILogicFactory& logics) {
    logics.defineLogic(ID, LogicClass::of<StubGameView>("StubGameView"),
                       online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    for (const std::string* action : std::initializer_list<const std::string*>{
             &SlotCommonActionsCreator::START_SPINNING_ACTION, &A::STOP_SPINNING,
             &A::RESET_WIN_PRESENTATION_ACTION, &A::WINLINE_ANIMATION_ACTION, &A::ACCOUNT_WIN_ACTION,
             &A::ANIMATE_GAME_OVER, &A::START_GAMBLE_ACTION, &A::SHOW_GAMBLE_RESULT_ACTION,
             &A::END_GAMBLE_ACTION}) {
        logics.defineLogicAction(*action, ID);
    }
}

void StubGameView::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    games::common::mvc::logic::raiseAction(getLogicFactory(), actionId, model);
}

// Called at once when spinning starts, or by the test itself when holdSpinning is set, which lets
// it act while the reels have not yet reported running.
void StubGameView::reportRunning() {
    raise(A::START_SPINNING_DONE_ACTION);
}

// Replies are raised from inside the handler, so state that a later action relies on has to be
// stored before the raise.
void StubGameView::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == SlotCommonActionsCreator::START_SPINNING_ACTION) {
        // A new spin allows one new gamble.
        gambled = false;
        if (!holdSpinning) {
            reportRunning();
        }
    } else if (actionId == A::STOP_SPINNING) {
        raise(A::SPINNING_DONE_ACTION);
    } else if (actionId == A::RESET_WIN_PRESENTATION_ACTION) {
        auto reset = std::dynamic_pointer_cast<models::WinPresentationModel>(model);
        if (reset && reset->isBackgroundWin) {
            // Limits the replays of a background win. With replayLoops at 2, the first two
            // background resets are answered and the third gets no reply, so the presentation
            // rests there. Other resets, including those without a model, are always answered and
            // not counted.
            if (replaysAnswered >= replayLoops) {
                return;
            }
            ++replaysAnswered;
        }
        raise(A::RESET_WIN_PRESENTATION_DONE);
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        // The meter update goes out before the presentation is reported done.
        raise(A::UPDATE_WIN_METER);
        raise(A::PRESENTATION_DONE);
    } else if (actionId == A::ACCOUNT_WIN_ACTION) {
        raise(A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION);
    } else if (actionId == A::ANIMATE_GAME_OVER) {
        raise(A::ANIMATE_GAME_OVER_DONE);
    } else if (actionId == A::START_GAMBLE_ACTION) {
        auto choice = std::dynamic_pointer_cast<gameModel::SecondaryGameChoiceModel>(model);
        if (!choice) {
            return;
        }
        const auto& infos = choice->secondaryGameInfos();
        // Gambles at most once per spin, and only if the choice offers a secondary game. When
        // START_GAMBLE_ACTION arrives again after that gamble, the else branch declines it with
        // the game id, which ends in a collect.
        if (gambleOnRed && !gambled && infos && !infos->empty()) {
            // Set before the wager is raised, so an offer that follows from it is already
            // declined.
            gambled = true;
            auto stake = std::make_shared<gameModel::SecondaryWagerModel>();
            stake->gameId(choice->gameId());
            stake->secondaryGameId(infos->front()->secondaryGameId());
            stake->currency("EUR");
            // Stakes the highest amount that the first offered game allows.
            stake->betAmount(infos->front()->maxBetAmount());
            stake->AddNamedParameter("gambleInput", std::make_shared<platform::Text>("RED"));
            // Both ids are kept for SHOW_GAMBLE_RESULT_ACTION, which reports the presentation as
            // ended under them. A missing secondary id becomes an empty string.
            _secondaryGameId = infos->front()->secondaryGameId().value_or("");
            _gameId = choice->gameId();
            raise(CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION, stake);
        } else {
            raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
                  std::make_shared<platform::Text>(choice->gameId()));
        }
    } else if (actionId == A::SHOW_GAMBLE_RESULT_ACTION) {
        raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
              std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                  _gameId, _secondaryGameId));
    } else if (actionId == A::END_GAMBLE_ACTION) {
        raise(A::END_GAMBLE_DONE_ACTION);
    }
}

// The lambda does the wiring for the slot round: actions first, then the logics, then the stub
// with its routes. GAMBLE_LOGIC is replaced before defineLogics runs, because the stub plays the
// gamble part itself.
BrivaneRound::BrivaneRound()
    : slot([](const auto& actions, const auto& logics) {
          A(actions).configureActions();
          L::GAMBLE_LOGIC = LogicClass::of<IgnoringLogic>("IgnoringLogic");
          struct Creator : L {
              using L::L;
              void defineGameSpecificLogic() override {
                  // The base call runs first so that nothing it assigns can overwrite the two test
                  // classes set below.
                  L::defineGameSpecificLogic();
                  GAME_STATE_LOGIC = LogicClass::of<TestStateLogic>("TestStateLogic");
                  WIN_ANIMATION_LOGIC =
                      LogicClass::of<logic::BrivaneWinAnimationLogic>("BrivaneWinAnimationLogic");
              }
          };
          Creator(logics).defineLogics();
          StubGameView::define(*logics);
      }),
      round(slot.round) {}

BrivaneRound::~BrivaneRound() = default;

// The cast to a reference throws std::bad_cast if another class is registered under the id, so a
// wiring mistake fails at once.
TestStateLogic& BrivaneRound::state() const {
    return dynamic_cast<TestStateLogic&>(*round.logics->getLogicInstance(L::GAME_STATE_LOGIC_ID));
}

logic::BrivaneWinAnimationLogic& BrivaneRound::win() const {
    return dynamic_cast<logic::BrivaneWinAnimationLogic&>(
        *round.logics->getLogicInstance(L::WIN_ANIMATION_LOGIC_ID));
}

StubGameView& BrivaneRound::view() const {
    return dynamic_cast<StubGameView&>(*round.logics->getLogicInstance(StubGameView::ID));
}

// Sends a base and a free spin configuration and then the starting credit. Both carry the combo
// "w1", three of the first symbol in the list, so a win entry can name it in either game. The row
// is added before the list is handed to the free spin configuration, which keeps the two alike.
void BrivaneRound::ready(double credit) {
    base = games::slot::common::testing::baseConfig("1", 3, 6);
    auto row = std::make_shared<games::slot::common::logic::imp::models::SlotCommonWinComboModel>();
    row->winComboId = "w1";
    row->winComboTrigger.assign(3, (*base->ListOfSymbols)[0]);
    base->addWinComboToListOfWinCombos(row);
    freeSpins = games::slot::common::testing::baseConfig("FS", 3, 6);
    freeSpins->GameType = games::slot::common::logic::imp::types::SlotCommonGameType::FREE_SPIN;
    freeSpins->ListOfWinCombos = base->ListOfWinCombos;
    raise(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, base);
    raise(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, freeSpins);
    slot.credit(credit);
}

void BrivaneRound::spin() {
    raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
}

// Returns a reference, so the empty case needs a static string that outlives the call. Copy the
// text if it has to be kept while the round goes on.
const std::string& BrivaneRound::lastSent() const {
    static const std::string none;
    return round.transport->sent.empty() ? none : round.transport->sent.back();
}

// The response quotes the latest command id, so the wager must have been sent before this is
// called. An empty outcome leaves the SlotGameOutcome parameter out altogether. The stake is fixed
// at 0.5 whatever was bet.
void BrivaneRound::answerWager(const std::string& outcome, double finalCredits,
                               const std::string& betStatus) {
    round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\" FinalCredits=\"" +
                  number(finalCredits) + "\"><BetInfo BetId=\"B1\" Status=\"" + betStatus + "\"/>" +
                  (outcome.empty()
                       ? ""
                       : games::slot::common::testing::SlotRound::parameter("SlotGameOutcome", outcome)) +
                  "</PrimaryWagerResponse>");
}

// Attributes and children are inserted as they stand, so the caller must pass well-formed XML
// pieces.
void BrivaneRound::answerGameEnd(const std::string& attributes, const std::string& children) {
    round.receive("<PrimaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" " + attributes + ">" + children +
                  "</PrimaryGameEndedResponse>");
}

// Answers for the fixed secondary game "S1", whatever id the stub staked on.
void BrivaneRound::answerGambleWager(double winAmount) {
    round.receive("<SecondaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" WinAmount=\"" +
                  number(winAmount) + "\"/>");
}

// The state is written into GameState unchanged, so the caller passes the full state name, such as
// the GameCycleStates.GameIdleActive used in answerCollect.
void BrivaneRound::answerGambleEnd(const std::string& state, double finalCredits) {
    round.receive("<SecondaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" GameState=\"" + state +
                  "\" FinalCredits=\"" + number(finalCredits) + "\"/>");
}

// Answers a declined gamble, the request that follows when the stub raises
// SECONDARY_GAME_REJECTED_ACTION. The game state is fixed to idle, and only the final credits
// vary.
void BrivaneRound::answerCollect(double finalCredits) {
    round.receive("<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.GameIdleActive\" "
                  "FinalCredits=\"" +
                  number(finalCredits) + "\"/>");
}

std::string outcome(const std::string& gameId, const std::string& stops, const std::string& children) {
    return games::slot::common::testing::outcomeDocument(gameId, stops, 0, children);
}

// The count attribute comes from the vector's size, so it agrees with the entries written. Two
// wins give NumOfPaylineWonCombos="2" and two elements in the given order; an empty vector gives
// "0" and an empty list element.
std::string paylineWins(const std::vector<LineWinEntry>& wins) {
    std::string list = "<PaylineWonComboList NumOfPaylineWonCombos=\"" + std::to_string(wins.size()) + "\">";
    for (const auto& win : wins) {
        list += "<PaylineWonCombo WonComboId=\"" + win.combo + "\" WonAmount=\"" + number(win.amount) +
                "\" PaylineId=\"" + win.payline + "\"/>";
    }
    return list + "</PaylineWonComboList>";
}

} // namespace common::testing
