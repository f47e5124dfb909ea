/*
 * Checks how the slot level's logic creator fills its class slots, and in which order the
 * resulting logics hear the slot actions. The class slots are static members, so a test can
 * replace one before a SlotRound is built; the round's constructor runs defineLogics, which turns
 * the slots into logics. Recording subclasses put their name and the action id into a shared list
 * and then pass the action on to the class they extend. The round's destructor restores the slots,
 * which the last test relies on.
 */
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"

#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotcommon/games/slot/common/logic/imp/DrawSlotLineLogic.h"
#include "slotcommon/games/slot/common/logic/imp/FillReelsLogic.h"

#include <gtest/gtest.h>

namespace games::slot::common::logic {
namespace {

using actions::SlotCommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using Ids = std::vector<std::string>;

// Which logic heard which slot action, in order.
Ids& heard() {
    // One list for the whole process, shared by the recording logics that the factory creates
    // itself. It keeps its content between tests, so a test that reads it must clear it first.
    static Ids all;
    return all;
}

void note(const std::string& logic, const std::string& actionId) {
    // Filters out whatever else the round raises while it starts or handles an action, so the
    // expected list stays limited to the two ids under test.
    if (actionId == SlotCommonActionsCreator::SET_SLOT_CONFIGURATION ||
        actionId == SlotCommonActionsCreator::END_FREE_GAMES_ACTION) {
        heard().push_back(logic + " " + actionId);
    }
}

class HeardLines : public imp::DrawSlotLineLogic {
public:
    using DrawSlotLineLogic::DrawSlotLineLogic;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override {
        // Noted before the base class runs. An action that the base raises while handling this one
        // would otherwise be listed ahead of its cause.
        note("lines", actionId);
        DrawSlotLineLogic::handleAction(actionId, model, injectedData);
    }
};

// Derives from the slot's state logic, so the dynamic_cast in SlotRound::state() still succeeds
// when this class takes its place.
class HeardState : public imp::SlotCommonGameStateLogic {
public:
    using SlotCommonGameStateLogic::SlotCommonGameStateLogic;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override {
        note("state", actionId);
        SlotCommonGameStateLogic::handleAction(actionId, model, injectedData);
    }
};

class HeardFill : public imp::FillReelsLogic {
public:
    using FillReelsLogic::FillReelsLogic;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override {
        note("fill", actionId);
        FillReelsLogic::handleAction(actionId, model, injectedData);
    }
};

// A game level that replaces the state logic in its own hook, after the slot level's.
class GameLogicCreator : public SlotCommonLogicCreator {
public:
    using SlotCommonLogicCreator::SlotCommonLogicCreator;
    void defineGameSpecificLogic() override {
        // The base hook runs first, so the assignment after it has the last word on the slot. In
        // the reverse order, a base that sets the same slot would overwrite the game's choice.
        SlotCommonLogicCreator::defineGameSpecificLogic();
        GAME_STATE_LOGIC = LogicClass::of<HeardState>("HeardState");
    }
};

TEST(SlotCommonLogicCreatorTest, TheSlotLevelFillsTheCommonRoleSlots) {
    // Building the round with its default registries is what fills the slots; the names below are
    // read while it is still alive, since its destructor resets them.
    testing::SlotRound slot;
    EXPECT_EQ(SlotCommonLogicCreator::GAME_CONFIGURATION_LOGIC->name, "GameConfigurationLogic");
    EXPECT_EQ(SlotCommonLogicCreator::BETTING_LOGIC->name, "CommonBettingLogic");
    EXPECT_EQ(SlotCommonLogicCreator::OUTCOME_LOGIC->name, "SlotCommonOutcomeLogic");
    EXPECT_EQ(SlotCommonLogicCreator::GAME_STATE_LOGIC->name, "SlotCommonGameStateLogic");
    EXPECT_EQ(SlotCommonLogicCreator::PICKBONUS_DECISION_LOGIC->name, "SlotCommonPickBonusLogic");
    EXPECT_TRUE(slot.round.logics->getLogicInstance(SlotCommonLogicCreator::DRAW_SLOT_LINE_LOGIC_ID));
    EXPECT_TRUE(slot.round.logics->getLogicInstance(SlotCommonLogicCreator::WIN_ANIMATION_LOGIC_ID));
    EXPECT_TRUE(dynamic_cast<imp::SlotCommonGameStateLogic*>(&slot.state()));
}

TEST(SlotCommonLogicCreatorTest, SlotActionsReachTheirLogicsInRouteOrder) {
    heard().clear();
    // Both slots are set before the round exists, because defineLogics runs inside the constructor
    // below. The state logic is replaced in the hook of GameLogicCreator instead.
    SlotCommonLogicCreator::DRAW_SLOT_LINE_LOGIC = LogicClass::of<HeardLines>("HeardLines");
    SlotCommonLogicCreator::FILL_REELS_LOGIC = LogicClass::of<HeardFill>("HeardFill");
    testing::SlotRound slot([](const auto& actions, const auto& logics) {
        actions::SlotCommonActionsCreator(actions).configureActions();
        GameLogicCreator(logics).defineLogics();
    });
    ASSERT_TRUE(dynamic_cast<HeardState*>(&slot.state()));
    slot.configure(testing::baseConfig());
    slot.raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    // Three logics hear the configuration, in the order lines, state, fill. The end of the free
    // games goes to state and fill, which gives five entries in total.
    EXPECT_EQ(heard(), (Ids{"lines SlotCommon.SetSlotConfiguration", "state SlotCommon.SetSlotConfiguration",
                            "fill SlotCommon.SetSlotConfiguration", "state SlotCommon.FreeGamesEndAction",
                            "fill SlotCommon.FreeGamesEndAction"}));
}

// The slot level's own class slots go back to their start classes with every other slot.
TEST(SlotCommonLogicCreatorTest, AGamesSlotClassesDoNotCarryIntoTheNextGame) {
    // Puts a class into the slot that does not belong there, so that a reset can be told from a
    // slot left untouched. The inner block ends the round before the name is checked.
    SlotCommonLogicCreator::WIN_ANIMATION_LOGIC = LogicClass::of<imp::FillReelsLogic>("Other");
    { testing::SlotRound game; }
    EXPECT_EQ(SlotCommonLogicCreator::WIN_ANIMATION_LOGIC->name, "SlotCommonWinAnimationLogic");
}

} // namespace
} // namespace games::slot::common::logic
