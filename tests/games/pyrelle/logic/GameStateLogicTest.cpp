/*
 * Feeds configuration and bet actions to a GameStateLogic and checks which actions it sends, in
 * what order, and which wheels travel with them. The fixture's rig records the listed actions;
 * rig.take() empties that record, so a later comparison covers just what followed it. The wheel
 * strips travel as text in the configuration's custom parameters, and the logic answers with an
 * InitSlotGameModel that carries the strips and the drawn positions. The last test leaves the rig
 * out and asks the real factories for the logics by id.
 */
#include "games/quellorylib/ViewRigSupport.h"
#include "games/quintellib/WinChainSupport.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/logic/GameStateLogic.h"
#include "games/pyrelle/logic/LogicCreator.h"
#include "games/pyrelle/logic/WinAnimationLogic.h"
#include "games/pyrelle/model/WinTable.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/RandomSource.h"
#include "reels/slot/model/IReelGameResult.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotgame/common/models/RoundModels.h"

#include <gtest/gtest.h>

namespace pyrelle::logic {
namespace {

namespace slotModels = games::slot::common::logic::imp::models;
namespace xml = games::slot::common::logic::imp::xmlmodels;
using action::ActionCreator;
using games::slot::common::actions::SlotCommonActionsCreator;

// Each value becomes an entry of the same name, "wheels", so the tests vary the number and the
// text of the parameters but never their name. An empty vector gives a list that is present and
// has no entries, which is a different input from a list that is absent.
std::shared_ptr<xml::CustomParameterList> parameters(const std::vector<std::string>& values) {
    auto list = std::make_shared<xml::CustomParameterList>();
    // The inner list has to be created before the loop reaches into it, and it is created for an
    // empty vector too.
    list->CustomParameters.emplace();
    for (const auto& value : values) {
        auto parameter = std::make_shared<xml::CustomParameterType>();
        parameter->Name = "wheels";
        parameter->Value = value;
        list->CustomParameters->push_back(parameter);
    }
    // The count is a field of its own beside the list, so it is set from the same vector to keep
    // the two in agreement.
    list->NumOfParameters = static_cast<std::int32_t>(values.size());
    return list;
}

// A base configuration with two bets and cherry rows: a regular and a bonus one, and one whose id
// holds the word elsewhere.
std::shared_ptr<slotModels::SlotCommonConfigModel> baseConfig(const std::vector<std::string>& custom) {
    // The shared test configuration supplies what is not overwritten here. The win combo list is
    // present but empty, so a pay table built from it has no rows to fill; these tests look at the
    // sending of the table, not at its numbers.
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0;
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    // Two bets give a bet action more than one setting to move between.
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2});
    config->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    config->CustomParametersList = parameters(custom);
    return config;
}

// Draws that move on by a fixed step, so that each drawing of start positions differs.
class SteppingRandom : public platform::random::RandomSource {
public:
    // The step is below 1, so one subtraction is enough to keep the result in [0, 1). The sequence
    // begins 0.37, 0.74, then 1.11 becomes 0.11, then 0.48: it is repeatable, yet neighbouring
    // draws differ.
    double uniform() override {
        _next += 0.37;
        _next -= _next >= 1 ? 1 : 0;
        return _next;
    }

private:
    double _next = 0;
};

// Member order matters here: the scheduler and the random source are put in place before the rig
// and the logic are built, and, as members go in reverse order, they are still there when those
// two are taken down.
class PyrelleGameStateLogicTest : public ::testing::Test {
protected:
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    SteppingRandom random;
    platform::random::CurrentRandom currentRandom{random};
    // A destructor's body runs before its members are destroyed, so the logic is shut down while
    // the rig it came from is still whole.
    ~PyrelleGameStateLogicTest() override { logic.destroy(); }

    // Searches from the newest action backwards, so the latest wheels win when several
    // configurations were heard. The result is null when no such action was heard, and also when
    // its model has another type.
    std::shared_ptr<common::models::InitSlotGameModel> lastWheels() const {
        for (auto it = rig.heard().rbegin(); it != rig.heard().rend(); ++it) {
            if (it->id == ActionCreator::INIT_BONUS_REEL_POSITION) {
                return std::dynamic_pointer_cast<common::models::InitSlotGameModel>(it->model);
            }
        }
        return nullptr;
    }

    // SET_GAME_STATE_ACTION is listed although no test expects it: being on the list is what lets
    // a comparison of ids() show that it was not sent.
    quellorylib::testing::ViewRig rig{[](const auto& actions) { ActionCreator(actions).configureActions(); },
                                      {ActionCreator::INIT_SLOT_GAME, ActionCreator::SET_BET_ACTION,
                                       ActionCreator::SET_WINTABLE, ActionCreator::SET_GAME_STATE_ACTION,
                                       ActionCreator::INIT_BONUS_REEL_POSITION}};
    GameStateLogic logic{rig.logics()};
};

TEST_F(PyrelleGameStateLogicTest, ABaseConfigurationSetsUpReelsBetPayTableAndThenTheWheels) {
    // The comma parts the two wheels and the bar parts the symbols. The right strip is one symbol
    // short of the left one, so a 0 fills it up: 3|2|1 becomes {3, 2, 1, 0}.
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig({"0|1|2|3,3|2|1"}),
                       nullptr);
    EXPECT_EQ(rig.ids(), (std::vector<std::string>{ActionCreator::INIT_SLOT_GAME,
                                                   ActionCreator::SET_BET_ACTION, ActionCreator::SET_WINTABLE,
                                                   ActionCreator::INIT_BONUS_REEL_POSITION}));
    const auto wheels = lastWheels();
    ASSERT_TRUE(wheels && wheels->slotStaticModel && wheels->reelGameResult);
    EXPECT_EQ(wheels->slotStaticModel->reelSymbols(),
              (std::vector<slot::model::ReelStrip>{{0, 1, 2, 3}, {3, 2, 1, 0}}));
    EXPECT_EQ(wheels->slotStaticModel->numVisibleSymbols(), 1);
    // The positions are drawn, so the test checks their range instead of exact values: four
    // symbols per strip allow 0 to 3.
    for (const auto position : wheels->reelGameResult->pos()) {
        EXPECT_GE(position, 0);
        EXPECT_LT(position, 4);
    }
}

TEST_F(PyrelleGameStateLogicTest, EveryBetSettingSendsThePayTableInsteadOfAGameState) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig({"0|1,1|0"}), nullptr);
    // Drops the four set-up actions, so that the comparison below sees the answer to the bet step
    // alone.
    rig.take();
    logic.handleAction(SlotCommonActionsCreator::BET_UP_ACTION, nullptr, nullptr);
    EXPECT_EQ(rig.ids(),
              (std::vector<std::string>{ActionCreator::SET_BET_ACTION, ActionCreator::SET_WINTABLE}));
}

// Every reconfiguration brings fresh wheels at newly drawn positions; with no strips, or with
// more than one parameter, there are none, and the set-up still goes out.
TEST_F(PyrelleGameStateLogicTest, EachBaseConfigurationSendsTheWheelsAgainAndWithoutOneParameterNone) {
    // Twenty symbols on the left and one on the right, which is filled up to twenty as well. The
    // long strips give two drawings plenty of room to land on different positions.
    const std::string strips = "0|1|2|3|0|1|2|3|0|1|2|3|0|1|2|3|0|1|2|3,1";
    struct Case {
        std::vector<std::string> custom;
        std::int32_t wheels;
    };
    std::vector<std::vector<std::int32_t>> drawn;
    // The third case has a first value that would do by itself; it is the second parameter that
    // leaves the game without wheels. The first and last cases are equal, so a difference between
    // their positions can come from the drawing alone.
    for (const Case& c : {Case{{strips}, 2}, Case{{}, 0}, Case{{"0|1,1|0", "9"}, 0}, Case{{strips}, 2}}) {
        // Without this, lastWheels() could find the wheels of the previous pass when the present
        // one sent none.
        rig.take();
        logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig(c.custom), nullptr);
        const auto wheels = lastWheels();
        // No wheels means a model with zero reels and zero positions, not a missing action or a
        // null model.
        ASSERT_TRUE(wheels && wheels->slotStaticModel && wheels->reelGameResult);
        EXPECT_EQ(wheels->slotStaticModel->numReels(), c.wheels);
        EXPECT_EQ(static_cast<std::int32_t>(wheels->reelGameResult->pos().size()), c.wheels);
        if (c.wheels > 0) {
            drawn.push_back(wheels->reelGameResult->pos());
        }
    }
    // The size is asserted first because the next line indexes both entries.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]) << "the second configuration draws its own positions";
}

TEST_F(PyrelleGameStateLogicTest, AFreeSpinVariationLeavesTheWheelsAlone) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig({"0|1,1|0"}), nullptr);
    rig.take();
    // The free-spin configuration follows a base one, as the wheels must already exist for the
    // test to show that they are not sent again.
    auto free = quintellib::testing::config(true);
    free->GameId = "FreeSpins";
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, free, nullptr);
    EXPECT_EQ(rig.ids(), std::vector<std::string>{});
}

TEST(PyrelleLogicCreatorTest, TheRegistryRunsTheGamesWinChainAndStateLogic) {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    const auto actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    const auto logics = online::mvc::client::logic::LogicFactory::create(actions);
    // The two factories refer to each other: the logic factory is created from the actions and
    // then handed back to them, before actions and logics are registered.
    actions->setLogicFactory(logics);
    ActionCreator(actions).configureActions();
    LogicCreator(logics).defineLogics();
    // The cast yields null both for an unknown id and for a logic of another class, so one check
    // covers registration and type.
    EXPECT_NE(std::dynamic_pointer_cast<WinAnimationLogic>(
                  logics->getLogicInstance(LogicCreator::WIN_ANIMATION_LOGIC_ID)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameStateLogic>(
                  logics->getLogicInstance(LogicCreator::GAME_STATE_LOGIC_ID)),
              nullptr);
    logics->destroy();
    // These slots are reached through a static call, not through the locals above, so the test
    // clears them itself before the next one runs.
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace pyrelle::logic
