#include "slotgame/common/logic/BrivaneRoundSupport.h"

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace common::testing {

using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using A = common::actions::BrivaneActionCreator;
using L = common::logic::BrivaneLogicCreator;
namespace {

std::string number(double value) {
    return platform::number::toString(value);
}

// The test is for presence, not value: a credit of 0 is still written, and only a missing one
// drops the attribute. The leading space lets it follow another attribute directly.
std::string creditsAttribute(std::optional<double> finalCredits) {
    return finalCredits ? " FinalCredits=\"" + number(*finalCredits) + "\"" : std::string();
}

} // namespace

// The slot member is declared before the round reference, so it is built by the time the reference
// binds to its inner round.
BrivaneRound::BrivaneRound()
    : slot([](const auto& actions, const auto& logics) {
          A(actions).configureActions();
          struct Creator : L {
              using L::L;
              void defineGameSpecificLogic() override {
                  // The base definitions run first so that the two assignments below replace them;
                  // the other way round the base could overwrite the test's choices.
                  L::defineGameSpecificLogic();
                  GAME_STATE_LOGIC = LogicClass::of<TestStateLogic>("TestStateLogic");
                  WIN_ANIMATION_LOGIC =
                      LogicClass::of<logic::BrivaneWinAnimationLogic>("BrivaneWinAnimationLogic");
              }
              // The stub plays the gamble.
              void defineGambleLogic() override {}
          };
          Creator(logics).defineLogics();
          StubGameView::define(*logics);
      }),
      round(slot.round) {
    // The pointer shares ownership with the gui member, so popups the logics request are noted in
    // the object the test reads.
    logic::BrivaneGuiServicesLogic(nullptr).setService(
        std::shared_ptr<::client::interfaces::gui::IGuiServices>(gui));
}

// With keepsPopups, a request below the level on screen returns -1 and is not noted: level 3 is
// refused while 5 is showing, but another 5 replaces it, without calling the replaced popup's
// callback. Otherwise the result is the number noted so far, starting at 1.
int PopupNotingGui::showMessage(const ::client::interfaces::gui::ConfigFormModelPtr& request) {
    if (keepsPopups) {
        if (onScreen && request->MessageLevel() < onScreen->MessageLevel()) {
            return -1;
        }
        onScreen = request;
    }
    popups.push_back(std::to_string(request->MessageLevel()) + " " + request->Title() + " / " +
                     request->Message());
    return static_cast<int>(popups.size());
}

void PopupNotingGui::answer(const std::string& button) {
    // The popup leaves the screen before its callback runs, so a popup shown by the callback is
    // neither refused by the old level nor cleared afterwards.
    auto closed = std::move(onScreen);
    onScreen.reset();
    // A popup without a callback is still closed; with none on screen the call does nothing.
    if (!closed || !closed->callbackRef()) {
        return;
    }
    auto event = std::make_shared<::client::interfaces::gui::WinFormEvent>(
        ::client::interfaces::gui::WinFormEvent::FORM_CLOSED);
    event->setPressedButtonName(button);
    closed->callbackRef()(event);
}

BrivaneRound::~BrivaneRound() = default;

// The cast holds because the constructor registered TestStateLogic under this id; any other type
// would throw std::bad_cast.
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

void BrivaneRound::ready(double credit) {
    base = games::slot::common::testing::baseConfig("1", 3, 6);
    auto row = std::make_shared<games::slot::common::logic::imp::models::SlotCommonWinComboModel>();
    row->winComboId = "w1";
    // Three of the first symbol make "w1", the combination id that win lists in the outcomes refer
    // to.
    row->winComboTrigger.assign(3, (*base->ListOfSymbols)[0]);
    base->addWinComboToListOfWinCombos(row);
    freeSpins = games::slot::common::testing::baseConfig("FS", 3, 6);
    freeSpins->GameType = games::slot::common::logic::imp::types::SlotCommonGameType::FREE_SPIN;
    // Taken after the row was added, so "w1" is known in the free games too.
    freeSpins->ListOfWinCombos = base->ListOfWinCombos;
    raise(CommonActionsCreator::SET_DENOMINATION_ACTION, std::make_shared<platform::Number>(0.01));
    raise(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, base);
    raise(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, freeSpins);
    // The credit comes last because the first credit update at idle starts the idle chain, which
    // should find the configurations in place.
    slot.credit(credit);
}

// Only starts the round; it then waits for answerWager().
void BrivaneRound::spin() {
    raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
}

const std::string& BrivaneRound::lastSent() const {
    // Static, so a reference can be returned even when nothing has been sent.
    static const std::string none;
    return round.transport->sent.empty() ? none : round.transport->sent.back();
}

// The credit given here is the base for the round's win: 99.5 here and 110.5 at the end make a win
// of 11. An empty outcome leaves out the whole parameter.
void BrivaneRound::answerWager(const std::string& outcome, std::optional<double> finalCredits,
                               const std::string& betStatus) {
    round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\"" +
                  creditsAttribute(finalCredits) + "><BetInfo BetId=\"B1\" Status=\"" + betStatus + "\"/>" +
                  (outcome.empty()
                       ? ""
                       : games::slot::common::testing::SlotRound::parameter("SlotGameOutcome", outcome)) +
                  "</PrimaryWagerResponse>");
}

// Attributes and children go in verbatim, so the caller writes the quotes. An unfinished end
// carries the next game's outcome as a child; one that offers a gamble carries gambleOffer().
void BrivaneRound::answerGameEnd(const std::string& attributes, const std::string& children) {
    round.receive("<PrimaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" " + (bareGambleAnswers ? "" : "GameId=\"G1\" ") + attributes +
                  ">" + children + "</PrimaryGameEndedResponse>");
}

std::string BrivaneRound::gambleOffer() const {
    // The explicit std::string is needed because two character pointers cannot be joined with +.
    return std::string("<SecondaryGameInfo ") + (bareGambleAnswers ? "" : "SecondaryGameId=\"S1\" ") +
           "Type=\"RedBlackGamble\" MaxBetAmount=\"5.5\" PossibleWinAmount=\"11\" Currency=\"EUR\">" +
           games::slot::common::testing::SlotRound::parameter("gambleSave", "2.75") + "</SecondaryGameInfo>";
}

// The amount alone picks result and card, so they cannot disagree: 11 gives WIN with HEARTS, 0
// gives LOSE with SPADES.
void BrivaneRound::answerGambleWager(double winAmount) {
    const std::string ids =
        bareGambleAnswers ? "" : " GameId=\"G1\" SecondaryGameId=\"S1\" SecondaryGame=\"true\"";
    round.receive("<SecondaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\"" + ids + " WinAmount=\"" + number(winAmount) + "\">" +
                  games::slot::common::testing::SlotRound::parameter(
                      "SlotGameOutcome",
                      winAmount > 0 ? gambleOutcome("WIN", "HEARTS") : gambleOutcome("LOSE", "SPADES")) +
                  "</SecondaryWagerResponse>");
}

// The state decides what follows: the idle state closes the gamble, while the choice state with a
// new gambleOffer() as children starts it again.
void BrivaneRound::answerGambleEnd(const std::string& state, std::optional<double> finalCredits,
                                   const std::string& children) {
    round.receive(
        "<SecondaryGameEndedResponse CommandId=\"" + round.lastCommandId() + "\" CommandType=\"Response\"" +
        (bareGambleAnswers ? "" : " GameId=\"G1\" SecondaryGameId=\"S1\"") + " GameState=\"" + state + "\"" +
        creditsAttribute(finalCredits) + ">" + children + "</SecondaryGameEndedResponse>");
}

// The state is fixed to idle, so a collect leads straight to accounting the win. Without a credit,
// the last one the server gave stands.
void BrivaneRound::answerCollect(std::optional<double> finalCredits) {
    round.receive("<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\"" + (bareGambleAnswers ? "" : " GameId=\"G1\"") +
                  " GameState=\"GameCycleStates.GameIdleActive\"" + creditsAttribute(finalCredits) + "/>");
}

// Stops are separated by bars, one per reel: "5|0|3" puts the reels at 5, 0 and 3.
std::string outcome(const std::string& gameId, const std::string& stops, const std::string& children) {
    return games::slot::common::testing::outcomeDocument(gameId, stops, 0, children);
}

// The stops are mere filler; the step's result travels in the two custom parameters, whose number
// is written out and must match the list.
std::string gambleOutcome(const std::string& result, const std::string& card) {
    return games::slot::common::testing::outcomeDocument(
        "1", "0|0|0", 0,
        "<CustomParameterList NumOfParameters=\"2\"><CustomParameters Name=\"gambleResult\" Value=\"" +
            result + "\"/><CustomParameters Name=\"gambleDiceOutcome\" Value=\"" + card +
            "\"/></CustomParameterList>");
}

// The count comes from the vector, so an empty one gives a valid list that announces 0 wins.
std::string paylineWins(const std::vector<LineWinEntry>& wins) {
    std::string list = "<PaylineWonComboList NumOfPaylineWonCombos=\"" + std::to_string(wins.size()) + "\">";
    for (const auto& win : wins) {
        list += "<PaylineWonCombo WonComboId=\"" + win.combo + "\" WonAmount=\"" + number(win.amount) +
                "\" PaylineId=\"" + win.payline + "\"/>";
    }
    return list + "</PaylineWonComboList>";
}

} // namespace common::testing
