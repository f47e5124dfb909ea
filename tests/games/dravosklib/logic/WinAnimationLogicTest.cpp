/*
 * Plays server outcomes through the win animation logic and checks which steps it asks the view
 * for, in what order and with what models. The logic raises one step at a time and waits: a reset
 * must be answered with the reset-done action and a step with the presentation-done action before
 * the next one comes. The fixture plays the view's part by sending these answers and collecting
 * what the rig heard. Won amounts add up over a game and its free games, so the tests for a series
 * feed several outcomes to the same logic.
 */
#include "games/quellorylib/ViewRigSupport.h"
#include "games/quintellib/WinChainSupport.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/logic/GameStateLogic.h"
#include "games/dravosklib/logic/LogicCreator.h"
#include "games/dravosklib/logic/WinAnimationLogic.h"
#include "games/dravosklib/model/ScatterWinX2.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/LineWin.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dravosklib::logic {
namespace {

namespace xml = games::slot::common::logic::imp::xmlmodels;
namespace slotModels = games::slot::common::logic::imp::models;
using action::ActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using quellorylib::testing::Heard;
using quintellib::testing::OutcomeFacts;
using A = ActionCreator;

const std::string& ENDED = CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION;

// A doubled scatter as the server sends it: reels from 1, rows from the middle one.
struct DoubledScatter {
    // As text and counted from 1, unlike the floor, which is a number around 0.
    std::string reelId = "2";
    std::int32_t reelFloor = 0;
    double amount = 7;
};

// Left at its defaults, this describes a game with no win. Designated initializers must name the
// fields in the order they are declared here.
struct Facts {
    OutcomeFacts base = {};
    // The amounts of the free-spin won combinations, each a scatter line on payline 0.
    std::vector<double> scatterLines = {};
    std::int32_t numberOfFreeSpins = 0;
    std::vector<DoubledScatter> doubledScatters = {};
    // An empty doubled-scatter list, present but holding no combination.
    bool emptyDoubledScatterList = false;
};

// Builds the outcome from the payline facts and adds each feature's list only when the facts call
// for it, so that an absent list and an empty one can be tested apart.
std::shared_ptr<xml::SlotGameOutcome> outcome(const Facts& facts) {
    auto result = quintellib::testing::outcome(facts.base);
    if (!facts.scatterLines.empty()) {
        result->FreeSpinWonComboList = std::make_shared<xml::FreeSpinWonComboList>();
        // The list inside is optional, and emplace creates it empty before it is filled.
        auto& list = result->FreeSpinWonComboList->FreeSpinWonCombo.emplace();
        for (const double amount : facts.scatterLines) {
            auto combo = std::make_shared<xml::FreeSpinWonCombo>();
            // The id must match the scatter line that config() adds, since the combination itself
            // names no symbol.
            combo->WonComboId = "scatter3";
            combo->PaylineId = "0";
            combo->WonAmount = amount;
            // The number of free spins is written both to each combination and, below, to the
            // outcome as a whole.
            combo->NumberOfFreeSpins = facts.numberOfFreeSpins;
            list.push_back(combo);
        }
        result->FreeSpinWonComboList->NumOfFreeSpinWonCombos = static_cast<std::int32_t>(list.size());
    }
    // The flag alone gives a list that is present with a count of 0.
    if (!facts.doubledScatters.empty() || facts.emptyDoubledScatterList) {
        result->FreeSpinBonusWonComboList = std::make_shared<xml::FreeSpinBonusWonComboList>();
        auto& list = result->FreeSpinBonusWonComboList->FreeSpinBonusWonCombo.emplace();
        for (const DoubledScatter& scatter : facts.doubledScatters) {
            auto combo = std::make_shared<xml::FreeSpinBonusWonCombo>();
            combo->SymbolId = "9";
            combo->ReelId = scatter.reelId;
            combo->ReelFloor = scatter.reelFloor;
            combo->WonAmount = scatter.amount;
            list.push_back(combo);
        }
        result->FreeSpinBonusWonComboList->NumOfFreeSpinBonusWonCombos =
            static_cast<std::int32_t>(list.size());
    }
    result->NumberOfFreeSpins = facts.numberOfFreeSpins;
    return result;
}

// The test configuration with the scatter line "scatter3" of three scatters besides its paylines.
std::shared_ptr<slotModels::SlotCommonConfigModel> config(bool freeGame) {
    // The shared test configuration knows paylines only, so the scatter line that outcome() refers
    // to is added to it.
    auto model = quintellib::testing::config(freeGame);
    auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
    combo->winComboId = "scatter3";
    combo->winComboType = "Scatter";
    for (int k = 0; k < 3; ++k) {
        auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
        trigger->Id = "9";
        combo->winComboTrigger.push_back(trigger);
    }
    model->ListOfWinCombos->push_back(combo);
    return model;
}

// Reduces what was heard to its ids, so that a whole sequence can be compared at once.
std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

// Looks at the first action with this id and ignores later ones. The result is null both when the
// id was not heard and when its model has another type, so callers check for null before they read
// it.
template <typename T> std::shared_ptr<T> modelOf(const std::vector<Heard>& heard, const std::string& id) {
    for (const Heard& h : heard) {
        if (h.id == id) {
            return std::dynamic_pointer_cast<T>(h.model);
        }
    }
    return nullptr;
}

class DravoskWinAnimationLogicTest : public ::testing::Test {
protected:
    // The rig is declared before the logic and so already exists here. In the destructor the logic
    // is destroyed first, while the rig it was built on is still alive.
    DravoskWinAnimationLogicTest() : logic(std::make_unique<WinAnimationLogic>(rig.logics())) {}
    ~DravoskWinAnimationLogicTest() override { logic->destroy(); }

    // The rig hears only the ids it is given. The six listed here are added to the game's own
    // actions so that the answers to the logic's callers and the end of the presentation can be
    // checked too.
    static std::vector<std::string> routed() {
        std::vector<std::string> ids = {A::WINLINE_ANIMATION_ACTION,
                                        A::RESET_WIN_PRESENTATION_ACTION,
                                        A::START_FREE_GAMES_DONE_ACTION,
                                        A::END_FREE_GAMES_DONE_ACTION,
                                        A::END_STATE_UPDATE,
                                        ENDED};
        for (const auto& game : A::gameActions()) {
            ids.push_back(*game.id);
        }
        return ids;
    }

    // The data that comes with a presentation or free game action: the game state, the outcome and
    // the configuration, each under the property id the logic reads it by. The configuration must
    // fit the kind of game, hence the flag.
    online::mvc::client::interfaces::actions::InjectedData stepData(const Facts& facts, bool freeGame) {
        using games::slot::common::logic::SlotCommonLogicCreator;
        return {
            {games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID,
             {std::make_shared<platform::Text>(
                 games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED)}},
            {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID, {outcome(facts)}},
            {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID, {config(freeGame)}},
        };
    }
    std::vector<Heard> take() { return rig.take(); }
    // A game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const Facts& facts, bool freeGame = false) {
        // The data is passed by address and must live through the call, so it is kept in a local.
        const auto data = stepData(facts, freeGame);
        logic->handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                            std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                            &data);
        // Nothing was taken since the presentation began, so the returned list starts with the
        // reset itself, followed by the first step or by the end when there is no win.
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return take();
    }
    // Answers the current step as the view would and returns only what that answer raised.
    std::vector<Heard> done() {
        logic->handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return take();
    }
    // Every step of the presentation, each answered, up to its end (or the next reset of a replay).
    std::vector<Heard> answerToTheEnd(std::vector<Heard> heard) {
        // The limit of 20 answers keeps a logic that never ends from hanging the test; the
        // comparison of the steps then fails instead. A replay has no end action, so the next
        // reset stops the loop as well.
        for (int answers = 0;
             answers < 20 && (heard.empty() || (heard.back().id != ENDED &&
                                                heard.back().id != A::RESET_WIN_PRESENTATION_ACTION));
             ++answers) {
            for (Heard& h : done()) {
                heard.push_back(std::move(h));
            }
        }
        return heard;
    }
    std::vector<Heard> presentToTheEnd(const Facts& facts, bool freeGame = false) {
        return answerToTheEnd(present(facts, freeGame));
    }

    quellorylib::testing::ViewRig rig{[](const auto& actions) { ActionCreator(actions).configureActions(); },
                                      routed()};
    std::unique_ptr<WinAnimationLogic> logic;
};

struct ChainCase {
    const char* name;
    Facts facts;
    // The steps the view is asked for after its reset, each answered, up to the end.
    std::vector<std::string> steps;
    // The sum of all amounts presented by the time the game's presentation has ended.
    double partialWin;
};

// Found by the test library through the type's namespace, so a failure prints the case's name
// instead of its raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class DravoskChainTest : public DravoskWinAnimationLogicTest,
                         public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DravoskChainTest, PresentsLinesThenTheDoubledWinTheScatterTheFreeGamesWonAndTheDoubledScatter) {
    const ChainCase& c = GetParam();
    // Every presentation opens with the reset and closes with the end action, so the cases list
    // only the steps between.
    std::vector<std::string> expected = {A::RESET_WIN_PRESENTATION_ACTION};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    expected.push_back(ENDED);
    EXPECT_EQ(ids(presentToTheEnd(c.facts)), expected);
    EXPECT_EQ(logic->partialWin(), c.partialWin);
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_DONE);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, DravoskChainTest,
    ::testing::Values(
        ChainCase{"NoWinEndsRightAfterTheReset", {}, {}, 0},
        ChainCase{"EmptyListsCountAsAbsent", {.emptyDoubledScatterList = true}, {}, 0},
        ChainCase{"OnlyADoubledWin", {.base = {.bonusAmount = 12}}, {A::WIN_X2}, 12},
        ChainCase{"NoFreeSpinsSkipsTheAwardWhateverTheParameterSays",
                  {.base = {.freeSpins = "10|10"}, .numberOfFreeSpins = 0},
                  {},
                  0},
        ChainCase{"EveryFeatureInItsFixedOrder",
                  {.base = {.lines = {{"0"}, {"1", "joker3", 40}}, .bonusAmount = 50, .freeSpins = "10|10"},
                   .scatterLines = {5},
                   .numberOfFreeSpins = 10,
                   .doubledScatters = {{}}},
                  {A::WINLINE_ANIMATION_ACTION, A::WINLINE_ANIMATION_ACTION, A::WIN_X2,
                   A::WINLINE_ANIMATION_ACTION, A::FREE_GAMES_WON, A::SCATTER_WIN_X2},
                  112},
        ChainCase{"OnlyTheFirstOfTwoScatterLinesCounts",
                  {.scatterLines = {5, 100}, .numberOfFreeSpins = 10},
                  {A::WINLINE_ANIMATION_ACTION, A::FREE_GAMES_WON},
                  5},
        ChainCase{"OnlyTheFirstOfTwoDoubledScattersCounts",
                  {.doubledScatters = {{"1", -1, 3}, {"3", 1, 300}}},
                  {A::SCATTER_WIN_X2},
                  3}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(DravoskWinAnimationLogicTest, TheDoubledWinComesRightAfterTheResetWithItsAmountAsThePartialWin) {
    const auto heard = present({.base = {.bonusAmount = 12}});
    EXPECT_EQ(ids(heard), (std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION, A::WIN_X2}));
    // The literal pins the action's text, which a comparison of the constant with itself would not
    // notice.
    EXPECT_EQ(A::WIN_X2, "Brivane.WIN_X2");
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_WIN_X2);
    // The step has not been answered yet, so the amount must be added when the step is raised and
    // not when it is done.
    EXPECT_EQ(logic->partialWin(), 12);
}

TEST_F(DravoskWinAnimationLogicTest, TheScatterLineIsShownFromTheLeftAndTheAwardCarriesTheServersCounter) {
    const auto heard = presentToTheEnd({.base = {.lines = {{"1"}}, .freeSpins = "10|10"},
                                        .scatterLines = {5, 100},
                                        .numberOfFreeSpins = 10});
    std::vector<std::shared_ptr<common::models::LineWin>> lines;
    // Paylines and the scatter share one action id, so both kinds are collected in the order
    // shown.
    for (const Heard& h : heard) {
        if (h.id == A::WINLINE_ANIMATION_ACTION) {
            lines.push_back(std::dynamic_pointer_cast<common::models::LineWin>(h.model));
        }
    }
    // One payline and one scatter line; the scatter of 100 raises no step of its own.
    ASSERT_EQ(lines.size(), 2U);
    for (const auto& line : lines) {
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isFromLeft);
        EXPECT_EQ(line->startReel, 0);
    }
    // The symbol comes from the triggers configured for "scatter3", as the won combination carries
    // only that id.
    EXPECT_EQ(lines[1]->winSymbol, 9);
    EXPECT_EQ(lines[1]->winLine, 0);
    EXPECT_EQ(lines[1]->winAmount, 5);

    const auto won = modelOf<common::models::FreeGameInfo>(heard, A::FREE_GAMES_WON);
    ASSERT_NE(won, nullptr);
    // Taken from the text "10|10", games left before games in total.
    EXPECT_EQ(won->numLeft, 10);
    EXPECT_EQ(won->numTotal, 10);
}

TEST_F(DravoskWinAnimationLogicTest, AnAwardWithoutTheFreeSpinsParameterStillRaisesItsStepWithNoCounts) {
    // The outcome's number of free spins decides whether the award is shown, while the counts come
    // from the separate text parameter. Without that text the model is still sent, with zeros.
    const auto heard = presentToTheEnd({.numberOfFreeSpins = 5});
    const auto won = modelOf<common::models::FreeGameInfo>(heard, A::FREE_GAMES_WON);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->numLeft, 0);
    EXPECT_EQ(won->numTotal, 0);
}

TEST_F(DravoskWinAnimationLogicTest, TheDoubledScatterIsTheFirstComboAtItsCellCountedFromZero) {
    const auto scatter =
        modelOf<model::ScatterWinX2>(presentToTheEnd({.doubledScatters = {{"2", 0, 7}}}), A::SCATTER_WIN_X2);
    ASSERT_NE(scatter, nullptr);
    // Reel "2" counted from 1 becomes 1, and floor 0, the middle row, becomes 1. Floor -1 would be
    // row 0 in the same count.
    EXPECT_EQ(scatter->reelId, 1);
    EXPECT_EQ(scatter->reelFloor, 1);
    EXPECT_EQ(scatter->symbolId, 9);
}

TEST_F(DravoskWinAnimationLogicTest, ABackgroundReplayWithADoubledScatterRaisesItInEveryPass) {
    // The replay is started without data, so a full presentation has to run first to give the
    // logic something to repeat.
    presentToTheEnd({.doubledScatters = {{}}});
    logic->handleAction(A::START_BACKGROUND_WIN_PRESENTATION_ACTION, nullptr, nullptr);
    ASSERT_EQ(ids(take()), std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION});
    // Each pass is a reset, its answer, the doubled scatter and its answer, which raises the next
    // reset. The end action must not appear in any pass.
    for (int pass = 0; pass < 3; ++pass) {
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        EXPECT_EQ(ids(take()), std::vector<std::string>{A::SCATTER_WIN_X2}) << "pass " << pass;
        EXPECT_EQ(ids(done()), std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION}) << "pass " << pass;
    }
    logic->handleAction(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION, nullptr, nullptr);
    // Discards whatever the stop raised, so that the last check sees only the effect of the late
    // answer.
    take();
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_DONE);
    EXPECT_TRUE(done().empty()) << "a late answer in state 0 advances nothing";
}

// Follows a whole series: the game that awards two free games, both free games, the way out of the
// series and the state update after it. The same logic object is used throughout, because the
// total depends on what it kept from each game.
TEST_F(DravoskWinAnimationLogicTest, FreeGamesAreEnteredWithTheirCounterAndLeftWithEveryWinOfTheSeries) {
    presentToTheEnd(
        {.base = {.lines = {{"0"}}, .freeSpins = "2|2"}, .scatterLines = {5}, .numberOfFreeSpins = 2});
    // The payline's 10 and the scatter's 5.
    EXPECT_EQ(logic->partialWin(), 15);

    // The text gives the games left after this one, so the series runs from "1|2" to "0|2". The
    // last game wins nothing, which checks that an empty game leaves the total as it was.
    for (const auto& [left, lineWin] : std::vector<std::pair<const char*, double>>{{"1|2", 40}, {"0|2", 0}}) {
        const Facts freeGame{
            .base = {.lines = lineWin > 0
                                  ? std::vector<quintellib::testing::PaylineWin>{{"1", "joker3", lineWin}}
                                  : std::vector<quintellib::testing::PaylineWin>{},
                     .freeSpins = left}};
        const auto data = stepData(freeGame, true);
        logic->handleAction(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, nullptr, &data);
        const auto entered = take();
        ASSERT_EQ(ids(entered), std::vector<std::string>{A::ENTER_FREE_GAME});
        const auto info = modelOf<common::models::FreeGameInfo>(entered, A::ENTER_FREE_GAME);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->numTotal, 2);
        EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_ENTER_FREE_GAME);
        // The view's answer to entering is passed on as the done action, and only then is the free
        // game itself presented.
        EXPECT_EQ(ids(done()), std::vector<std::string>{A::START_FREE_GAMES_DONE_ACTION});
        presentToTheEnd(freeGame, true);
    }

    // No data comes with the end of the series, so the total below can come only from amounts the
    // logic has kept: 15 + 40 + 0 = 55.
    logic->handleAction(SlotCommonActionsCreator::END_FREE_GAMES_ACTION, nullptr, nullptr);
    const auto left = take();
    ASSERT_EQ(ids(left), std::vector<std::string>{A::LEAVE_LAST_FREE_GAME});
    const auto total = std::dynamic_pointer_cast<platform::Number>(left.front().model);
    ASSERT_NE(total, nullptr);
    // The game that awarded the free games and every free game of the series.
    EXPECT_EQ(total->value(), 55);
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_LEAVE_LAST_FREE_GAME);
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_FREE_GAMES_DONE_ACTION});

    // The state update follows the same pattern: a request to the view, then the end action once
    // the view has answered.
    logic->handleAction(A::START_STATE_UPDATE, nullptr, nullptr);
    EXPECT_EQ(ids(take()), std::vector<std::string>{A::UPDATE_STATE});
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_UPDATE_STATE);
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_STATE_UPDATE});
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_DONE);
}

TEST_F(DravoskWinAnimationLogicTest, TheSevenIdsAreDefinedWithTheirModels) {
    struct Case {
        // Points to the action's static id, so no text is copied.
        const std::string* id;
        platform::ObjectPtr model;
        bool reaches;
    };
    // The pay table needs a configuration to be built from, but only its type matters here.
    slotModels::SlotCommonConfigModel emptyConfig;
    const Case cases[] = {
        {&A::SET_WINTABLE, std::make_shared<common::models::CommonWinTable>(emptyConfig), true},
        {&A::SET_WINTABLE, std::make_shared<common::models::FreeGameInfo>(), false},
        {&A::WIN_X2, nullptr, true},
        {&A::FREE_GAMES_WON, std::make_shared<common::models::FreeGameInfo>(), true},
        {&A::SCATTER_WIN_X2, std::make_shared<model::ScatterWinX2>(), true},
        {&A::SCATTER_WIN_X2, nullptr, false},
        {&A::ENTER_FREE_GAME, std::make_shared<common::models::FreeGameInfo>(), true},
        {&A::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(2.5), true},
        {&A::UPDATE_STATE, nullptr, true},
    };
    // The actions are invoked directly, without the logic, to test how they are defined. An action
    // that expects a model is not delivered when the model is null or of another type, while the
    // two without a model are delivered with null.
    for (const Case& c : cases) {
        rig.actions()->invokeAction(*c.id, c.model);
        EXPECT_EQ(take().size(), c.reaches ? 1U : 0U)
            << *c.id << " with " << (c.model ? c.model->className() : "none");
    }
}

} // namespace
} // namespace dravosklib::logic
