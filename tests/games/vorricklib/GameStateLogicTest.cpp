/*
 * Feeds the state logic a slot configuration and two bet raises, then walks the actions it sent to
 * check that each bet set is followed by a pay table computed for that bet. The rig supplies the
 * logic's collaborators and records what is sent in order. The walk keeps the id of the action
 * before, so that both a missing and a doubled pay table show up.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/logic/GameStateLogic.h"
#include "games/vorricklib/model/CommonWinTable.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

#include <gtest/gtest.h>

namespace vorricklib::logic {
namespace {

using A = action::ActionCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;

class VorrickGameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    // Members are built in declaration order, so this stands before the logic that needs a
    // scheduler while it is being made, and goes only after it.
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    // Runs while the fixture's members are still alive, so the logic is shut down before its rig
    // and scheduler go.
    void TearDown() override { logic.destroy(); }

    static quintellib::testing::WinChainRig::Catalogue catalogue() {
        return {[](const auto& actions) { A(actions).configureActions(); },
                {&A::SET_WINTABLE, &A::SET_BET_ACTION, &A::SET_GAME_STATE_ACTION}};
    }

    quintellib::testing::WinChainRig rig{catalogue()};
    GameStateLogic logic{rig.logics()};
};

TEST_F(VorrickGameStateLogicTest, EveryBetSetIsFollowedByExactlyOnePayTableAtThatBet) {
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0; // no strips to check: the pay table is what this is about
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 4});
    for (const auto& combo : *config->ListOfWinCombos) {
        // One multiplier for all combos makes the expected win plain: 3 times the bets 1, 2 and 4
        // gives 3, 6 and 12.
        combo->multiplier = 3;
    }
    logic.handleAction(S::SET_SLOT_CONFIGURATION, config, nullptr);
    logic.handleAction(S::BET_UP_ACTION, nullptr, nullptr);
    logic.handleAction(S::BET_UP_ACTION, nullptr, nullptr);

    std::vector<double> cherryWins;
    std::string previous;
    for (const auto& heard : rig.take()) {
        EXPECT_NE(heard.id, A::SET_GAME_STATE_ACTION) << "the game keeps no per-bet state";
        if (heard.id == A::SET_WINTABLE) {
            EXPECT_EQ(previous, A::SET_BET_ACTION) << "a pay table follows each bet set, once";
            const auto table = std::dynamic_pointer_cast<model::CommonWinTable>(heard.model);
            ASSERT_NE(table, nullptr);
            ASSERT_FALSE(table->symbolWins.empty());
            cherryWins.push_back(table->symbolWins[0]);
        } else if (heard.id == A::SET_BET_ACTION) {
            EXPECT_NE(previous, A::SET_BET_ACTION) << "a bet set went without its pay table";
        }
        previous = heard.id;
    }
    // The loop notices a missing pay table only when another bet set follows, so the last bet set
    // is covered here.
    EXPECT_EQ(previous, A::SET_WINTABLE);
    EXPECT_EQ(cherryWins, (std::vector<double>{3, 6, 12}));
}

} // namespace
} // namespace vorricklib::logic
