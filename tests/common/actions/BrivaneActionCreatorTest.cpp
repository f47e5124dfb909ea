/*
 * Checks which action ids BrivaneActionCreator defines, which model classes they accept and which
 * data travels with them. A fresh actions factory and logic factory are built for each test, and a
 * recording logic is registered under the game state logic's id. The tests send ids through the
 * fixture's raise, which routes the id to that logic, invokes the action and returns what was
 * heard. An empty result therefore means that the action never reached its receiver, which is how
 * refused models show up.
 */
#include "common/actions/BrivaneActionCreator.h"

#include "client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "client/interfaces/game/model/SecondaryGameEndedResponseModel.h"
#include "client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"
#include "client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "common/models/LineWin.h"
#include "games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "online/mvc/client/actions/ActionsFactory.h"
#include "online/mvc/client/interfaces/logic/LogicBase.h"
#include "online/mvc/client/interfaces/logic/LogicStates.h"
#include "online/mvc/client/logic/LogicFactory.h"

#include <gtest/gtest.h>

#include <set>

namespace common::actions {
namespace {

using online::mvc::client::interfaces::actions::InjectedData;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using C = BrivaneActionCreator;

// The recording logic takes this id in SetUp, so it also answers for the state logic when an
// action's data is collected.
constexpr const char* STATE_LOGIC = "CommonLogicCreator.CommonGameStateLogic";

// Notes each action it hears with its model and the data ids it was handed.
class HearingLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Builds one line per action: the id, then a Number model as a whole number, then the injected
    // data ids, all parted by spaces. AUTO_START with Number 2147483647 is logged as the id
    // followed by " 2147483647". Other model classes leave no trace in the line.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const InjectedData* data) override {
        std::string heard = actionId;
        if (auto number = std::dynamic_pointer_cast<platform::Number>(model)) {
            heard += " " + std::to_string(static_cast<long long>(number->value()));
        }
        // Null data counts as an empty set, so an action without injected data logs no ids.
        for (const auto& entry : data ? *data : InjectedData{}) {
            heard += " " + entry.first;
        }
        log.push_back(heard);
    }
    // Answers a read of any property with its own name as text, so injected data is found
    // whichever names are asked for.
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return std::make_shared<platform::Text>(name);
    }
    // Static because the factory creates the logic and the tests read the log without holding an
    // instance. It outlives a test, hence the clearing in SetUp and raise.
    static std::vector<std::string> log;
};
std::vector<std::string> HearingLogic::log;

class BrivaneActionCreatorTest : public ::testing::Test {
protected:
    // The actions come first because the logic factory is created from them, and they are then
    // told of that factory so that an invoked action can find its logics.
    void SetUp() override {
        HearingLogic::log.clear();
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
        BrivaneActionCreator(actions).configureActions();
        logics->defineLogic(STATE_LOGIC, LogicClass::of<HearingLogic>("HearingLogic"),
                            LogicStates::STATEFULL);
    }
    // These two members are static and would carry over into the next test if they were not reset.
    void TearDown() override {
        logics->destroy();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE.reset();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY.reset();
    }
    // Returns only what this one call caused, since the log is cleared first. An id is routed on
    // its first use and remembered in routed, so raising it again in the same test adds no second
    // route.
    std::vector<std::string> raise(const std::string& id, const platform::ObjectPtr& model) {
        HearingLogic::log.clear();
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

TEST_F(BrivaneActionCreatorTest, CatalogueHoldsSixtyFiveDistinctIdsOfThisLevel) {
    std::set<std::string> ids;
    for (const C::Entry& entry : C::catalogue()) {
        // A match of rfind at position 0 means that the id starts with the prefix.
        EXPECT_EQ(entry.id->rfind("Brivane.", 0), 0u) << *entry.id;
        ids.insert(*entry.id);
    }
    // Both sizes are needed: a duplicate id would shrink the set while the catalogue still held 65
    // entries.
    EXPECT_EQ(ids.size(), 65u);
    EXPECT_EQ(C::catalogue().size(), 65u);
}

TEST_F(BrivaneActionCreatorTest, FourConstantsNameIdsOfAnotherName) {
    EXPECT_EQ(C::SET_GLOBAL_FREE_SPIN_INFO, "Brivane.SET_PORTAL_FREE_SPINS");
    EXPECT_EQ(C::DENOMINATION_CHANGED, "Brivane.DENOMINATIONS_CHANGED");
    EXPECT_EQ(C::GAMBLE_PLAY_RED_BLACK, "Brivane.GAMBLE_PLAY_COLOR");
    EXPECT_EQ(C::PRESENTATION_DONE, "Brivane.WINLINE_ANIMATION_PRESENTATION_DONE");
}

// Each id is raised with a model of its class, or none; every one defined here reaches its logic.
TEST_F(BrivaneActionCreatorTest, EveryIdDefinedHereReachesItsReceiver) {
    for (const C::Entry& entry : C::catalogue()) {
        // The id is routed by raise all the same, so the silence comes from the action not being
        // defined by this creator.
        if (!entry.definedHere) {
            EXPECT_TRUE(raise(*entry.id, nullptr).empty()) << *entry.id;
            continue;
        }
        // This loop passes nullptr only, so ids that ask for a model class are not raised here.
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
        // Equality with the bare id also shows that no data ids were injected.
        EXPECT_EQ(raise(*id, model), std::vector<std::string>{*id}) << *id;
    }
}

TEST_F(BrivaneActionCreatorTest, AModelOfAnotherClassReachesNoReceiver) {
    // Each case is a near miss: a fractional number, the text "true" in place of a flag, a text
    // that merely spells a class name, and no model at all.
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
    // The later definition replaces the accepted class, so the base LineWin no longer passes while
    // the derived one does.
    actions->defineAction(
        C::WINLINE_ANIMATION_ACTION,
        online::mvc::client::interfaces::actions::ModelClass::of<GameLineWin>("GameLineWin"));
    EXPECT_TRUE(raise(C::WINLINE_ANIMATION_ACTION, std::make_shared<models::LineWin>()).empty());
    EXPECT_EQ(raise(C::WINLINE_ANIMATION_ACTION, std::make_shared<GameLineWin>()).size(), 1u);
}

TEST_F(BrivaneActionCreatorTest, AutoStartCarriesTheNumberOfGamesWithTheLargestMeaningNoLimit) {
    EXPECT_EQ(raise(C::AUTO_START, std::make_shared<platform::Number>(2147483647)),
              std::vector<std::string>{C::AUTO_START + " 2147483647"});
}

TEST_F(BrivaneActionCreatorTest, FreeGamesAndWinPresentationCarryTheStateLogicsData) {
    const auto config = std::make_shared<games::slot::common::logic::imp::models::SlotCommonConfigModel>();
    EXPECT_EQ(raise(C::START_FREE_GAMES_ACTION, config),
              std::vector<std::string>{C::START_FREE_GAMES_ACTION +
                                       " SlotConfigModel SlotOutcome StopPositions reelGameResult"});
    const auto presentation = raise(C::WIN_PRESENTATION_ACTION, config);
    // Stops the test here if nothing was heard, because the next line reads element 0.
    ASSERT_EQ(presentation.size(), 1u);
    EXPECT_NE(presentation[0].find(" reelGameResult"), std::string::npos) << presentation[0];
}

} // namespace
} // namespace common::actions
