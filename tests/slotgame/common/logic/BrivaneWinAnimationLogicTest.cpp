/*
 * Checks how payline wins become animated lines and in what order a win presentation runs. The
 * first tests call the sequencer's own methods without a registry, on data built by hand. The
 * later ones play whole presentations in a round: present() prepares the round state and raises
 * the action, the stub view answers the steps, and the list of raised actions is the evidence. A
 * mark limits a check to what was raised after it.
 */
#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using testing::BrivaneRound;
using testing::LineWinEntry;
using A = common::actions::BrivaneActionCreator;
using Ids = std::vector<std::string>;
namespace xml = games::slot::common::logic::imp::xmlmodels;
namespace slotModels = games::slot::common::logic::imp::models;

const char* LOGGER = "net.lumora.online.brivane.common.logic.BrivaneWinAnimationLogic";

// The services of the sequencer, reached without a registry.
class ExposedWinLogic : public BrivaneWinAnimationLogic {
public:
    ExposedWinLogic() : BrivaneWinAnimationLogic(nullptr) {}
    using BrivaneWinAnimationLogic::_gameConfig;
    using BrivaneWinAnimationLogic::_outcome;
    using BrivaneWinAnimationLogic::checkForWinX2Occurence;
    using BrivaneWinAnimationLogic::initLineWinModel;
    using BrivaneWinAnimationLogic::overrideFromLeft;
};

// Five reels; paylines 0 to 3 with the floors given; combinations "c3" and "c4" of three and
// four symbols 4.
std::shared_ptr<slotModels::SlotCommonConfigModel> fiveReels() {
    auto config = std::make_shared<slotModels::SlotCommonConfigModel>();
    config->NumberOfReels = 5;
    int id = 0;
    // Paylines are stored under Ids 1 to 4, while the wins below name them from 0: win payline "2"
    // finds the third list. An entry of -1 means the line does not cross that reel, and the last
    // list covers two of the five reels.
    for (const char* floors : {"1|-1|2|-1|-1", "1|1|1|1|1", "-1|0|0|0|0", "2|2"}) {
        auto payline = std::make_shared<slotModels::SlotCommonPaylineModel>();
        payline->Id = std::to_string(++id);
        payline->ReelFloorList = floors;
        config->addPaylineToListOfPaylines(payline);
    }
    auto symbol = std::make_shared<slotModels::SlotCommonSymbolModel>();
    symbol->Id = "4";
    for (int count : {3, 4}) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = "c" + std::to_string(count);
        combo->winComboTrigger.assign(static_cast<std::size_t>(count), symbol);
        config->addWinComboToListOfWinCombos(combo);
    }
    return config;
}

TEST(BrivaneWinAnimationLogicTest, ALineWinStartsAtTheFirstReelOnTheLineInItsDirection) {
    enum class Direction { Unsaid, Left, Right, Centre };
    struct Case {
        const char* what;
        const char* payline;
        const char* combo;
        Direction direction;
        bool overrideFromLeft;
        bool placed;
        std::int32_t startReel;
        bool fromLeft;
        std::vector<std::int32_t> floors;
    };
    // With three symbols on five reels a centre win starts at reel 1, (5 - 3) / 2, and with four
    // at reel 0, since the half is dropped. A win from the right starts at the last reel, 4, and
    // steps back over entries of -1: the list 1, -1, 2, -1, -1 leads to reel 2. A short list is
    // filled with 0, which is a floor, so there the search stops at reel 4 at once.
    const std::vector<Case> cases = {
        {"from the right past two reels off the line",
         "0",
         "c3",
         Direction::Right,
         false,
         true,
         2,
         false,
         {1, -1, 2, -1, -1}},
        {"a centre win of three", "1", "c3", Direction::Centre, false, true, 1, true, {1, 1, 1, 1, 1}},
        {"a centre win of four", "1", "c4", Direction::Centre, false, true, 0, true, {1, 1, 1, 1, 1}},
        {"from the left past a reel off the line",
         "2",
         "c3",
         Direction::Left,
         false,
         true,
         1,
         true,
         {-1, 0, 0, 0, 0}},
        {"no direction said", "1", "c3", Direction::Unsaid, false, true, 0, true, {1, 1, 1, 1, 1}},
        {"from the right, overridden", "0", "c3", Direction::Right, true, true, 0, true, {1, -1, 2, -1, -1}},
        {"a short floor list", "3", "c3", Direction::Right, false, true, 4, false, {2, 2, 0, 0, 0}},
        {"a payline the configuration lacks", "99", "c3", Direction::Left, false, false, 0, true, {}},
        {"a payline id that is no number", "x", "c3", Direction::Left, false, false, 0, true, {}},
        {"a combination the configuration lacks", "1", "c9", Direction::Left, false, false, 0, true, {}},
    };
    for (const Case& c : cases) {
        ExposedWinLogic logic;
        logic._gameConfig = fiveReels();
        logic.overrideFromLeft = c.overrideFromLeft;
        xml::PaylineWonCombo win;
        win.PaylineId = c.payline;
        win.WonComboId = c.combo;
        win.WonAmount = 1.5;
        // The value counts only with its Specified flag. Unsaid leaves isFromLeft false and
        // unflagged, yet that row expects a win from the left, so a logic that read the bare value
        // would fail.
        win.isFromLeftSpecified = c.direction == Direction::Left || c.direction == Direction::Right;
        win.isFromLeft = c.direction == Direction::Left;
        win.isCenterSpecified = c.direction == Direction::Centre;
        win.isCenter = c.direction == Direction::Centre;
        models::LineWin line;
        ASSERT_EQ(logic.initLineWinModel(win, line), c.placed) << c.what;
        // A refused win has no line to compare, so the reel, direction and floors in those rows
        // are not read.
        if (!c.placed) {
            continue;
        }
        EXPECT_EQ(line.startReel, c.startReel) << c.what;
        EXPECT_EQ(line.isFromLeft, c.fromLeft) << c.what;
        EXPECT_EQ(line.symbolPositions, c.floors) << c.what;
        EXPECT_EQ(line.winLine, std::stoi(c.payline)) << c.what;
        EXPECT_EQ(line.numberOfSymbols(), std::string(c.combo) == "c4" ? 4 : 3) << c.what;
        EXPECT_EQ(line.winSymbol, 4) << c.what;
        EXPECT_DOUBLE_EQ(line.winAmount, 1.5) << c.what;
    }
}

// The combination with its amount of 4 is in the list both times; NumOfBonusWonCombos alone
// decides. With 0 the check returns false, the state is done and the partial win 0; with 1 it also
// switches the state and books the 4.
TEST(BrivaneWinAnimationLogicTest, OnlyABonusListWithEntriesStartsTheDoubledWin) {
    for (std::int32_t count : {0, 1}) {
        ExposedWinLogic logic;
        logic._outcome = std::make_shared<xml::SlotGameOutcome>();
        logic._outcome->BonusWonComboList = std::make_shared<xml::BonusWonComboList>();
        auto bonus = std::make_shared<xml::BonusWonCombo>();
        bonus->WonAmount = 4;
        logic._outcome->BonusWonComboList->BonusWonCombo.emplace({bonus});
        logic._outcome->BonusWonComboList->NumOfBonusWonCombos = count;
        EXPECT_EQ(logic.checkForWinX2Occurence(), count > 0) << count;
        EXPECT_EQ(logic.state(),
                  count > 0 ? BrivaneWinAnimationLogic::STATE_WIN_X2 : BrivaneWinAnimationLogic::STATE_DONE);
        EXPECT_DOUBLE_EQ(logic.partialWin(), count > 0 ? 4 : 0);
    }
}

// A round's state logic holding an outcome, whose presentation the test starts.
class Presentation {
public:
    Presentation() { game.ready(); }

    // The outcome is written as text and read back by the round's own serializer, so the logic
    // works on a parsed one. gameId names the kind of game, such as "FS" in the free games test,
    // while the wager carries G7, which the end action repeats.
    void present(const std::string& gameId, const std::vector<LineWinEntry>& wins) {
        auto slot = game.state().SerializationUtil()->readSlot(
            testing::outcome(gameId, "0|0|0", wins.empty() ? "" : testing::paylineWins(wins)));
        // A failed assertion leaves only this helper, so the calling test goes on to its own
        // checks.
        ASSERT_TRUE(slot && slot->SlotGameOutcome);
        // Outcome, game id and state have to stand before the raise, because the action starts the
        // presentation at once and is ignored outside the primary game.
        game.state().SlotOutcome(slot->SlotGameOutcome);
        game.state().CurrentGameId(gameId);
        game.state().GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
        auto wager = std::make_shared<::client::interfaces::game::model::PrimaryWagerResponseModel>();
        wager->gameId("G7");
        game.raise(CommonActionsCreator::WIN_PRESENTATION_ACTION, wager);
    }
    // Each raised action is a line of text; a win meter entry begins with the prefix below and
    // holds its value after the first equals sign, so one ending in =3.5 yields "3.5". Other
    // entries are passed over, and the order stays as raised.
    Ids winMeters(std::size_t from) const {
        Ids meters;
        for (const auto& id : game.raisedSince(from)) {
            if (id.rfind("CommonMVCActions.SetMeter WinMeter", 0) == 0) {
                meters.push_back(id.substr(id.find('=') + 1));
            }
        }
        return meters;
    }

    BrivaneRound game;
};

TEST(BrivaneWinAnimationLogicTest, AnOutcomeWithoutPaylineWinsGoesFromTheResetStraightToTheEnd) {
    Presentation p;
    const auto from = p.game.mark();
    p.present("1", {});
    const auto raised = p.game.raisedSince(from);
    // Guards the copy of the first five below, which would run past the end of a shorter list.
    ASSERT_GE(raised.size(), 5u);
    EXPECT_EQ(Ids(raised.begin(), raised.begin() + 5),
              (Ids{CommonActionsCreator::WIN_PRESENTATION_ACTION, A::RESET_WIN_PRESENTATION_ACTION,
                   A::RESET_WIN_PRESENTATION_DONE, A::ALLOW_SKIP_WIN,
                   CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION + " G7"}));
    EXPECT_EQ(p.game.win().state(), BrivaneWinAnimationLogic::STATE_DONE);
}

TEST(BrivaneWinAnimationLogicTest, PaylineWinsArePresentedInOrderWithTheirRunningTotal) {
    Presentation p;
    const ::client::testing::LogCapture log(LOGGER);
    const auto from = p.game.mark();
    // Payline 99 of the three the configuration holds has no line to be shown on.
    p.present("1", {{"0", "w1", 1}, {"99", "w1", 2}, {"2", "w1", 0.5}});
    const auto lines = p.game.slot.models<models::LineWin>(A::WINLINE_ANIMATION_ACTION);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->winLine, 0);
    EXPECT_EQ(lines[0]->currentWinIndex, 0);
    EXPECT_EQ(lines[1]->winLine, 2);
    // The skipped win keeps its place in the count, so the third win has index 2 of 3.
    EXPECT_EQ(lines[1]->currentWinIndex, 2);
    EXPECT_EQ(lines[1]->numberOfWins, 3);
    // One meter entry for each line shown. The 2 of the skipped win still joins the total: 1, then
    // 1 + 2 + 0.5 = 3.5.
    EXPECT_EQ(p.winMeters(from), (Ids{"1", "3.5"}));
    EXPECT_TRUE(log.contains("SEVERE Payline win w1 on payline 99 is not in the configuration, skipped."));
    EXPECT_EQ(p.game.count(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION + " G7"), 1u);
}

TEST(BrivaneWinAnimationLogicTest, InFreeGamesTheWinMeterShowsTheWholeSeries) {
    Presentation p;
    const auto from = p.game.mark();
    p.present("1", {{"0", "w1", 1}});
    p.present("FS", {{"1", "w1", 2}});
    p.present("FS", {{"2", "w1", 0.5}});
    p.present("1", {{"0", "w1", 1}});
    // The free games add to what came before, 1 + 2 = 3 and 3 + 0.5 = 3.5; the next game with id
    // "1" begins again at its own win of 1.
    EXPECT_EQ(p.winMeters(from), (Ids{"1", "3", "3.5", "1"}));
}

TEST(BrivaneWinAnimationLogicTest, AReplayBehindTheGambleStartsFromZeroEachLoopAndLeavesTheWinMeter) {
    Presentation p;
    p.present("1", {{"0", "w1", 1}, {"1", "w1", 2}});
    // The stub view answers two background resets and no more, which holds the replay after two
    // loops.
    p.game.view().replayLoops = 2;
    const auto from = p.game.mark();
    p.game.raise(A::START_BACKGROUND_WIN_PRESENTATION_ACTION);
    // Two lines from the first presentation and two from each of the two loops.
    EXPECT_EQ(p.game.slot.models<models::LineWin>(A::WINLINE_ANIMATION_ACTION).size(), 6u);
    EXPECT_TRUE(p.winMeters(from).empty());
    // The sum of one loop, 1 + 2; totals carried from loop to loop would have reached 9.
    EXPECT_DOUBLE_EQ(p.game.win().partialWin(), 3);
    EXPECT_EQ(p.game.count(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION + " G7"), 1u);

    p.game.raise(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION);
    EXPECT_EQ(p.game.raisedSince(from).back(), A::ABORT_CURRENT_WIN_PRESENTATION);
    // A late answer of the view after the stop starts nothing.
    const auto stopped = p.game.mark();
    p.game.raise(A::PRESENTATION_DONE);
    // Only the test's own raise is in the list, so the sequencer took the late answer without
    // going on to another line or reset.
    EXPECT_EQ(p.game.raisedSince(stopped), (Ids{A::PRESENTATION_DONE}));
}

TEST(BrivaneWinAnimationLogicTest, APresentationOutsideThePrimaryGameIsIgnored) {
    Presentation p;
    const ::client::testing::LogCapture log(LOGGER);
    const auto from = p.game.mark();
    // The round is ready, but no primary game has been started.
    p.game.raise(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                 std::make_shared<::client::interfaces::game::model::PrimaryWagerResponseModel>());
    EXPECT_EQ(p.game.raisedSince(from), (Ids{CommonActionsCreator::WIN_PRESENTATION_ACTION}));
    EXPECT_TRUE(log.contains("WARNING BrivaneWinAnimationLogic: WIN_PRESENTATION_ACTION ignored!"));
}

} // namespace
} // namespace common::logic
