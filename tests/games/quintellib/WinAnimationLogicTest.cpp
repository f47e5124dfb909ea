/*
 * Drives the win presentation as the game view would: each step that the logic raises is answered
 * with a done action, and the rig's record shows what came next. The fixture hands the Quintel
 * logic a counter and keeps a pointer to the same object, so the tests can watch and alter the
 * free games from outside. A primary game's chain runs first, then any free games, then the state
 * update that closes the round. Covered are the order of the steps, the life of the counter and
 * two errors.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/quintel/WinAnimationLogic.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/LineWin.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quintellib {
namespace {

using common::models::FreeGameInfo;
using games::common::mvc::actions::CommonActionsCreator;
using online::mvc::client::interfaces::actions::ActionError;
using testing::Heard;
using testing::OutcomeFacts;
using A = ActionCreator;

std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

// Takes the first action with this id. Null means either that it was not heard or that its model
// is of another class, so callers assert on the result before using it.
template <typename T> std::shared_ptr<T> modelOf(const std::vector<Heard>& heard, const std::string& id) {
    for (const Heard& h : heard) {
        if (h.id == id) {
            return std::dynamic_pointer_cast<T>(h.model);
        }
    }
    return nullptr;
}

std::string counted(const FreeGameInfo& info) {
    return std::to_string(info.numLeft) + " of " + std::to_string(info.numTotal);
}

class WinAnimationLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        logic = std::make_unique<quintel::WinAnimationLogic>(rig.logics());
        logic->handleAction(A::SET_GAME_STATE_ACTION, counter, nullptr);
    }
    void TearDown() override { logic->destroy(); }

    // A primary game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const OutcomeFacts& facts) {
        // data is gone once this returns, and the later answers pass none, so whatever the chain
        // needs has to be taken from WIN_PRESENTATION_ACTION.
        const auto data = rig.stepData(testing::outcome(facts));
        logic->handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                            std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                            &data);
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    std::vector<Heard> done() {
        logic->handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    std::vector<Heard> startFreeGame(const std::string& freeSpins) {
        const auto data = rig.stepData(testing::outcome({.freeSpins = freeSpins}), true);
        logic->handleAction(games::slot::common::actions::SlotCommonActionsCreator::START_FREE_GAMES_ACTION,
                            nullptr, &data);
        return rig.take();
    }
    std::vector<Heard> stateUpdate() {
        logic->handleAction(A::START_STATE_UPDATE, nullptr, nullptr);
        return rig.take();
    }

    testing::WinChainRig rig;
    std::shared_ptr<FreeGameInfo> counter = std::make_shared<FreeGameInfo>();
    std::unique_ptr<quintel::WinAnimationLogic> logic;
};

struct ChainCase {
    const char* name;
    OutcomeFacts facts;
    // The steps the view is asked for, each answered, up to the end.
    std::vector<std::string> steps;
    double partialWin;
};

// gtest finds this by its argument type and prints the case's name in failure messages, not the
// bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class WinChainTest : public WinAnimationLogicTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(WinChainTest, PresentsLinesThenThePauseThenTheDoublingThenEnds) {
    const ChainCase& c = GetParam();
    std::vector<std::string> steps = ids(present(c.facts));
    // Answers until the end action arrives. The limit of ten turns a chain that never ends into a
    // failed comparison instead of an endless loop, and is well above the three steps of the
    // longest case. The test for empty guards the call of back().
    for (int answers = 0;
         answers < 10 &&
         (steps.empty() || steps.back() != CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION);
         ++answers) {
        for (const std::string& id : ids(done())) {
            steps.push_back(id);
        }
    }
    std::vector<std::string> expected = {A::RESET_WIN_PRESENTATION_ACTION};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    expected.push_back(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(logic->partialWin(), c.partialWin);
}

// A line without an amount wins the default 10, so the partial wins are 10 + 40 = 50, the bonus of
// 25 alone, and 10 + 10 = 20. With nothing won, the end follows the reset directly. The lambda
// names each test after its case, so a case name has to be a valid and unique test name.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WinChainTest,
    ::testing::Values(ChainCase{"LinesWithoutDoubling",
                                {.lines = {{"0"}, {"2", "joker3", 40}}},
                                {A::WINLINE_ANIMATION_ACTION, A::WINLINE_ANIMATION_ACTION, A::END_WIN_LINES},
                                50},
                      ChainCase{"DoublingWithoutLines", {.bonusAmount = 25}, {A::WIN_X2}, 25},
                      ChainCase{"LinesAndDoubling",
                                {.lines = {{"1"}}, .bonusAmount = 10},
                                {A::WINLINE_ANIMATION_ACTION, A::END_WIN_LINES, A::WIN_X2},
                                20},
                      ChainCase{"Nothing", {}, {}, 0}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(WinAnimationLogicTest, TheBonusLineWithoutAFreeSpinComboIsAnOrdinaryLine) {
    const auto line =
        modelOf<LineWin>(present({.lines = {{"13"}}, .freeSpins = "10|10"}), A::WINLINE_ANIMATION_ACTION);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->winLine, 13);
    EXPECT_EQ(line->freeGameInfo, nullptr);
    EXPECT_EQ(line->numberOfWonFreeGames, 0);
    EXPECT_EQ(counted(*counter), "0 of 0");
}

TEST_F(WinAnimationLogicTest, AFreeSpinComboOffTheBonusLineLeavesTheCounterAlone) {
    const auto line = modelOf<LineWin>(present({.lines = {{"4"}}, .freeSpinsWon = 10, .freeSpins = "10|10"}),
                                       A::WINLINE_ANIMATION_ACTION);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->freeGameInfo, nullptr);
    EXPECT_EQ(counted(*counter), "0 of 0");
}

// Ten free games won at a bet level that had none, played to the end of the primary game.
TEST_F(WinAnimationLogicTest, TenFreeGamesCountDownAndStopAtNoneOfNone) {
    const auto line = modelOf<LineWin>(present({.lines = {{"13"}}, .freeSpinsWon = 10, .freeSpins = "10|10"}),
                                       A::WINLINE_ANIMATION_ACTION);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->freeGameInfo, nullptr);
    EXPECT_EQ(counted(*line->freeGameInfo), "10 of 10");
    EXPECT_EQ(line->numberOfWonFreeGames, 10);
    EXPECT_EQ(counted(*counter), "10 of 10");
    // One answer for the line and one for the end of the lines bring the chain to its end before
    // the free games start.
    done();
    done();
    for (int left = 9; left >= 0; --left) {
        SCOPED_TRACE(left);
        // The last free game's outcome reports none left of none.
        const auto heard = startFreeGame(left == 0 ? "0|0" : std::to_string(left) + "|10");
        const auto entered = modelOf<FreeGameInfo>(heard, A::ENTER_FREE_GAME);
        ASSERT_NE(entered, nullptr);
        // The total stays at 10 for the last game too, though its outcome says "0|0"; it is
        // cleared only by the state update after the loop.
        EXPECT_EQ(counted(*entered), std::to_string(left) + " of 10");
        EXPECT_NE(entered, counter) << "the view gets a copy";
        EXPECT_TRUE(logic->freeGamesPlayed());
        EXPECT_EQ(ids(done()), std::vector<std::string>{A::START_FREE_GAMES_DONE_ACTION});
    }
    const auto heard = stateUpdate();
    const auto stopped = modelOf<FreeGameInfo>(heard, A::FREE_GAMES_STOPPED);
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(counted(*stopped), "0 of 0");
    EXPECT_EQ(counted(*counter), "0 of 0");
    EXPECT_FALSE(logic->freeGamesPlayed());
    // Stopping is a step that the view has to answer; END_STATE_UPDATE follows only then.
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_STATE_UPDATE});
}

TEST_F(WinAnimationLogicTest, FreeGamesLeftForLaterEndTheStateUpdateAtOnce) {
    present({.lines = {{"13"}}, .freeSpinsWon = 5, .freeSpins = "5|5"});
    done();
    done();
    // No free game was played, so no stop is announced and no answer is awaited.
    EXPECT_EQ(ids(stateUpdate()), std::vector<std::string>{A::END_STATE_UPDATE});
    EXPECT_EQ(counted(*counter), "5 of 5");
}

TEST_F(WinAnimationLogicTest, ACounterThatDisagreesWithTheOutcomeStopsTheStateUpdate) {
    present({.freeSpins = "3|10"});
    // Changes the logic's own counter through the shared pointer: it now says 2 of 10 where the
    // outcome says "3|10".
    counter->numLeft = 2;
    counter->numTotal = 10;
    try {
        logic->handleAction(A::START_STATE_UPDATE, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const ActionError& error) {
        EXPECT_STREQ(error.what(), WinAnimationLogic::GAME_STATE_MISMATCH);
    }
    // present already emptied the record, so this shows that the mismatch throws before anything
    // is raised.
    EXPECT_TRUE(rig.take().empty());
}

TEST_F(WinAnimationLogicTest, TheLibraryChainWithoutABonusLineFailsAtTheFirstLine) {
    WinAnimationLogic library(rig.logics());
    const auto data = rig.stepData(testing::outcome({.lines = {{"0"}}}));
    library.handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                         std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                         &data);
    try {
        library.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const ActionError& error) {
        EXPECT_STREQ(error.what(), WinAnimationLogic::NOT_IMPLEMENTED);
    }
    library.destroy();
}

} // namespace
} // namespace quintellib
