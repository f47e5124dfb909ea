/*
 * Plays the view's part towards the win animation logic: it starts a presentation, answers the
 * reset and each finished animation, and checks which action the logic sends next. The logic moves
 * on only when the view answers, so every step is one answer followed by one look at the record.
 * Taking the record also empties it, which lets each check compare the whole list of new actions.
 * The cases cover the normal run with its pause, an outcome with no line wins, the repeating
 * background run and the state update.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/logic/WinAnimationLogic.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotgame/common/models/RoundModels.h"

#include <gtest/gtest.h>

namespace vorricklib::logic {
namespace {

using quintellib::testing::Heard;
using quintellib::testing::OutcomeFacts;
using A = action::ActionCreator;
using games::common::mvc::actions::CommonActionsCreator;

// Reduces the record to its ids, so that one comparison checks order, number and kind of the
// actions together.
std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

quintellib::testing::WinChainRig::Catalogue catalogue() {
    std::vector<const std::string*> viewIds;
    for (const auto& gameAction : A::gameActions()) {
        // The list takes pointers to the ids the action class holds, not copies of them.
        viewIds.push_back(gameAction.id);
    }
    return {[](const auto& actions) { A(actions).configureActions(); }, viewIds};
}

class VorrickWinAnimationLogicTest : public ::testing::Test {
protected:
    void TearDown() override { logic.destroy(); }

    // A primary game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const OutcomeFacts& facts) {
        // Kept in a local because the action is given its address, which has to stay valid for the
        // whole call.
        const auto data = rig.stepData(quintellib::testing::outcome(facts));
        logic.handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                           std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                           &data);
        // Besides checking the reset, this take clears it from the record, so the one below
        // returns just what the view's answer set off.
        EXPECT_EQ(ids(rig.take()), std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION});
        logic.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    // Reports the current animation as finished and returns what the logic sent because of it.
    std::vector<Heard> done() {
        logic.handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }

    quintellib::testing::WinChainRig rig{catalogue()};
    WinAnimationLogic logic{rig.logics()};
};

TEST_F(VorrickWinAnimationLogicTest, AfterTheLastPaylineWinTheViewPausesBeforeThePresentationEnds) {
    // Two line wins need two animations: the first comes with the presentation, the second after
    // one answer. The third step is the pause, and only the answer to that ends the presentation.
    EXPECT_EQ(ids(present({.lines = {{"0"}, {"1"}}})), std::vector<std::string>{A::WINLINE_ANIMATION_ACTION});
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::WINLINE_ANIMATION_ACTION});
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::ALL_WIN_LINES_DONE});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_END_LINE_WINS);
    EXPECT_EQ(ids(done()), std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_DONE);
}

TEST_F(VorrickWinAnimationLogicTest, AnOutcomeWithoutPaylineWinsEndsRightAfterTheViewsResetAnswer) {
    // With no lines given there is neither an animation nor a pause, so the end comes without any
    // further answer from the view.
    EXPECT_EQ(ids(present({})),
              std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
}

TEST_F(VorrickWinAnimationLogicTest, TheBackgroundReplayGoesStraightBackToTheResetWithoutThePause) {
    present({.lines = {{"0"}}});
    // These two answers finish the single line and then the pause, which leaves the logic done and
    // the record empty before the background run starts.
    done();
    done();
    logic.handleAction(A::START_BACKGROUND_WIN_PRESENTATION_ACTION, nullptr, nullptr);
    const auto reset = rig.take();
    ASSERT_EQ(ids(reset), std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION});
    const auto model = std::dynamic_pointer_cast<common::models::WinPresentationModel>(reset.front().model);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isBackgroundWin);
    logic.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
    // Going round twice shows that the run repeats. With one line, its answer leads to the next
    // reset, where the normal run would send the all-lines-done action first.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ids(rig.take()), std::vector<std::string>{A::WINLINE_ANIMATION_ACTION}) << pass;
        EXPECT_EQ(ids(done()), std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION}) << pass;
        logic.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
    }
}

TEST_F(VorrickWinAnimationLogicTest, TheStateUpdateReachesTheViewAndEndsInTheSameCall) {
    logic.handleAction(A::START_STATE_UPDATE, nullptr, nullptr);
    // Both actions are recorded with no answer from the view in between, so the logic does not
    // wait for one here.
    EXPECT_EQ(ids(rig.take()), (std::vector<std::string>{A::UPDATE_STATE, A::END_STATE_UPDATE}));
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_DONE);
}

} // namespace
} // namespace vorricklib::logic
