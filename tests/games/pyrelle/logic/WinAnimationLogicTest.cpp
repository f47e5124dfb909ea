/*
 * Plays outcomes through WinAnimationLogic while standing in for the view, and compares the steps
 * that come out with the expected presentation. present() starts a foreground outcome or a
 * background replay and answers the reset, done() answers one step, and presentAll() repeats that
 * answer until the presentation ends. Each call returns what was heard since the previous one. The
 * logic keeps its last outcome between calls, which is why a replay test has to present a
 * foreground outcome first.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/logic/WinAnimationLogic.h"
#include "games/pyrelle/model/BonusWin.h"
#include "games/pyrelle/model/LineWinBonus.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace pyrelle::logic {
namespace {

using action::ActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using quintellib::testing::Heard;
using quintellib::testing::OutcomeFacts;
using quintellib::testing::PaylineWin;
using A = ActionCreator;

// Pairs the registration of the game's actions with the ids to listen for. What is collected is
// the pointer each action already holds, not the address of anything local to the loop.
quintellib::testing::WinChainRig::Catalogue catalogue() {
    std::vector<const std::string*> ids;
    for (const auto& action : ActionCreator::gameActions()) {
        ids.push_back(action.id);
    }
    return {[](const auto& actions) { ActionCreator(actions).configureActions(); }, ids};
}

// The logic is declared after the rig because it is built from the rig's logics, and TearDown
// destroys it while both members still exist.
class PyrelleWinAnimationLogicTest : public ::testing::Test {
protected:
    void TearDown() override { logic->destroy(); }

    // The presentation of the outcome up to the first step after the view's reset.
    std::vector<Heard> present(const OutcomeFacts& facts, bool background = false) {
        // A replay carries no outcome of its own, so the facts passed in are ignored on this path
        // and the logic falls back on the outcome it presented before.
        if (background) {
            logic->handleAction(A::START_BACKGROUND_WIN_PRESENTATION_ACTION, nullptr, nullptr);
        } else {
            // The logic receives the address of this local, so it has to stay alive throughout the
            // handleAction call.
            const auto data = rig.stepData(quintellib::testing::outcome(facts));
            logic->handleAction(
                CommonActionsCreator::WIN_PRESENTATION_ACTION,
                std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(), &data);
        }
        // The logic waits for the view to report its reset before it sends the first step. The
        // returned list therefore holds the reset request and whatever followed this answer.
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    std::vector<Heard> done() {
        logic->handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    // Every step of the presentation, each answered as the view does, up to its end.
    std::vector<Heard> presentAll(const OutcomeFacts& facts, bool background = false) {
        std::vector<Heard> steps = present(facts, background);
        // The foreground finishes with the ended action, while a replay finishes by asking for a
        // reset again, ready for its next round.
        const auto ended = [&] {
            return !steps.empty() &&
                   (steps.back().id == CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION ||
                    steps.back().id == A::RESET_WIN_PRESENTATION_ACTION);
        };
        // A presentation also opens with a reset, so a list of one step must not count as
        // finished; the size check sees to that. For two regular lines and a bonus, present()
        // gives the reset and the first line, and four answers bring the second line, the wheels,
        // the total and the end. The limit of 12 answers stops the loop if no end ever comes.
        for (int answers = 0; answers < 12 && (steps.size() <= 1 || !ended()); ++answers) {
            for (Heard& heard : done()) {
                steps.push_back(std::move(heard));
            }
        }
        return steps;
    }
    static std::vector<std::string> ids(const std::vector<Heard>& heard) {
        std::vector<std::string> out;
        for (const Heard& h : heard) {
            out.push_back(h.id);
        }
        return out;
    }
    // Picks the models of one type out of the recorded steps, in the order they were sent; steps
    // with no model or another type drop out through the failed cast.
    template <typename T> static std::vector<std::shared_ptr<T>> models(const std::vector<Heard>& heard) {
        std::vector<std::shared_ptr<T>> out;
        for (const Heard& h : heard) {
            if (auto model = std::dynamic_pointer_cast<T>(h.model)) {
                out.push_back(model);
            }
        }
        return out;
    }

    quintellib::testing::WinChainRig rig{catalogue()};
    std::unique_ptr<WinAnimationLogic> logic = std::make_unique<WinAnimationLogic>(rig.logics());
};

// Each entry is payline, win id and amount. Payline 0 appears both as a regular and as a bonus
// win, which the replay test relies on. The amounts are powers of two, so each selection of wins
// has a sum of its own: the regular ones make 3, the bonus ones 28 and all five 31.
const OutcomeFacts TWO_AND_THREE = {.lines = {{"0", "cherry3", 1},
                                              {"3", "cherry3", 2},
                                              {"0", "bonuscherry3", 4},
                                              {"5", "bonuscherry3", 8},
                                              {"9", "bonuscherry3", 16}},
                                    .freeSpins = "2|7"};

TEST_F(PyrelleWinAnimationLogicTest, RegularLinesFromTheLeftThenTheWheelsThenTheBonusTotalOfAllFiveWins) {
    const auto steps = presentAll(TWO_AND_THREE);
    EXPECT_EQ(ids(steps),
              (std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION, A::WINLINE_ANIMATION_ACTION,
                                        A::WINLINE_ANIMATION_ACTION, A::BONUS_WIN, A::BONUS_WIN_STOP,
                                        CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION}));
    const auto lines = models<model::LineWinBonus>(steps);
    ASSERT_EQ(lines.size(), 2u);
    // Index and number count the regular lines alone: the second line is 1 of 2, although the
    // outcome has five wins. The view can thus recognise the last line by index + 1 == number.
    EXPECT_EQ(lines[1]->currentWinIndex, 1);
    EXPECT_EQ(lines[1]->numberOfWins, 2) << "the last regular line is the last line";
    for (const auto& line : lines) {
        EXPECT_TRUE(line->isFromLeft);
        EXPECT_EQ(line->startReel, 0);
        EXPECT_FALSE(line->hasBonusWin) << "the foreground knows no bonus yet";
    }
    const auto stops = models<model::WheelBonusStop>(steps);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]->leftWheelStop, 2);
    EXPECT_EQ(stops[0]->rightWheelStop, 7);
    const auto total = models<model::BonusWin>(steps);
    ASSERT_EQ(total.size(), 1u);
    // The total covers the regular lines as well, 3 + 28 = 31, while the count beside it is that
    // of the three bonus wins.
    EXPECT_DOUBLE_EQ(total[0]->win, 31);
    EXPECT_EQ(total[0]->count, 3);
    EXPECT_DOUBLE_EQ(logic->partialWin(), 31);
}

// The steps name just the middle of the presentation; the test adds the opening reset and the end,
// which the cases share.
struct SplitCase {
    const char* name;
    std::vector<PaylineWin> lines;
    std::vector<std::string> steps;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class PyrelleWinSplitTest : public PyrelleWinAnimationLogicTest,
                            public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PyrelleWinSplitTest, TheRegularRunEndsAtTheFirstIdThatContainsBonus) {
    const auto steps = presentAll({.lines = GetParam().lines});
    auto expected = GetParam().steps;
    // With no wins the case contributes nothing, and the expected list is simply the reset
    // followed by the end.
    expected.insert(expected.begin(), A::RESET_WIN_PRESENTATION_ACTION);
    expected.push_back(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION);
    EXPECT_EQ(ids(steps), expected);
}

// In BonusInsideAnId the cherry on payline 2 stands after the split, so it gets no line step
// although its own id is a regular one: one line is shown, then the bonus.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PyrelleWinSplitTest,
    ::testing::Values(SplitCase{"RegularOnly",
                                {{"0", "cherry3", 1}, {"1", "cherry3", 1}},
                                {A::WINLINE_ANIMATION_ACTION, A::WINLINE_ANIMATION_ACTION}},
                      SplitCase{"BonusOnly", {{"0", "bonuscherry3", 1}}, {A::BONUS_WIN, A::BONUS_WIN_STOP}},
                      // The split takes the first id that contains the word, wherever it stands.
                      SplitCase{"BonusInsideAnId",
                                {{"0", "cherry3", 1}, {"1", "xbonus3", 1}, {"2", "cherry3", 1}},
                                {A::WINLINE_ANIMATION_ACTION, A::BONUS_WIN, A::BONUS_WIN_STOP}},
                      SplitCase{"NoWin", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PyrelleWinAnimationLogicTest, WithoutOutcomeParametersBothWheelsStopAtZero) {
    // The facts leave freeSpins unset, unlike TWO_AND_THREE, so there is no text from which stops
    // could be read.
    const auto steps = presentAll({.lines = {{"0", "bonuscherry3", 1}}});
    const auto stops = models<model::WheelBonusStop>(steps);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]->leftWheelStop, 0);
    EXPECT_EQ(stops[0]->rightWheelStop, 0);
}

TEST_F(PyrelleWinAnimationLogicTest, TheReplayMarksTheRegularLinesWhosePaylineAlsoCarriedABonusWin) {
    // This foreground run has to come first: it is the source of the lines and bonus wins that the
    // replay shows again.
    presentAll(TWO_AND_THREE);
    const auto replay = presentAll({}, true);
    const auto lines = models<model::LineWinBonus>(replay);
    // The bonus wins on paylines 5 and 9 have no regular line to mark, so the replay still has two
    // lines and just the one on payline 0 is marked.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->hasBonusWin) << "payline 0 carried a bonus win";
    EXPECT_FALSE(lines[1]->hasBonusWin) << "payline 3 did not";
    EXPECT_EQ(ids(replay).back(), A::RESET_WIN_PRESENTATION_ACTION) << "the replay starts again";

    // The new outcome uses payline 0 again, the one marked a moment ago, so a mark left over from
    // the replay would show here.
    const auto next = presentAll({.lines = {{"0", "cherry3", 1}}});
    EXPECT_FALSE(models<model::LineWinBonus>(next).at(0)->hasBonusWin)
        << "a new foreground presentation clears the marks";
}

TEST_F(PyrelleWinAnimationLogicTest, EachBonusStepWaitsForTheViewsAnswer) {
    // One bonus win and no regular line, so the wheels are the first step after the reset and the
    // state can be followed from there, answer by answer.
    const auto steps = present({.lines = {{"0", "bonuscherry3", 5}}});
    ASSERT_EQ(ids(steps).back(), A::BONUS_WIN);
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_START_BONUS_WIN);
    const auto total = done();
    EXPECT_EQ(ids(total), std::vector<std::string>{A::BONUS_WIN_STOP});
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_STOP_BONUS_WIN);
    // The third stage: the answer to the total brings the end. The same answer once more, on the
    // next line, must find nothing left to send.
    EXPECT_EQ(ids(done()), std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
    EXPECT_EQ(ids(done()), std::vector<std::string>{}) << "a late answer in the done state is ignored";
}

} // namespace
} // namespace pyrelle::logic
