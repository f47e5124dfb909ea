/*
 * Feeds made-up game outcomes to WinAnimationLogic and checks the chain of actions it sends out.
 * The fixture plays the part of the view: it starts a presentation, answers the reset, then
 * answers each step with PRESENTATION_DONE, and takes from the rig what was heard in between. The
 * table of cases compares whole chains of action ids and the partial win that is left at the end.
 * The later tests look at the joker flag, which is static and so is read from the class, and at
 * the models the steps carry.
 */
#include "games/halvanelib/HalvaneChainSupport.h"

#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/JokerFinished.h"
#include "games/halvanelib/JokerRoundStep.h"
#include "games/halvanelib/ScatterWin.h"
#include "games/halvanelib/WinAnimationLogic.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotgame/common/models/LineWin.h"

#include <gtest/gtest.h>

#include <ostream>

namespace halvanelib {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using testing::HalvaneOutcome;
using testing::Heard;
using testing::JokerStepFacts;
using A = ActionCreator;

const std::string& END = CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION;

class HalvaneWinAnimationLogicTest : public ::testing::Test {
protected:
    void SetUp() override { logic = std::make_unique<WinAnimationLogic>(rig.logics()); }
    void TearDown() override { logic->destroy(); }

    // A primary game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const HalvaneOutcome& facts) {
        // The logic gets the address of this local, which stays alive through both calls below.
        const auto data = rig.stepData(testing::outcome(facts));
        logic->handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                            std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                            &data);
        // Nothing is taken between the start and this answer, so one take returns the reset
        // followed by the first real step. The erase below relies on the reset being there and
        // being first.
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        auto heard = rig.take();
        heard.erase(heard.begin()); // the reset
        return heard;
    }
    std::vector<Heard> done() {
        logic->handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    // Every step to the end, each answered; the flag as it read after each step.
    std::vector<Heard> presentAll(const HalvaneOutcome& facts, std::vector<bool>* flags = nullptr) {
        std::vector<Heard> steps = present(facts);
        const auto note = [&] {
            if (flags) {
                // Resize fills just the new places, so flags noted earlier keep their value. When
                // one answer brings several steps, they all get the flag as it reads after that
                // answer.
                flags->resize(steps.size(), WinAnimationLogic::isJokerRoundWin());
            }
        };
        note();
        // The limit of 30 answers ends the loop if END never comes, and the test then fails on the
        // chain instead of hanging. The longest chain in the table has 12 steps, the first of them
        // from present, so 11 answers are enough. The check for empty steps has to stand before
        // back().
        for (int answers = 0; answers < 30 && (steps.empty() || steps.back().id != END); ++answers) {
            for (Heard& h : done()) {
                steps.push_back(std::move(h));
            }
            note();
        }
        return steps;
    }

    // Declared before the logic, so it is destroyed after it; the logic is built on what the rig
    // hands out.
    quintellib::testing::WinChainRig rig{testing::catalogue()};
    std::unique_ptr<WinAnimationLogic> logic;
};

std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

// One row of the table. The steps leave out ALL_WINS_DONE and END, which the test adds to each
// row, so a row with no steps still expects those two.
struct ChainCase {
    const char* name;
    HalvaneOutcome facts;
    std::vector<std::string> steps;
    double partialWin;
};

// GoogleTest finds this through the namespace of ChainCase and prints the name of a failing case
// instead of its bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class HalvaneWinChainTest : public HalvaneWinAnimationLogicTest,
                            public ::testing::WithParamInterface<ChainCase> {};

TEST_P(HalvaneWinChainTest, PresentsEachStepOnceInTheGamesOrder) {
    const ChainCase& c = GetParam();
    std::vector<std::string> expected = c.steps;
    expected.push_back(A::ALL_WINS_DONE);
    expected.push_back(END);
    EXPECT_EQ(ids(presentAll(c.facts)), expected);
    // Read after the end of the presentation, so the sum has to outlive the last step.
    EXPECT_EQ(logic->partialWin(), c.partialWin);
    EXPECT_FALSE(WinAnimationLogic::isJokerRoundWin());
}

const std::string& LINE = A::WINLINE_ANIMATION_ACTION;

// The partial win adds up the wins shown: 10 + 20 + 5 + 40 = 75 for lines, scatter and doubling,
// and 1 + 2 + 3 + 4 + 5 = 15 for the long joker round, whose totalWin of 99 stays out of it. A
// second scatter adds neither a step nor its 50. A joker list with one blank step suppresses the
// doubling of 40, while a list that is present but empty leaves it in. The names become part of
// the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, HalvaneWinChainTest,
    ::testing::Values(
        ChainCase{"Nothing", {}, {}, 0},
        ChainCase{"LinesScatterAndDoubling",
                  {.lines = {{"0", "cherry3", 10}, {"2", "cherry3", 20}},
                   .scatters = {{.amount = 5}},
                   .bonusAmount = 40},
                  {LINE, LINE, A::WIN_SCATTER, A::WIN_X2},
                  75},
        ChainCase{
            "OnlyTheFirstOfTwoScatters", {.scatters = {{.amount = 5}, {.amount = 50}}}, {A::WIN_SCATTER}, 5},
        ChainCase{"AJokerRoundOfThreeSteps",
                  {.lines = {{"1", "cherry3", 1}},
                   .joker = std::vector<JokerStepFacts>{{.position = 0,
                                                         .lines = {{"0", "cherry3", 2}, {"3", "cherry3", 3}},
                                                         .scatters = {{.amount = 4}}},
                                                        {.position = 1},
                                                        {.position = 2, .lines = {{"4", "cherry3", 5}}}},
                   .totalWin = 99},
                  {A::JOKER_ROUND_OCCURED, LINE, A::JOKER_ROUND_STEP, LINE, LINE, A::WIN_SCATTER,
                   A::JOKER_ROUND_STEP, A::JOKER_ROUND_STEP, LINE, A::JOKER_ROUND_FINISHED},
                  15},
        ChainCase{"AJokerRoundShowsNoDoubling",
                  {.bonusAmount = 40, .joker = std::vector<JokerStepFacts>{{}}},
                  {A::JOKER_ROUND_OCCURED, A::JOKER_ROUND_STEP, A::JOKER_ROUND_FINISHED},
                  0},
        ChainCase{"AnEmptyJokerRoundListIsNoJokerRound",
                  {.bonusAmount = 40, .joker = std::vector<JokerStepFacts>{}},
                  {A::WIN_X2},
                  40}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(HalvaneWinAnimationLogicTest, TheJokerFlagHoldsFromTheRoundsStartUntilItsLastStepsWinsAreDone) {
    std::vector<bool> flags;
    const auto steps = presentAll({.joker = std::vector<JokerStepFacts>{{.lines = {{"0"}}}, {}}}, &flags);
    ASSERT_EQ(ids(steps), (std::vector<std::string>{A::JOKER_ROUND_OCCURED, A::JOKER_ROUND_STEP, LINE,
                                                    A::JOKER_ROUND_STEP, A::JOKER_ROUND_FINISHED,
                                                    A::ALL_WINS_DONE, END}));
    // The first four places are the round's start, step, line and step. The flag already reads
    // false when JOKER_ROUND_FINISHED is heard, so a listener to that action can't use it to tell
    // that a joker round was played.
    EXPECT_EQ(flags, (std::vector<bool>{true, true, true, true, false, false, false}));
}

TEST_F(HalvaneWinAnimationLogicTest, TheRoundsEndCarriesTheServersTotalEvenZero) {
    // Both totals run on the same logic object. The partial win is 10 after the second pass too,
    // not 20, so each presentation starts its sum anew.
    for (const double total : {123.5, 0.0}) {
        SCOPED_TRACE(total);
        const auto steps = presentAll(
            {.lines = {{"0", "cherry3", 10}}, .joker = std::vector<JokerStepFacts>{{}}, .totalWin = total});
        std::shared_ptr<JokerFinished> finished;
        for (const Heard& h : steps) {
            if (h.id == A::JOKER_ROUND_FINISHED) {
                finished = std::dynamic_pointer_cast<JokerFinished>(h.model);
            }
        }
        // Stays null if the action was missing or carried a model of another type.
        ASSERT_NE(finished, nullptr);
        EXPECT_EQ(finished->totalWin(), total);
        EXPECT_EQ(logic->partialWin(), 10);
    }
}

TEST_F(HalvaneWinAnimationLogicTest, StepsAndScattersCarryTheirCellsWithTextIdsReadAsNumbers) {
    // The scatter sends three cells with a count of 2, so the list ends before the cell on reel
    // "1". The second number of a cell becomes its reelFloor, as the row of a joker step does.
    const auto steps = presentAll({.joker = std::vector<JokerStepFacts>{
                                       {.position = 5,
                                        .reel = "4",
                                        .row = 2,
                                        .scatters = {{.cells = {{"3", 1}, {"x", 2}, {"1", 0}}, .count = 2}}},
                                       {.position = 6, .reel = "", .row = 1}}});
    std::vector<std::shared_ptr<JokerRoundStep>> moves;
    std::shared_ptr<ScatterWinList> scatter;
    for (const Heard& h : steps) {
        if (h.id == A::JOKER_ROUND_STEP) {
            moves.push_back(std::dynamic_pointer_cast<JokerRoundStep>(h.model));
        } else if (h.id == A::WIN_SCATTER) {
            scatter = std::dynamic_pointer_cast<ScatterWinList>(h.model);
        }
    }
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->jokerPositionId(), 5);
    EXPECT_EQ(moves[0]->reelId(), 4);
    EXPECT_EQ(moves[0]->reelFloor(), 2);
    EXPECT_EQ(moves[1]->reelId(), 0) << "an empty reel id reads as 0";
    ASSERT_NE(scatter, nullptr);
    // Bounded by NumOfSymbols: the third symbol is not walked.
    ASSERT_EQ(scatter->scatterWin.size(), 2u);
    EXPECT_EQ(scatter->scatterWin[0].reelId, 3);
    EXPECT_EQ(scatter->scatterWin[0].reelFloor, 1);
    EXPECT_EQ(scatter->scatterWin[0].symbolId, 7);
    EXPECT_EQ(scatter->scatterWin[1].reelId, 0) << "a reel id that is not a number reads as 0";
}

TEST_F(HalvaneWinAnimationLogicTest, ScatterSymbolsBeyondThoseSentAreNotWalked) {
    const auto steps = presentAll({.scatters = {{.cells = {{"0", 0}}, .count = 5}}});
    ASSERT_FALSE(steps.empty());
    // With no lines and no joker round the scatter is the first step after the reset. Its list
    // takes the smaller of the count and the cells sent, here 1 of 5.
    const auto scatter = std::dynamic_pointer_cast<ScatterWinList>(steps.front().model);
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->scatterWin.size(), 1u);
}

} // namespace
} // namespace halvanelib
