/*
 * Raises the Quintel action ids through a WinChainRig and checks which of them reach the probe
 * that stands in for the game view. The first test pairs ids with matching, wrong and absent
 * models; an action whose model has the wrong class is expected to be dropped before the probe.
 * The second pins the id strings and the order in which gameActions lists them.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/BetUpdate.h"
#include "games/quintellib/LineWin.h"
#include "slotgame/common/models/LineWin.h"

#include <gtest/gtest.h>

namespace quintellib {
namespace {

using common::models::FreeGameInfo;
using A = ActionCreator;

// Each game id, raised with a model of its class, of another class, and with none.
TEST(ActionCreatorTest, TheGameIdsAndThePaylineWinTakeOnlyTheirModels) {
    testing::WinChainRig rig;
    const auto betUpdate = std::make_shared<BetUpdate>(std::make_shared<FreeGameInfo>(), nullptr);
    const auto counter = std::make_shared<FreeGameInfo>();
    struct Case {
        const std::string* id;
        platform::ObjectPtr model;
        bool reaches;
    };
    const Case cases[] = {
        {&A::UPDATE_BET, betUpdate, true},
        {&A::UPDATE_BET, counter, false},
        {&A::ENTER_FREE_GAME, counter, true},
        {&A::ENTER_FREE_GAME, betUpdate, false},
        {&A::FREE_GAMES_STOPPED, counter, true},
        {&A::WIN_X2, nullptr, true},
        {&A::END_WIN_LINES, nullptr, true},
        {&A::WINLINE_ANIMATION_ACTION, std::make_shared<LineWin>(), true},
        {&A::WINLINE_ANIMATION_ACTION, std::make_shared<common::models::LineWin>(), false},
    };
    for (const Case& c : cases) {
        // take also empties the probe, so each row counts only its own action: 1 when it got
        // through, 0 when the model's class kept it back.
        rig.actions().invokeAction(*c.id, c.model);
        EXPECT_EQ(rig.take().size(), c.reaches ? 1u : 0u)
            << *c.id << " with " << (c.model ? c.model->className() : "none");
    }
}

TEST(ActionCreatorTest, TheGameIdsAreTheirOwnBesideTheLayersDoubling) {
    EXPECT_EQ(A::WIN_X2, "ActionCreator.WIN_X2");
    // Both creators have an id called WIN_X2; with equal strings, one registry could not tell the
    // two actions apart.
    EXPECT_NE(A::WIN_X2, common::actions::BrivaneActionCreator::WIN_X2);
    std::vector<std::string> ids;
    for (const auto& action : A::gameActions()) {
        ids.push_back(*action.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"ActionCreator.UPDATE_BET", "ActionCreator.WIN_X2",
                                             "ActionCreator.END_WIN_LINES", "ActionCreator.ENTER_FREE_GAME",
                                             "ActionCreator.FREE_GAMES_STOPPED"}));
}

} // namespace
} // namespace quintellib
