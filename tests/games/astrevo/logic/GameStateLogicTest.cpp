/*
 * Drives the game state logic through a slot configuration and one bet increase, then checks the
 * sequence of actions it sends and the win tables they carry. The rig supplies the logic's
 * surroundings and collects what is sent, and take() hands that over for inspection. The expected
 * amounts follow from the bets and multipliers written into the configuration.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/logic/GameStateLogic.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/models/CommonWinTable.h"

#include <gtest/gtest.h>

namespace astrevo::logic {
namespace {

using A = action::ActionCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;

// Members are built in declaration order: the scheduler and the rig must exist before the logic
// that is constructed last. TearDown destroys the logic while all of them are still alive.
class AstrevoGameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    void TearDown() override { logic.destroy(); }

    // SET_GAME_STATE_ACTION is listened for although no test expects it, so that sending it would
    // show up as an extra entry.
    quintellib::testing::WinChainRig rig{{[](const auto& actions) { A(actions).configureActions(); },
                                          {&A::SET_WINTABLE, &A::SET_BET_ACTION, &A::SET_GAME_STATE_ACTION}}};
    GameStateLogic logic{rig.logics()};
};

TEST_F(AstrevoGameStateLogicTest, EveryBetSetIsFollowedByThePaylinePayTableAtThatBetInsteadOfAGameState) {
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0; // no strips to check: the pay table is what this is about
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    // Two bets leave room for exactly one step up, from 1 to 2.
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2});
    for (const auto& combo : *config->ListOfWinCombos) {
        combo->multiplier = 2;
    }
    logic.handleAction(S::SET_SLOT_CONFIGURATION, config, nullptr);
    logic.handleAction(S::BET_UP_ACTION, nullptr, nullptr);
    std::vector<std::string> heard;
    std::vector<double> jokerWins;
    for (const auto& h : rig.take()) {
        heard.push_back(h.id);
        // The cast yields null for models of another type, so bet actions add an id but no amount.
        if (const auto table = std::dynamic_pointer_cast<common::models::CommonWinTable>(h.model)) {
            jokerWins.push_back(table->symbolWins.at(8));
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{A::SET_BET_ACTION, A::SET_WINTABLE, A::SET_BET_ACTION,
                                               A::SET_WINTABLE}));
    // With every multiplier at 2, the entry for symbol 8 is 2 x 1 = 2 at the first bet and 2 x 2 =
    // 4 after the increase.
    EXPECT_EQ(jokerWins, (std::vector<double>{2, 4}));
}

} // namespace
} // namespace astrevo::logic
