/*
 * Plays the view's part against the win animation logic: each test sends an action, answers with
 * the "done" actions a view would send, and checks which action comes next. The logic advances one
 * step per answer, so the number and order of done() calls in a test mirror the steps being
 * presented. Free game counts are followed through a record that the logic holds and the view
 * changes in place, which is why the tests count it up before confirming an award.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/logic/WinAnimationLogic.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <gtest/gtest.h>

namespace astrevo::logic {
namespace {

using quintellib::testing::Heard;
using quintellib::testing::OutcomeFacts;
using A = action::ActionCreator;
using common::models::FreeGameInfo;
using games::common::mvc::actions::CommonActionsCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;

std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

// Only the first entry with the id is looked at. The result is null when the id was not heard or
// its model has another type, so tests that dereference it directly rely on the action having been
// sent.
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

// The ids to listen for are taken from the game's own action list, so a new entry there is heard
// without a change here. The end of the free games is added by hand.
quintellib::testing::WinChainRig::Catalogue catalogue() {
    std::vector<const std::string*> viewIds = {&A::END_FREE_GAMES_DONE_ACTION};
    for (const auto& gameAction : A::gameActions()) {
        viewIds.push_back(gameAction.id);
    }
    return {[](const auto& actions) { A(actions).configureActions(); }, viewIds};
}

// An outcome that awards free games: the custom parameter "freeSpins" and its number.
OutcomeFacts award(const std::string& freeSpins, std::vector<quintellib::testing::PaylineWin> lines = {}) {
    return {.lines = std::move(lines), .freeSpins = freeSpins};
}

// The rig is declared before the logic, which is constructed from it, and TearDown destroys the
// logic while the rig still exists.
class AstrevoWinAnimationLogicTest : public ::testing::Test {
protected:
    void TearDown() override { logic.destroy(); }

    // A game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const OutcomeFacts& facts, bool freeGame = false, std::int32_t awarded = 0) {
        auto outcome = quintellib::testing::outcome(facts);
        // The number awarded by this game is set apart from the "freeSpins" text, which holds the
        // games left and the total. A re-trigger can thus read "7|10" while awarding 5.
        outcome->NumberOfFreeSpins = awarded;
        return presentOutcome(outcome, freeGame);
    }
    std::vector<Heard> presentOutcome(
        const std::shared_ptr<games::slot::common::logic::imp::xmlmodels::SlotGameOutcome>& outcome,
        bool freeGame = false) {
        const auto data = rig.stepData(outcome, freeGame);
        logic.handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                           std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                           &data);
        // Discards what the presentation's start sent, so that the caller sees only what follows
        // the reset.
        rig.take();
        logic.handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    std::vector<Heard> done() {
        logic.handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return rig.take();
    }
    std::vector<Heard> startFreeGame(const std::string& freeSpins) {
        // The counter travels in the step data's outcome, marked as a free game; the action itself
        // has no model.
        const auto data = rig.stepData(quintellib::testing::outcome({.freeSpins = freeSpins}), true);
        logic.handleAction(S::START_FREE_GAMES_ACTION, nullptr, &data);
        return rig.take();
    }
    // The view's count-up, which ends on the award's total with the games added left.
    static void countUp(FreeGameInfo& record, std::int32_t shownLeft, std::int32_t shownTotal) {
        // The games added are the difference between the record's total and the total shown so
        // far. With a record total of 10 and 2 of 5 on display, 5 are added and the record becomes
        // 7 of 10. For a first award both shown values are 0, so left and total end up equal.
        const std::int32_t added = record.numTotal - shownTotal;
        record.numLeft = shownLeft + added;
        record.numTotal = shownTotal + added;
    }

    quintellib::testing::WinChainRig rig{catalogue()};
    WinAnimationLogic logic{rig.logics()};
};

TEST_F(AstrevoWinAnimationLogicTest, AnOutcomeWithoutWinsOrAwardEndsRightAfterTheViewsReset) {
    EXPECT_EQ(ids(present({})),
              std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
    EXPECT_EQ(logic.freeGameInfo(), nullptr);
}

TEST_F(AstrevoWinAnimationLogicTest, ACombinationFlaggedFromTheRightIsStillPresentedFromTheLeftmostReel) {
    auto outcome = quintellib::testing::outcome({.lines = {{"0"}}});
    auto& combo = outcome->PaylineWonComboList->PaylineWonCombo->front();
    // Both flags are set so that the direction is explicitly given as "from the right" and not
    // merely absent.
    combo->isFromLeftSpecified = true;
    combo->isFromLeft = false;
    const auto line = modelOf<common::models::LineWin>(presentOutcome(outcome), A::WINLINE_ANIMATION_ACTION);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isFromLeft);
    EXPECT_EQ(line->startReel, 0);
}

TEST_F(AstrevoWinAnimationLogicTest, AnAwardFollowsTheLineWinsWithTheLogicsOwnRecordAndThenEnds) {
    EXPECT_EQ(ids(present(award("10|10", {{"0"}}), false, 10)),
              std::vector<std::string>{A::WINLINE_ANIMATION_ACTION});
    const auto heard = done();
    ASSERT_EQ(ids(heard), std::vector<std::string>{A::FREE_GAMES_WON});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_WIN_FREE_GAMES);
    const auto record = modelOf<FreeGameInfo>(heard, A::FREE_GAMES_WON);
    // Compares pointers, not counts: a copy with equal numbers would fail.
    EXPECT_EQ(record, logic.freeGameInfo()) << "the view counts the logic's record up in place";
    EXPECT_EQ(counted(*record), "10 of 10");
    EXPECT_EQ(ids(done()), std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
}

// Five games awarded, two played, five more in the third: the view counts on from 3 left of 5.
TEST_F(AstrevoWinAnimationLogicTest, AReTriggerReplacesTheRecordAndTheSeriesCountsOnFromTheCountsReached) {
    present(award("5|5"), false, 5);
    // The count-up must precede done(), as it would in the view, since the following free games
    // count on from the record it leaves behind.
    countUp(*logic.freeGameInfo(), 0, 0);
    done();
    std::vector<std::string> entered;
    // The third game's text already includes its re-trigger, 7 of 10, yet its entry must read 2 of
    // 5, because that award has not been presented at this point.
    for (const char* freeSpins : {"4|5", "3|5", "7|10"}) {
        const auto start = startFreeGame(freeSpins);
        entered.push_back(counted(*modelOf<FreeGameInfo>(start, A::ENTER_FREE_GAME)));
        done();
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"4 of 5", "3 of 5", "2 of 5"}));
    const auto first = logic.freeGameInfo();
    const auto won = modelOf<FreeGameInfo>(present(award("7|10"), true, 5), A::FREE_GAMES_WON);
    ASSERT_NE(won, nullptr);
    EXPECT_NE(won, first) << "a second award replaces the record";
    // Continues from the 2 of 5 last shown: 10 - 5 = 5 games are added, giving 7 of 10, and the
    // next game then enters with 6 of 10.
    countUp(*won, 2, 5);
    EXPECT_EQ(counted(*won), "7 of 10");
    done();
    EXPECT_EQ(counted(*modelOf<FreeGameInfo>(startFreeGame("6|10"), A::ENTER_FREE_GAME)), "6 of 10");
}

TEST_F(AstrevoWinAnimationLogicTest, AnAwardInTheLastFreeGameContinuesTheSeries) {
    present(award("1|1"), false, 1);
    countUp(*logic.freeGameInfo(), 0, 0);
    done();
    // The last game of the series carries "0|0" instead of a total, so the 1 game already played
    // has to come from the record.
    startFreeGame("0|0");
    done();
    const auto won = modelOf<FreeGameInfo>(present(award("5|6"), true, 5), A::FREE_GAMES_WON);
    ASSERT_NE(won, nullptr);
    // From 0 of 1 the total of 6 adds 5 games, so the record reads 5 of 6 and the next entry 4 of
    // 6.
    countUp(*won, 0, 1);
    EXPECT_EQ(ids(done()), std::vector<std::string>{CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION});
    const auto next = startFreeGame("4|6");
    EXPECT_EQ(counted(*modelOf<FreeGameInfo>(next, A::ENTER_FREE_GAME)), "4 of 6");
}

TEST_F(AstrevoWinAnimationLogicTest, TheEndOfTheSeriesCarriesEveryPaylineWinSinceTheTriggeringGame) {
    present(award("2|2", {{"0", "cherry3", 10}, {"1", "cherry3", 5}}), false, 2);
    // The two calls step past the first and second line win. The award is then on show, and the
    // third call, after the count-up, ends the presentation.
    done();
    done();
    countUp(*logic.freeGameInfo(), 0, 0);
    done();
    for (const auto& [freeSpins, win] : {std::pair{"1|2", 3.0}, std::pair{"0|0", 0.0}}) {
        startFreeGame(freeSpins);
        done();
        // A game without a win gets an outcome without lines. Its presentation ends right after
        // the reset, so no further done() is due for it.
        present(win > 0 ? OutcomeFacts{.lines = {{"0", "cherry3", win}}} : OutcomeFacts{}, true);
        if (win > 0) {
            done();
        }
    }
    logic.handleAction(S::END_FREE_GAMES_ACTION, nullptr, nullptr);
    const auto heard = rig.take();
    ASSERT_EQ(ids(heard), std::vector<std::string>{A::LEAVE_LAST_FREE_GAME});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_LEAVE_LAST_FREE_GAME);
    // The triggering game's 10 + 5 and the first free game's 3 make 18; the last game adds
    // nothing.
    EXPECT_DOUBLE_EQ(modelOf<platform::Number>(heard, A::LEAVE_LAST_FREE_GAME)->value(), 18);
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_FREE_GAMES_DONE_ACTION});
}

TEST_F(AstrevoWinAnimationLogicTest, EveryAccountedGamePassesTheStateUpdateBeforeItEnds) {
    logic.handleAction(A::START_STATE_UPDATE, nullptr, nullptr);
    EXPECT_EQ(ids(rig.take()), std::vector<std::string>{A::UPDATE_STATE});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_UPDATE_STATE);
    // The update waits for the view: END_STATE_UPDATE is sent only once the step is confirmed.
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_STATE_UPDATE});
    EXPECT_EQ(logic.state(), WinAnimationLogic::STATE_DONE);
}

// A series resumed by the restore reaches this logic without its award: the free game's own
// counter, which already counts it as played, stands in for the record.
TEST_F(AstrevoWinAnimationLogicTest, AFreeGameWithoutARecordTakesItsOwnCounter) {
    const auto start = startFreeGame("4|10");
    ASSERT_EQ(ids(start), std::vector<std::string>{A::ENTER_FREE_GAME});
    EXPECT_EQ(counted(*modelOf<FreeGameInfo>(start, A::ENTER_FREE_GAME)), "4 of 10");
    ASSERT_NE(logic.freeGameInfo(), nullptr);
    // The view's model and the logic's record must be different objects here, unlike at an award,
    // where both share one.
    EXPECT_NE(modelOf<FreeGameInfo>(start, A::ENTER_FREE_GAME), logic.freeGameInfo())
        << "the view gets a copy";
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::START_FREE_GAMES_DONE_ACTION});
    // The next game enters with 3 of 10, one fewer than the counter taken over from the first.
    EXPECT_EQ(counted(*modelOf<FreeGameInfo>(startFreeGame("3|10"), A::ENTER_FREE_GAME)), "3 of 10");
}

} // namespace
} // namespace astrevo::logic
