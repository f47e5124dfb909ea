/*
 * Raises action ids through a real ActionsFactory and LogicFactory and reads back what a receiving
 * logic heard. SetUp links the two factories, lets BrivaneActionCreator define its actions and
 * registers HearingLogic; raise() then routes an id to that logic, invokes it and returns the log.
 * An empty result means that the action was refused or never defined, since the route is there by
 * then. Other tests hold the creator's constants and its catalogue against a table written out
 * here.
 */
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/models/LineWin.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace common::actions {
namespace {

using online::mvc::client::interfaces::actions::InjectedData;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using C = BrivaneActionCreator;

// SetUp registers HearingLogic under this id and raise() routes to the same id; if the two
// differed, nothing would be heard and the tests that expect an empty log would pass for the wrong
// reason.
constexpr const char* STATE_LOGIC = "CommonLogicCreator.CommonGameStateLogic";

// Notes each action it hears with its model and the data ids it was handed.
class HearingLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Writes one log entry per call: the action id, then the value if the model is a Number, then
    // the name of each injected datum, parted by spaces. AUTO_START with 2147483647 gives
    // "Brivane.AUTO_START 2147483647"; an action with neither number nor data gives its bare id.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const InjectedData* data) override {
        std::string heard = actionId;
        if (auto number = std::dynamic_pointer_cast<platform::Number>(model)) {
            // The cast drops a fraction, so 2.5 would be logged as 2; the entry shows whole
            // numbers only.
            heard += " " + std::to_string(static_cast<long long>(number->value()));
        }
        // The data pointer may be null, in which case an empty set stands in for it. The
        // conditional yields a temporary copy, which the range-for keeps alive until the loop
        // ends.
        for (const auto& entry : data ? *data : InjectedData{}) {
            heard += " " + entry.first;
        }
        log.push_back(heard);
    }
    // Answers any property with a Text holding the property's own name, so a read from this logic
    // never comes back null, whatever the name.
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return std::make_shared<platform::Text>(name);
    }
    // The factory makes the logic from its class, so the tests hold no instance to ask; the log is
    // static for that reason. It outlives each test and has to be cleared before use.
    static std::vector<std::string> log;
};
std::vector<std::string> HearingLogic::log;

class BrivaneActionCreatorTest : public ::testing::Test {
protected:
    // The logic factory is created with the actions factory, which is then handed the logic
    // factory in turn; both links stand before the actions are configured and the receiver is
    // defined.
    void SetUp() override {
        HearingLogic::log.clear();
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
        BrivaneActionCreator(actions).configureActions();
        logics->defineLogic(STATE_LOGIC, LogicClass::of<HearingLogic>("HearingLogic"),
                            LogicStates::STATEFULL);
    }
    // The two GET_GAME_CONFIGURATION values are static members of the creator and outlive the
    // fixture. Without the resets, a value left by one test would still be set when the next one
    // configures its actions.
    void TearDown() override {
        logics->destroy();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE.reset();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY.reset();
    }
    // Clears the log first, so the result holds only what this one call caused, and returns a copy
    // that a later raise() leaves alone.
    std::vector<std::string> raise(const std::string& id, const platform::ObjectPtr& model) {
        HearingLogic::log.clear();
        // A test may raise one id several times, as the line win test does. The set lets the route
        // be defined on the first raise only, so an expected size of 1 counts a single route.
        if (routed.insert(id).second) {
            logics->defineLogicAction(id, STATE_LOGIC);
        }
        actions->invokeAction(id, model);
        return HearingLogic::log;
    }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> logics;
    std::set<std::string> routed;
};

TEST_F(BrivaneActionCreatorTest, CatalogueHoldsSixtySixDistinctIdsOfThisLevel) {
    std::set<std::string> ids;
    for (const C::Entry& entry : C::catalogue()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check: an id with "Brivane." further in gives npos and fails.
        EXPECT_EQ(entry.id->rfind("Brivane.", 0), 0u) << *entry.id;
        ids.insert(*entry.id);
    }
    // A set swallows duplicates, so 66 here together with 66 catalogue entries proves that no id
    // occurs twice.
    EXPECT_EQ(ids.size(), 66u);
    EXPECT_EQ(C::catalogue().size(), 66u);
}

// Every constant names "Brivane." and its own name, but for four whose ids read otherwise.
TEST_F(BrivaneActionCreatorTest, EachConstantHoldsTheIdOfItsName) {
    // Maps a constant's name to the part of its id after the prefix: DENOMINATION_CHANGED holds
    // "Brivane.DENOMINATIONS_CHANGED".
    const std::map<std::string, std::string> otherNames = {
        {"SET_GLOBAL_FREE_SPIN_INFO", "SET_PORTAL_FREE_SPINS"},
        {"DENOMINATION_CHANGED", "DENOMINATIONS_CHANGED"},
        {"GAMBLE_PLAY_RED_BLACK", "GAMBLE_PLAY_COLOR"},
        {"PRESENTATION_DONE", "WINLINE_ANIMATION_PRESENTATION_DONE"},
    };
    // The order of the rows counts as well as their content, because the list is compared with the
    // catalogue position by position at the end. A constant added to the catalogue needs a row at
    // the same place here.
    const std::pair<const char*, const std::string*> constants[] = {
        {"INIT_STAGE", &C::INIT_STAGE},
        {"CLOSE_APPLICATION", &C::CLOSE_APPLICATION},
        {"TOGGLE_FULL_SCREEN", &C::TOGGLE_FULL_SCREEN},
        {"TOGGLE_SOUND", &C::TOGGLE_SOUND},
        {"ON_SOUND_CHANGED", &C::ON_SOUND_CHANGED},
        {"START", &C::START},
        {"AUTO_START", &C::AUTO_START},
        {"SWITCH_OFF_AUTO_START", &C::SWITCH_OFF_AUTO_START},
        {"ON_AUTOPLAY_CHANGED", &C::ON_AUTOPLAY_CHANGED},
        {"SET_ONE_SHOT_START", &C::SET_ONE_SHOT_START},
        {"ON_ONE_SHOT_START_CHANGED", &C::ON_ONE_SHOT_START_CHANGED},
        {"DISABLE_ONE_SHOT_START", &C::DISABLE_ONE_SHOT_START},
        {"TOGGLE_WINPLAN_ACTION", &C::TOGGLE_WINPLAN_ACTION},
        {"SHOW_WINPLAN_ACTION", &C::SHOW_WINPLAN_ACTION},
        {"HIDE_WINPLAN_ACTION", &C::HIDE_WINPLAN_ACTION},
        {"SET_BET_ACTION", &C::SET_BET_ACTION},
        {"DENOMINATION_CHANGED", &C::DENOMINATION_CHANGED},
        {"INIT_VIEWS", &C::INIT_VIEWS},
        {"SET_PANEL_CONTROLLER", &C::SET_PANEL_CONTROLLER},
        {"SET_GAMBLE_GUI", &C::SET_GAMBLE_GUI},
        {"RESTORED_ROUND_STARTED", &C::RESTORED_ROUND_STARTED},
        {"INIT_SLOT_GAME", &C::INIT_SLOT_GAME},
        {"STOP_SPINNING", &C::STOP_SPINNING},
        {"START_SPINNING_DONE_ACTION", &C::START_SPINNING_DONE_ACTION},
        {"SPINNING_DONE_ACTION", &C::SPINNING_DONE_ACTION},
        {"SET_GAME_STATE_ACTION", &C::SET_GAME_STATE_ACTION},
        {"RESET_WIN_PRESENTATION_ACTION", &C::RESET_WIN_PRESENTATION_ACTION},
        {"RESET_WIN_PRESENTATION_DONE", &C::RESET_WIN_PRESENTATION_DONE},
        {"WINLINE_ANIMATION_ACTION", &C::WINLINE_ANIMATION_ACTION},
        {"PRESENTATION_DONE", &C::PRESENTATION_DONE},
        {"WIN_X2", &C::WIN_X2},
        {"UPDATE_WIN_METER", &C::UPDATE_WIN_METER},
        {"ENABLE_SKIP_WIN", &C::ENABLE_SKIP_WIN},
        {"ALLOW_SKIP_WIN", &C::ALLOW_SKIP_WIN},
        {"ACTIVATE_SKIP_WIN", &C::ACTIVATE_SKIP_WIN},
        {"ABORT_CURRENT_WIN_PRESENTATION", &C::ABORT_CURRENT_WIN_PRESENTATION},
        {"START_BACKGROUND_WIN_PRESENTATION_ACTION", &C::START_BACKGROUND_WIN_PRESENTATION_ACTION},
        {"STOP_BACKGROUND_WIN_PRESENTATION_ACTION", &C::STOP_BACKGROUND_WIN_PRESENTATION_ACTION},
        {"PROHIBIT_BACKGROUND_WIN", &C::PROHIBIT_BACKGROUND_WIN},
        {"START_FREE_GAMES_DONE_ACTION", &C::START_FREE_GAMES_DONE_ACTION},
        {"END_FREE_GAMES_DONE_ACTION", &C::END_FREE_GAMES_DONE_ACTION},
        {"START_STATE_UPDATE", &C::START_STATE_UPDATE},
        {"END_STATE_UPDATE", &C::END_STATE_UPDATE},
        {"PRIMARY_GAME_RESPONSE_ACTION", &C::PRIMARY_GAME_RESPONSE_ACTION},
        {"WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS", &C::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS},
        {"ACCOUNT_WIN_ACTION", &C::ACCOUNT_WIN_ACTION},
        {"ACCOUNT_WIN_PRESENTATION_DONE_ACTION", &C::ACCOUNT_WIN_PRESENTATION_DONE_ACTION},
        {"ANIMATE_GAME_OVER", &C::ANIMATE_GAME_OVER},
        {"ANIMATE_GAME_OVER_DONE", &C::ANIMATE_GAME_OVER_DONE},
        {"SET_GLOBAL_FREE_SPIN_INFO", &C::SET_GLOBAL_FREE_SPIN_INFO},
        {"SHOW_GLOBAL_FREE_SPIN_RESULT", &C::SHOW_GLOBAL_FREE_SPIN_RESULT},
        {"SHOW_GLOBAL_FREE_SPIN_RESULT_DONE", &C::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE},
        {"START_GAMBLE_ACTION", &C::START_GAMBLE_ACTION},
        {"SHOW_GAMBLE_RESULT_ACTION", &C::SHOW_GAMBLE_RESULT_ACTION},
        {"END_GAMBLE_ACTION", &C::END_GAMBLE_ACTION},
        {"END_GAMBLE_DONE_ACTION", &C::END_GAMBLE_DONE_ACTION},
        {"SECONDARY_GAME_ENDED_RESPONSE", &C::SECONDARY_GAME_ENDED_RESPONSE},
        {"SECONDARY_GAME_REJECTED_RESPONSE", &C::SECONDARY_GAME_REJECTED_RESPONSE},
        {"ANIMATE_GAMBLE_OFFER", &C::ANIMATE_GAMBLE_OFFER},
        {"ON_GAMBLE_RED_BLACK_SELECTED", &C::ON_GAMBLE_RED_BLACK_SELECTED},
        {"ANIMATE_GAMBLE_RESULT", &C::ANIMATE_GAMBLE_RESULT},
        {"HIDE_GAMBLE", &C::HIDE_GAMBLE},
        {"END_GAMBLE_IN_VIEW", &C::END_GAMBLE_IN_VIEW},
        {"GAMBLE_PLAY_RED_BLACK", &C::GAMBLE_PLAY_RED_BLACK},
        {"GAMBLE_COLLECT", &C::GAMBLE_COLLECT},
        {"GAMBLE_ANIMATION_DONE", &C::GAMBLE_ANIMATION_DONE},
    };
    std::vector<const std::string*> listed;
    for (const auto& [name, id] : constants) {
        const auto other = otherNames.find(name);
        // A name without an entry in otherNames is its own id: START must hold "Brivane.START",
        // while WIN_X2 is looked up, not found, and must hold "Brivane.WIN_X2".
        EXPECT_EQ(*id, "Brivane." + (other == otherNames.end() ? std::string(name) : other->second)) << name;
        listed.push_back(id);
    }
    std::vector<const std::string*> catalogued;
    for (const C::Entry& entry : C::catalogue()) {
        catalogued.push_back(entry.id);
    }
    // Compares addresses, not texts: each catalogue entry must point at the constant itself, so a
    // separate string with the same text would fail.
    EXPECT_EQ(catalogued, listed);
}

// Each id is raised with a model of its class, or none; every one defined here reaches its logic.
TEST_F(BrivaneActionCreatorTest, EveryIdDefinedHereReachesItsReceiver) {
    for (const C::Entry& entry : C::catalogue()) {
        // An id that the creator lists but does not define stays silent even though raise() has
        // routed it.
        if (!entry.definedHere) {
            EXPECT_TRUE(raise(*entry.id, nullptr).empty()) << *entry.id;
            continue;
        }
        // Passed over because this loop raises null, which is no instance of a model class; the
        // tests below raise ids with real models.
        if (entry.modelClass) {
            continue;
        }
        EXPECT_EQ(raise(*entry.id, nullptr).size(), 1u) << *entry.id;
    }
}

TEST_F(BrivaneActionCreatorTest, TheSixGambleRoundIdsReachTheirReceivers) {
    namespace game = client::interfaces::game::model;
    const std::pair<const std::string*, platform::ObjectPtr> cases[] = {
        {&C::START_GAMBLE_ACTION, std::make_shared<game::SecondaryGameChoiceModel>()},
        {&C::SHOW_GAMBLE_RESULT_ACTION, std::make_shared<game::SecondaryWagerResponseModel>()},
        {&C::END_GAMBLE_ACTION, nullptr},
        {&C::END_GAMBLE_DONE_ACTION, nullptr},
        {&C::SECONDARY_GAME_ENDED_RESPONSE, std::make_shared<game::SecondaryGameEndedResponseModel>()},
        {&C::SECONDARY_GAME_REJECTED_RESPONSE, std::make_shared<game::SecondaryGameRejectedResponseModel>()},
    };
    for (const auto& [id, model] : cases) {
        // The whole log is compared, so the id must be heard exactly once and with no injected
        // data behind it.
        EXPECT_EQ(raise(*id, model), std::vector<std::string>{*id}) << *id;
    }
}

TEST_F(BrivaneActionCreatorTest, AModelOfAnotherClassReachesNoReceiver) {
    // Each row misses in its own way: an unrelated class, a number with a fraction, a text that
    // spells a boolean, a text that only spells a class name, and no model at all. None of them
    // may be converted to fit.
    const std::pair<const std::string*, platform::ObjectPtr> cases[] = {
        {&C::SET_BET_ACTION, std::make_shared<models::LineWin>()},
        {&C::AUTO_START, std::make_shared<platform::Number>(2.5)},
        {&C::ON_SOUND_CHANGED, std::make_shared<platform::Text>("true")},
        {&C::ANIMATE_GAMBLE_OFFER, std::make_shared<platform::Text>("GambleOfferModel")},
        {&C::WINLINE_ANIMATION_ACTION, nullptr},
    };
    for (const auto& [id, model] : cases) {
        EXPECT_TRUE(raise(*id, model).empty()) << *id;
    }
}

// A game's line win.
class GameLineWin : public models::LineWin {};

TEST_F(BrivaneActionCreatorTest, APlainLineWinIsRefusedWhereAGameRedefinedTheIdWithItsOwn) {
    // The definition made in SetUp is replaced by this later one, which narrows the model to the
    // derived class. A plain LineWin is no GameLineWin and is refused, while the derived object
    // passes.
    actions->defineAction(
        C::WINLINE_ANIMATION_ACTION,
        online::mvc::client::interfaces::actions::ModelClass::of<GameLineWin>("GameLineWin"));
    EXPECT_TRUE(raise(C::WINLINE_ANIMATION_ACTION, std::make_shared<models::LineWin>()).empty());
    EXPECT_EQ(raise(C::WINLINE_ANIMATION_ACTION, std::make_shared<GameLineWin>()).size(), 1u);
}

TEST_F(BrivaneActionCreatorTest, AutoStartCarriesTheNumberOfGamesWithTheLargestMeaningNoLimit) {
    // 2147483647 is the largest signed 32-bit integer. It must arrive unchanged, where the
    // fractional 2.5 in the test above is refused for the same id.
    EXPECT_EQ(raise(C::AUTO_START, std::make_shared<platform::Number>(2147483647)),
              std::vector<std::string>{C::AUTO_START + " 2147483647"});
}

TEST_F(BrivaneActionCreatorTest, FreeGamesAndWinPresentationCarryTheStateLogicsData) {
    const auto config = std::make_shared<games::slot::common::logic::imp::models::SlotCommonConfigModel>();
    // Both ids of this test are absent from the constants table above, so the sweep over the
    // catalogue does not raise them. The expected names stand in byte order, capitals before small
    // letters, which puts reelGameResult last.
    EXPECT_EQ(raise(C::START_FREE_GAMES_ACTION, config),
              std::vector<std::string>{C::START_FREE_GAMES_ACTION +
                                       " SlotConfigModel SlotOutcome StopPositions reelGameResult"});
    const auto presentation = raise(C::WIN_PRESENTATION_ACTION, config);
    ASSERT_EQ(presentation.size(), 1u);
    // Only this one name is required; the others may vary. The leading space makes the match begin
    // at the start of a name.
    EXPECT_NE(presentation[0].find(" reelGameResult"), std::string::npos) << presentation[0];
}

} // namespace
} // namespace common::actions
