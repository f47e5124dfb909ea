/*
 * Drives the game state logic through a round harness and checks its properties, its flags and the
 * stake meter it raises. The logic is registered as stateful, so what one call stores can be read
 * by the next through the same factory lookup. Properties are read both by name, as text for
 * comparison, and through typed accessors. The tests cover the starting values, the actions that
 * switch flags, the source of the displayed stake, and what destroy() releases.
 */
#include "mvc/games/common/mvc/logic/CommonGameStateLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using models::CommonGameStateModel;
namespace gameModel = client::interfaces::game::model;

class CommonGameStateLogicTest : public ::testing::Test {
protected:
    // The definition must be in place before the first lookup. STATEFULL matters as well: logic()
    // looks the instance up anew on every call, and the tests rely on getting back the one they
    // changed.
    void SetUp() override {
        // The common class itself, without a round on top.
        round.logics->defineLogic(
            CommonLogicCreator::GAME_STATE_LOGIC_ID,
            online::mvc::client::interfaces::logic::LogicClass::of<CommonGameStateLogic>(
                "CommonGameStateLogic"),
            online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    }
    // The cast is to a reference, so an instance of another class throws std::bad_cast and fails
    // the test at once.
    CommonGameStateLogic& logic() const {
        return dynamic_cast<CommonGameStateLogic&>(
            *round.logics->getLogicInstance(CommonLogicCreator::GAME_STATE_LOGIC_ID));
    }
    // Turns a property into comparable text. Numbers go through std::to_string and so have six
    // decimals, 0 becoming "0.000000"; a missing value reads "none", and any other object is shown
    // by its class name.
    std::string property(const std::string& name) const {
        auto value = logic().readProperty(name);
        if (auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
            return text->value();
        }
        if (auto number = std::dynamic_pointer_cast<platform::Number>(value)) {
            return std::to_string(number->value());
        }
        if (auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
            return flag->value() ? "true" : "false";
        }
        return value ? value->className() : "none";
    }

    testing::CommonRound round;
};

TEST_F(CommonGameStateLogicTest, StartsIdleWithAnEmptyAnswerAndPublishesItsProperties) {
    // At the start the primary answer is already an object, though an empty one, while the
    // secondary answer is missing. An unknown name reads as missing instead of failing.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"GameState", "CommonGameStateModel.GameIdle"},
        {"PreviousGameState", CommonGameStateModel::UNDEFINED},
        {"PrimaryWagerResponse", "PrimaryWagerResponseModel"},
        {"SecondaryWagerResponse", "none"},
        {"CurrentGameId", "none"},
        {"CurrentMoney", "0.000000"},
        {"CurrentStake", "0.000000"},
        {"CurrentWin", "0.000000"},
        {"FreePlay", "false"},
        {"SecondaryGame", "false"},
        {"ProcessingRestore", "false"},
        {"NoSuchProperty", "none"},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(property(name), value) << name;
    }
    EXPECT_TRUE(logic().PrimaryWagerResponse()->betInfos().empty());

    logic().GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    // Setting the same state again still moves the current one into the previous one, so both now
    // read PRIMARY_GAME_STARTED and the initial state is gone.
    logic().GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
    EXPECT_EQ(logic().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
    EXPECT_EQ(logic().PreviousGameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
}

TEST_F(CommonGameStateLogicTest, FreePlayAndRestoreFlagsFollowTheirActions) {
    round.raise(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                std::make_shared<platform::Text>("anything"));
    EXPECT_TRUE(logic().FreePlay());

    // Starting twice and finishing once ends with the flag cleared, so restore is a plain flag: it
    // neither toggles nor counts.
    for (int i = 0; i < 2; ++i) {
        round.raise(CommonActionsCreator::RESTORE_STARTED_ACTION, std::make_shared<platform::Number>(0));
        EXPECT_TRUE(logic().ProcessingRestore());
    }
    // The finish action is passed without a model or injected data, so its handling must not
    // depend on either.
    round.logics->invokeLogicAction(CommonActionsCreator::RESTORE_FINISHED_ACTION, nullptr, nullptr);
    EXPECT_FALSE(logic().ProcessingRestore());
}

TEST_F(CommonGameStateLogicTest, TheStakeMeterShowsTheStoredAnswerNotTheActionsOne) {
    // The stored answer has a stake of 2 and the action's own has 5, so the meter value shows
    // which of them was read.
    auto stored = std::make_shared<gameModel::PrimaryWagerResponseModel>();
    stored->totalStake(2);
    logic().PrimaryWagerResponse(stored);
    auto other = std::make_shared<gameModel::PrimaryWagerResponseModel>();
    other->totalStake(5);
    round.raise(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, other);

    // The full list is compared: the answer action raises one meter action after itself and
    // nothing more.
    EXPECT_EQ(round.raised->ids,
              (std::vector<std::string>{CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION,
                                        "CommonMVCActions.SetMeter StakeMeter=2"}));
    EXPECT_EQ(logic().CurrentStake(), 2);
}

TEST_F(CommonGameStateLogicTest, DestroyDropsTheStoredAnswer) {
    // The reference is taken before destroy() and kept, so the checks look at the destroyed
    // instance itself and not at whatever a new lookup would return.
    auto& state = logic();
    state.destroy();
    EXPECT_EQ(state.PrimaryWagerResponse(), nullptr);
    EXPECT_EQ(state.getLogicFactory(), nullptr);
}

} // namespace
} // namespace games::common::mvc::logic
