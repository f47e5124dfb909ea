#include "games/halvanelib/HalvaneChainSupport.h"

#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/GameStateLogic.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/models/WinTable.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

namespace halvanelib {
namespace {

using S = games::slot::common::actions::SlotCommonActionsCreator;
using A = ActionCreator;

// A base configuration with three bets and a cherry row paying 3 times the bet.
std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel> baseConfig() {
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0; // no strips to check: the pay table is what this is about
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 5});
    for (const auto& combo : *config->ListOfWinCombos) {
        combo->multiplier = 3;
    }
    return config;
}

class HalvaneGameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    void TearDown() override { logic.destroy(); }

    // The ids heard, and the cherry's three-symbol amount of each pay table among them.
    std::pair<std::vector<std::string>, std::vector<double>> heard() {
        std::pair<std::vector<std::string>, std::vector<double>> out;
        for (const auto& h : rig.take()) {
            out.first.push_back(h.id);
            if (const auto table = std::dynamic_pointer_cast<common::models::WinTable>(h.model)) {
                out.second.push_back(table->symbolWins.at(0).at(2));
            }
        }
        return out;
    }

    quintellib::testing::WinChainRig rig{testing::catalogue()};
    GameStateLogic logic{rig.logics()};
};

TEST_F(HalvaneGameStateLogicTest, EverySettingOfTheBetIsFollowedByThePayTableOfThatBet) {
    logic.handleAction(S::SET_SLOT_CONFIGURATION, baseConfig(), nullptr);
    auto [ids, amounts] = heard();
    EXPECT_EQ(ids, (std::vector<std::string>{A::SET_BET_ACTION, A::SET_WINTABLE}));
    EXPECT_EQ(amounts, (std::vector<double>{3}));
    logic.handleAction(S::BET_UP_ACTION, nullptr, nullptr);
    std::tie(ids, amounts) = heard();
    EXPECT_EQ(ids, (std::vector<std::string>{A::SET_BET_ACTION, A::SET_WINTABLE}));
    EXPECT_EQ(amounts, (std::vector<double>{6}));
}

TEST(HalvaneActionCreatorTest, TheGamesIdsAreSpelledAsTheGameSendsThem) {
    EXPECT_EQ(A::JOKER_ROUND_FINISHED, "JOKER_ROUND_FINISHED");
    EXPECT_EQ(A::ALL_WINS_DONE, "ActionCreatorHalvane.ALL_WINS_DONE");
    EXPECT_EQ(A::JOKER_ROUND_STEP, "ActionCreator.JOKER_ROUND_STEP");
    EXPECT_EQ(A::gameActions().size(), 7u);
}

} // namespace
} // namespace halvanelib
