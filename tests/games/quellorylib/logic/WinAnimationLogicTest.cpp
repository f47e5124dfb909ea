/*
 * Plays the game view against the win presentation logic and checks which actions it is asked to
 * perform, in what order and with which models. A test builds a server outcome from a few facts,
 * hands it to the logic as injected data, and then answers each step with PRESENTATION_DONE until
 * the end action arrives. What the logic sends is heard by the rig's probe, and every read through
 * take() empties it, so each check sees only what came since the previous one. The free game tests
 * rely on state the logic keeps between presentations, so their calls must stay in game order.
 */
#include "games/quellorylib/ViewRigSupport.h"
#include "games/quintellib/WinChainSupport.h"

#include "games/quellorylib/action/ActionCreator.h"
#include "games/quellorylib/logic/WinAnimationLogic.h"
#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "games/quellorylib/model/FreeGameInfo.h"
#include "games/quellorylib/model/PlusLineWin.h"
#include "games/quellorylib/model/WinTable.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotgame/common/models/ScatterWin.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quellorylib::logic {
namespace {

namespace xml = games::slot::common::logic::imp::xmlmodels;
using action::ActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using quintellib::testing::OutcomeFacts;
using testing::Heard;
using A = ActionCreator;

// Binding a reference does not read the string, so this is sound even if the action ids are
// initialised later than this file's globals.
const std::string& ENDED = CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION;

// A scatter combination of the outcome: its cells as (reel, floor) and its amount.
struct ScatterCombo {
    std::vector<std::pair<int, int>> cells;
    double amount = 5;
};

// Designated initialisers must follow the order of these members, so moving one breaks the cases
// below. The defaults let a case name only what it changes.
struct Facts {
    OutcomeFacts base = {};
    std::vector<ScatterCombo> scatters = {};
    // An empty scatter list, present but holding no combination.
    bool emptyScatterList = false;
    // The spins this outcome awards. It is set apart from base.freeSpins, the "left|total" text of
    // the series: a game can stand at "14|29" and award 15.
    std::int32_t numberOfFreeSpins = 0;
    // The isJokerBonus flag of every payline combination; absent when unset.
    std::optional<bool> jokerBonus = std::nullopt;
};

// Starts from the outcome of the base facts and adds what this library reads besides: scatters,
// awarded spins and the joker flag.
std::shared_ptr<xml::SlotGameOutcome> outcome(const Facts& facts) {
    auto result = quintellib::testing::outcome(facts.base);
    // Without scatters the list is left as the base outcome has it; emptyScatterList forces one
    // into being with a count of 0, so both forms of "no scatter" can be tested.
    if (!facts.scatters.empty() || facts.emptyScatterList) {
        result->BasicScatterWonComboList = std::make_shared<xml::BasicScatterWonComboList>();
        auto& list = result->BasicScatterWonComboList->BasicScatterWonCombo.emplace();
        for (const ScatterCombo& scatter : facts.scatters) {
            auto combo = std::make_shared<xml::BasicScatterWonCombo>();
            combo->WonAmount = scatter.amount;
            // The symbol list is optional and has to exist before the loop dereferences it.
            combo->Symbol.emplace();
            for (const auto& [reel, floor] : scatter.cells) {
                auto symbol = std::make_shared<xml::ScatterSymbol>();
                // The id is text here and is expected back as the number 12 in the scatter win's
                // winSymbol.
                symbol->SymbolId = "12";
                symbol->ReelId = std::to_string(reel);
                symbol->ReelFloor = floor;
                combo->Symbol->push_back(symbol);
            }
            list.push_back(combo);
        }
        result->BasicScatterWonComboList->NumOfBasicScatterWonCombos = static_cast<std::int32_t>(list.size());
    }
    result->NumberOfFreeSpins = facts.numberOfFreeSpins;
    // An unset flag leaves the combinations untouched, which differs from a flag sent as false.
    // Without a payline list there is nothing to mark and the flag has no effect.
    if (facts.jokerBonus && result->PaylineWonComboList) {
        for (const auto& combo : *result->PaylineWonComboList->PaylineWonCombo) {
            combo->isJokerBonus = *facts.jokerBonus;
            combo->isJokerBonusSpecified = true;
        }
    }
    return result;
}

std::vector<std::string> ids(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) {
        out.push_back(h.id);
    }
    return out;
}

// Looks only at the first action with the id. The result is null both when the id was not heard
// and when its model is of another class, so a test must assert on it before use.
template <typename T> std::shared_ptr<T> modelOf(const std::vector<Heard>& heard, const std::string& id) {
    for (const Heard& h : heard) {
        if (h.id == id) {
            return std::dynamic_pointer_cast<T>(h.model);
        }
    }
    return nullptr;
}

// The rig is declared before the logic because the logic is built on the rig's factory and must go
// first. The destructor body runs before either member is released, so destroy() still finds the
// factory alive.
class QuelloryWinAnimationLogicTest : public ::testing::Test {
protected:
    QuelloryWinAnimationLogicTest() : logic(std::make_unique<WinAnimationLogic>(rig.logics())) {}
    ~QuelloryWinAnimationLogicTest() override { logic->destroy(); }

    // Lists what the probe hears; an action whose id is missing here would not show up in a test's
    // expected steps.
    static std::vector<std::string> routed() {
        std::vector<std::string> ids = {A::WINLINE_ANIMATION_ACTION, A::RESET_WIN_PRESENTATION_ACTION,
                                        A::START_FREE_GAMES_DONE_ACTION, A::END_FREE_GAMES_DONE_ACTION,
                                        ENDED};
        for (const auto& game : A::gameActions()) {
            ids.push_back(*game.id);
        }
        return ids;
    }

    // The three properties the logic is given with an action: a started primary game, the outcome,
    // and the slot configuration, where freeGame picks the kind. Callers keep the result in a
    // local, since only its address is passed on.
    online::mvc::client::interfaces::actions::InjectedData stepData(const Facts& facts, bool freeGame) {
        using games::slot::common::logic::SlotCommonLogicCreator;
        return {
            {games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID,
             {std::make_shared<platform::Text>(
                 games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED)}},
            {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID, {outcome(facts)}},
            {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID,
             {quintellib::testing::config(freeGame)}},
        };
    }
    std::vector<Heard> take() { return rig.take(); }
    // A game's presentation up to the first step after the view's reset.
    std::vector<Heard> present(const Facts& facts, bool freeGame = false) {
        const auto data = stepData(facts, freeGame);
        logic->handleAction(CommonActionsCreator::WIN_PRESENTATION_ACTION,
                            std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(),
                            &data);
        // The answer to the reset carries neither model nor data, so the first step has to come
        // from what the logic kept of the call before. For one line win the caller gets the reset
        // action followed by the line animation.
        logic->handleAction(A::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
        return take();
    }
    std::vector<Heard> done() {
        logic->handleAction(A::PRESENTATION_DONE, nullptr, nullptr);
        return take();
    }
    // Every step of the presentation, each answered, up to its end.
    std::vector<Heard> presentToTheEnd(const Facts& facts, bool freeGame = false) {
        std::vector<Heard> heard = present(facts, freeGame);
        // The limit of 20 answers turns a chain that does not end into a failed comparison instead
        // of a hang; the longest chain tested here has four steps. The empty check must come
        // first, as back() on an empty vector is undefined.
        for (int answers = 0; answers < 20 && (heard.empty() || heard.back().id != ENDED); ++answers) {
            for (Heard& h : done()) {
                heard.push_back(std::move(h));
            }
        }
        return heard;
    }
    // Stops at the request to enter the free game; the caller has to answer it with done() before
    // presenting that game.
    std::vector<Heard> startFreeGame(const Facts& facts) {
        const auto data = stepData(facts, true);
        logic->handleAction(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, nullptr, &data);
        return take();
    }

    // routed() is static and touches no member, so it can be called while the fixture is still
    // being constructed.
    testing::ViewRig rig{[](const auto& actions) { ActionCreator(actions).configureActions(); }, routed()};
    std::unique_ptr<WinAnimationLogic> logic;
};

struct ChainCase {
    const char* name;
    Facts facts;
    // The steps the view is asked for after its reset, each answered, up to the end.
    std::vector<std::string> steps;
    // The line amounts plus the first scatter's amount, as in 10 + 5 = 15 for one default line and
    // one scatter.
    double partialWin;
};

// googletest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class QuelloryChainTest : public QuelloryWinAnimationLogicTest,
                          public ::testing::WithParamInterface<ChainCase> {};

TEST_P(QuelloryChainTest, PresentsLinesThenTheScatterThenThePickAFireThenTheFreeGamesWon) {
    const ChainCase& c = GetParam();
    std::vector<std::string> expected = {A::RESET_WIN_PRESENTATION_ACTION};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    expected.push_back(ENDED);
    // This runs the whole chain, so it must stay ahead of the checks on the sum and the state.
    EXPECT_EQ(ids(presentToTheEnd(c.facts)), expected);
    EXPECT_EQ(logic->partialWin(), c.partialWin);
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_DONE);
}

// As (reel, floor). The later tests tell this combination from the second one by single cells,
// such as (4, 2) against (4, 0).
const std::vector<std::pair<int, int>> THREE_FIRES = {{0, 1}, {2, 0}, {4, 2}};

// A line without an amount counts 10, so "LinesOnly" ends at 10 + 40 = 50. Awarded spins alone
// start no pick: it takes a scatter combination as well. In the last case the second scatter's 100
// stays out of the sum, which is 5 and not 105.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, QuelloryChainTest,
    ::testing::Values(
        ChainCase{"NoWinAtAll", {}, {A::NO_WINLINE_OCCURED}, 0},
        ChainCase{"EmptyScatterListCountsAsNone", {.emptyScatterList = true}, {A::NO_WINLINE_OCCURED}, 0},
        ChainCase{"LinesOnly",
                  {.base = {.lines = {{"0"}, {"2", "joker3", 40}}}},
                  {A::WINLINE_ANIMATION_ACTION, A::WINLINE_ANIMATION_ACTION},
                  50},
        ChainCase{"ScatterWithoutFreeSpins", {.scatters = {{THREE_FIRES, 5}}}, {A::SCATTER_WIN_X3}, 5},
        ChainCase{"FreeSpinsWithoutScatterListHaveNoPickAFire",
                  {.base = {.lines = {{"0"}}}, .numberOfFreeSpins = 15},
                  {A::WINLINE_ANIMATION_ACTION},
                  10},
        ChainCase{"LinesScatterAndPickAFire",
                  {.base = {.lines = {{"0"}}}, .scatters = {{THREE_FIRES, 5}}, .numberOfFreeSpins = 15},
                  {A::WINLINE_ANIMATION_ACTION, A::SCATTER_WIN_X3, A::FREE_GAME_OCCURED, A::FREE_GAMES_WON},
                  15},
        ChainCase{"OnlyTheFirstOfSeveralScattersCounts",
                  {.scatters = {{THREE_FIRES, 5}, {{{1, 1}, {3, 1}, {4, 0}}, 100}}, .numberOfFreeSpins = 15},
                  {A::SCATTER_WIN_X3, A::FREE_GAME_OCCURED, A::FREE_GAMES_WON},
                  5}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// Both combinations have three cells, so the sizes alone would not show which was used; the cell
// checks do.
TEST_F(QuelloryWinAnimationLogicTest, ThePickAFireBurnsTheFirstComboScattersAndTheFreeGamesWonAreTheServers) {
    Facts facts{.base = {.freeSpins = "15|15"},
                .scatters = {{THREE_FIRES, 5}, {{{1, 1}, {3, 1}, {4, 0}}, 100}},
                .numberOfFreeSpins = 15};
    const auto heard = presentToTheEnd(facts);

    const auto scatter = modelOf<common::models::ScatterWin>(heard, A::SCATTER_WIN_X3);
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->winSymbol, 12);
    EXPECT_EQ(scatter->winAmount, 5);
    ASSERT_EQ(scatter->symbolPositions.size(), 3U);
    EXPECT_EQ(scatter->symbolPositions[2].reel, 4);
    EXPECT_EQ(scatter->symbolPositions[2].floor, 2);

    const auto pick = modelOf<model::FreeGameCountInfo>(heard, A::FREE_GAME_OCCURED);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->numberFreeSpin(), 15);
    ASSERT_EQ(pick->scatterSymbol().size(), 3U);
    // The second cell of the first combination is (2, 0), where the other one has (3, 1). The reel
    // is text in this model but a number in the scatter win.
    EXPECT_EQ(pick->scatterSymbol()[1].ReelId, "2");
    EXPECT_EQ(pick->scatterSymbol()[1].ReelFloor, 0);

    const auto won = modelOf<model::FreeGameInfo>(heard, A::FREE_GAMES_WON);
    ASSERT_NE(won, nullptr);
    // Both counters come from "15|15".
    EXPECT_EQ(won->numLeft, 15);
    EXPECT_EQ(won->numTotal, 15);
    EXPECT_EQ(won->numTotalOld, 0);
    EXPECT_EQ(won->difference, 0);
}

// A missing flag and a false one must both give an ordinary win; the amount stays 10 in every
// round, also with the flag set.
TEST_F(QuelloryWinAnimationLogicTest, APaylineWinCarriesItsJokerBonusFlag) {
    for (const auto& [flag, plusWin] : std::vector<std::pair<std::optional<bool>, bool>>{
             {std::nullopt, false}, {false, false}, {true, true}}) {
        const auto line = modelOf<model::PlusLineWin>(
            present({.base = {.lines = {{"0"}}}, .jokerBonus = flag}), A::WINLINE_ANIMATION_ACTION);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->plusWin, plusWin);
        EXPECT_EQ(line->winAmount, 10);
        // Answers the only line, which ends this presentation before the next round starts another
        // on the same logic, and drops what was heard.
        done();
    }
}

TEST_F(QuelloryWinAnimationLogicTest,
       EveryFreeGameIsEnteredWithTheServersCountersAndTheSeriesLeftWithItsTotal) {
    // The awarding game brings 10 from its line and 5 from the scatter; the series builds on these
    // 15.
    presentToTheEnd({.base = {.lines = {{"0"}}, .freeSpins = "2|2"},
                     .scatters = {{THREE_FIRES, 5}},
                     .numberOfFreeSpins = 2});
    EXPECT_EQ(logic->partialWin(), 15);

    for (const auto& [left, total, lineWin] :
         std::vector<std::tuple<const char*, int, double>>{{"1|2", 2, 40}, {"0|2", 2, 0}}) {
        // A line win of 0 stands for a game without any payline combination. The vector type is
        // written out because a braced list cannot be an operand of the conditional operator.
        const Facts freeGame{
            .base = {.lines = lineWin > 0
                                  ? std::vector<quintellib::testing::PaylineWin>{{"1", "joker3", lineWin}}
                                  : std::vector<quintellib::testing::PaylineWin>{},
                     .freeSpins = left}};
        const auto entered = startFreeGame(freeGame);
        ASSERT_EQ(ids(entered), std::vector<std::string>{A::ENTER_FREE_GAME});
        const auto info = modelOf<model::FreeGameInfo>(entered, A::ENTER_FREE_GAME);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->numTotal, total);
        EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_ENTER_FREE_GAME);
        // The free game counts as started only after the view has answered the entry, and its own
        // wins are presented after that.
        EXPECT_EQ(ids(done()), std::vector<std::string>{A::START_FREE_GAMES_DONE_ACTION});
        presentToTheEnd(freeGame, true);
    }

    logic->handleAction(SlotCommonActionsCreator::END_FREE_GAMES_ACTION, nullptr, nullptr);
    const auto left = take();
    ASSERT_EQ(ids(left), std::vector<std::string>{A::LEAVE_LAST_FREE_GAME});
    // The sum is 15 from the awarding game, 40 from the first free game and 0 from the second. It
    // must survive each new presentation, although partialWin follows a single outcome in the
    // chain cases.
    const auto total = std::dynamic_pointer_cast<platform::Number>(left.front().model);
    ASSERT_NE(total, nullptr);
    // The game that awarded the free games and every free game of the series.
    EXPECT_EQ(total->value(), 55);
    EXPECT_EQ(ids(done()), std::vector<std::string>{A::END_FREE_GAMES_DONE_ACTION});
    EXPECT_EQ(logic->state(), WinAnimationLogic::STATE_DONE);
}

// The steps match those of an award outside a free game; no entry into another free game is
// requested before the end action.
TEST_F(QuelloryWinAnimationLogicTest, FreeGamesWonDuringAFreeGameRunThePickAFireInsideIt) {
    const auto steps = ids(presentToTheEnd(
        {.base = {.freeSpins = "14|29"}, .scatters = {{THREE_FIRES, 5}}, .numberOfFreeSpins = 15}, true));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(steps, (std::vector<std::string>{A::RESET_WIN_PRESENTATION_ACTION, A::SCATTER_WIN_X3,
                                               A::FREE_GAME_OCCURED, A::FREE_GAMES_WON, ENDED}));
}

// Defined means the registry can look the id up. Two runs then check what the view hears: one
// without a win, and one through the scatter, the pick and the free games won.
TEST_F(QuelloryWinAnimationLogicTest, TheTwoUnusedIdsAreDefinedAndNeverSent) {
    for (const std::string* id : {&A::SET_WINTABLE, &A::FREE_GAME_SELECTED}) {
        EXPECT_NE(rig.actions()->getAction(*id), nullptr) << *id;
    }
    std::vector<std::string> all;
    for (const auto& facts :
         std::vector<Facts>{{}, {.scatters = {{THREE_FIRES, 5}}, .numberOfFreeSpins = 3}}) {
        for (const std::string& id : ids(presentToTheEnd(facts))) {
            EXPECT_NE(id, A::SET_WINTABLE);
            EXPECT_NE(id, A::FREE_GAME_SELECTED);
        }
    }
    EXPECT_EQ(model::WinTable::JOKER_BONUS_MULTIPLIER, 2);
}

// Each library id, raised with a model of its class, of another class, and with none.
TEST_F(QuelloryWinAnimationLogicTest, TheLibraryIdsTakeOnlyTheirModels) {
    // An empty combination is enough, as only the class of the model built from it matters here.
    xml::BasicScatterWonCombo combo;
    struct Case {
        const std::string* id;
        platform::ObjectPtr model;
        bool reaches;
    };
    // The match is on the exact library: the common layer's FreeGameInfo is refused where the
    // library's class of the same name is expected. An action without a model takes null, one with
    // a model does not.
    const Case cases[] = {
        {&A::FREE_GAME_OCCURED, std::make_shared<model::FreeGameCountInfo>(combo, 3), true},
        {&A::FREE_GAME_OCCURED, std::make_shared<model::FreeGameInfo>(), false},
        {&A::FREE_GAMES_WON, std::make_shared<model::FreeGameInfo>(), true},
        {&A::ENTER_FREE_GAME, std::make_shared<common::models::FreeGameInfo>(), false},
        {&A::SCATTER_WIN_X3, std::make_shared<common::models::ScatterWin>(), true},
        {&A::LEAVE_LAST_FREE_GAME, std::make_shared<platform::Number>(2.5), true},
        {&A::LEAVE_LAST_FREE_GAME, nullptr, false},
        {&A::NO_WINLINE_OCCURED, nullptr, true},
        // The payline win keeps the layer's model class; the library's model is one of it.
        {&A::WINLINE_ANIMATION_ACTION, std::make_shared<model::PlusLineWin>(), true},
        {&A::WINLINE_ANIMATION_ACTION, std::make_shared<common::models::LineWin>(), true},
    };
    for (const Case& c : cases) {
        // Raised directly on the registry, past the win logic, so the result depends on the
        // action's own definition and routing.
        rig.actions()->invokeAction(*c.id, c.model);
        // take() empties the list, so each count belongs to one case alone.
        EXPECT_EQ(take().size(), c.reaches ? 1U : 0U)
            << *c.id << " with " << (c.model ? c.model->className() : "none");
    }
}

} // namespace
} // namespace quellorylib::logic
