/*
 * Runs the slot action set through an action factory and a logic factory, with a recording logic
 * that both receives the actions and supplies their injected data. The fixture links the two
 * factories and lets the creator register its actions; a test then registers the recording logic,
 * routes action ids to it and invokes them. What arrives is kept as text in a static log, which
 * the tests compare with what they expect. One test walks a table of ids with a fitting and an
 * unfitting model for each, the other checks which data ids are bound to which properties. Routing
 * matters: an action that is not routed leaves no trace in the log.
 */
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonAnimateSymbolsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFreeGamesInfoModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace games::slot::common::actions {
namespace {

using online::mvc::client::interfaces::actions::InjectedData;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using C = SlotCommonActionsCreator;

// Serves as the routing target in route() and as the source id expected on the injections, so a
// single registered logic covers both directions. The id has to equal the one the creator writes
// into its injections, or the source check fails.
constexpr const char* STATE_LOGIC = "CommonLogicCreator.CommonGameStateLogic";
// Name of the logger that LogCapture listens to. It must match the name the factory logs under;
// otherwise the capture stays empty and the count of one warning per refused model fails.
constexpr const char* FACTORY_LOGGER = "net.lumora.online.client.actions.ActionsFactory";

// Notes what it hears, with the data ids it was handed, and publishes one value per property.
class HearingLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Builds one entry per action: the id, then " dataId=count" for each injected value list. An
    // action "A" that is handed one value under "X" becomes "A X=1". A null data pointer is read
    // as an empty set, so the entry is then just the id.
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const InjectedData* data) override {
        // The loop below walks a temporary copy, because the conditional mixes an lvalue with a
        // fresh InjectedData. The range-for keeps that temporary alive until the loop ends.
        std::string heard = actionId;
        for (const auto& [dataId, values] : data ? *data : InjectedData{}) {
            heard += " " + dataId + "=" + std::to_string(values.size());
        }
        log.push_back(heard);
    }
    // Answers with the property's own name, so whatever property an injection asks for yields a
    // non-null value. That is why the injected data ids show up with a count of 1.
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return std::make_shared<platform::Text>(name);
    }
    // Static because the logic factory creates the instance from its class and the tests hold no
    // pointer to it. It therefore outlives a single test and has to be cleared in SetUp.
    static std::vector<std::string> log;
};
std::vector<std::string> HearingLogic::log;

class SlotCommonActionsCreatorTest : public ::testing::Test {
protected:
    // The order follows the dependencies: the logic factory is created from the action factory,
    // which then gets the logic factory back, and the creator registers its actions on the
    // finished pair.
    void SetUp() override {
        HearingLogic::log.clear();
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
        SlotCommonActionsCreator(actions).configureActions();
    }
    // The two config model holders are static members of the creator and survive the fixture, so
    // they are emptied here to keep their content from reaching the next test.
    void TearDown() override {
        logics->destroy();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE.reset();
        C::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY.reset();
    }
    void route(const std::string& actionId) { logics->defineLogicAction(actionId, STATE_LOGIC); }
    // Kept apart from route() because the logic is defined once per test, while each action id
    // needs a route of its own.
    void registerStateLogic() {
        logics->defineLogic(STATE_LOGIC, LogicClass::of<HearingLogic>("HearingLogic"),
                            LogicStates::STATEFULL);
    }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> logics;
};

struct ActionCase {
    // A reference, so a row is valid only as long as the string it binds to. Use the creator's
    // static ids here; a row copied into the vector from a temporary string would dangle.
    const std::string& id;
    const char* text;
    // A model of the declared class (null: the action has none) and one that is refused.
    std::function<platform::ObjectPtr()> accepted;
    // Both members are factories rather than finished models, so a model is created at the moment
    // of the call and no two invocations share one.
    std::function<platform::ObjectPtr()> refused;
};

// The lambda returns a pointer to the concrete class, and std::function converts it to ObjectPtr.
// The object keeps its dynamic type, which is what the model check depends on.
template <typename T> std::function<platform::ObjectPtr()> make() {
    return [] { return std::make_shared<T>(); };
}
std::function<platform::ObjectPtr()> number(double value) {
    return [value] { return std::make_shared<platform::Number>(value); };
}
// Holds "1.5" as text, the counterpart of number(1.5): the total bet row accepts the first and
// refuses the second, so the class decides and not the amount.
std::function<platform::ObjectPtr()> text() {
    return [] { return std::make_shared<platform::Text>("1.5"); };
}
// Plays two parts in the table: the accepted value of actions that take no model, and the refused
// value of some actions that require one.
const std::function<platform::ObjectPtr()> nothing = [] { return nullptr; };

// The refused models are chosen close to the accepted ones where that is telling. Filling and
// configuring the reels swap each other's models, and showing lines refuses a single line object
// in place of the list model. The free games won action takes 10 but refuses 2.5, so a number with
// a fraction is not enough there, while the win meter increment accepts 2.5.
std::vector<ActionCase> slotActions() {
    using namespace model;
    using Config = logic::imp::models::SlotCommonConfigModel;
    return {
        {C::LINES_UP_ACTION, "SlotCommon.LinesUpAction", nothing, text()},
        {C::LINES_DOWN_ACTION, "SlotCommon.LinesDownAction", nothing, text()},
        {C::SET_TOTAL_BET_ACTION, "SlotCommon.SetTotalBetAction", text(), number(1.5)},
        {C::SET_TOTAL_PAYOUT_ACTION, "SlotCommon.SetTotalPayoutAction", text(), number(0)},
        {C::SET_BET_PER_LINE_ACTION, "SlotCommon.SetBetPerLineAction", text(), number(1)},
        {C::SET_BET_LINES_ACTION, "SlotCommon.SetBetLinesAction", text(), number(1)},
        {C::BET_UP_ACTION, "SlotCommon.BetUpAction", nothing, number(1)},
        {C::BET_DOWN_ACTION, "SlotCommon.BetDownAction", nothing, number(1)},
        {C::SHOW_LINES_ACTION, "SlotCommon.ShowLinesAction", make<SlotCommonLineObjectsModel>(),
         make<SlotCommonCustomLineObjectModel>()},
        {C::HIDE_ALL_PAYLINES_ACTION, "SlotCommon.HideAllPaylinesAction", nothing, text()},
        {C::SYMBOLS_ANIMATION_START_ACTION, "SlotCommon.SymbolsAnimateStartAction",
         make<SlotCommonAnimateSymbolsModel>(), nothing},
        {C::SYMBOLS_ANIMATION_STOP_ACTION, "SlotCommon.SymbolsAnimateStopAction", nothing, text()},
        {C::FILL_REELS_ACTION, "SlotCommon.FillReelsAction", make<SlotCommonFillReelsModel>(),
         make<SlotCommonSpinReelModel>()},
        {C::CONFIGURE_SPINNING_ACTION, "SlotCommon.CONFIGURE_SPINNING", make<SlotCommonSpinReelModel>(),
         make<SlotCommonFillReelsModel>()},
        {C::START_SPINNING_ACTION, "SlotCommon.StartSpinningAction", make<SlotCommonSpinReelModel>(),
         nothing},
        {C::STOP_SPINNING, "SlotCommon.StopSpinningAction", make<SlotCommonSpinReelModel>(), text()},
        {C::DISABLE_AUTOPLAY, "SlotCommon.DisableAutoPlay", nothing, text()},
        {C::SET_SLOT_CONFIGURATION, "SlotCommon.SetSlotConfiguration", make<Config>(), text()},
        {C::START_FREE_GAMES_ACTION, "SlotCommon.FreeGamesStartAction", make<Config>(), nothing},
        {C::END_FREE_GAMES_ACTION, "SlotCommon.FreeGamesEndAction", nothing, make<Config>()},
        {C::NEXT_FREE_GAME_ACTION, "SlotCommon.NextFreeGameAction", nothing, text()},
        {C::FREE_GAMES_WON_ACTION, "SlotCommon.FreeGamesWonAction", number(10), number(2.5)},
        {C::INCREMENT_FG_WIN_METER_ACTION, "SlotCommon.IncrementFreeGamesWinMeterAction", number(2.5),
         text()},
        {C::FG_INTRO_START_ACTION, "SlotCommon.FreeGamesIntroStartAction",
         make<SlotCommonFreeGamesInfoModel>(), nothing},
        {C::FG_INTRO_END_ACTION, "SlotCommon.FreeGamesIntroEndAction", nothing, text()},
        {C::FG_OUTRO_START_ACTION, "SlotCommon.FreeGamesOutroStartAction",
         make<SlotCommonFreeGamesInfoModel>(), text()},
        {C::FG_OUTRO_END_ACTION, "SlotCommon.FreeGamesOutroEndAction", nothing, text()},
        {C::END_BONUS_GAME_ACTION, "SlotCommon.BonusGameEndAction", text(), number(1)},
    };
}

TEST_F(SlotCommonActionsCreatorTest, TheSlotActionsCarryTheirTextsAndCheckTheirModels) {
    const auto cases = slotActions();
    // Guards the size of the table: a row added or dropped has to be matched by a change here.
    ASSERT_EQ(cases.size(), 28u);
    registerStateLogic();
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, c.text);
        route(c.id);
        // Emptied for each case, so the size checks below count this action alone and not the ones
        // before it.
        HearingLogic::log.clear();
        ::client::testing::LogCapture capture(FACTORY_LOGGER);
        // The refused model goes first, while the log is still empty. An entry at this point can
        // come only from the refusal not working, and the warning is counted before the accepted
        // call can log anything.
        actions->invokeAction(c.id, c.refused());
        EXPECT_TRUE(HearingLogic::log.empty()) << c.text << " took a model of another class";
        EXPECT_EQ(capture.atLevel("WARNING").size(), 1u) << c.text;
        actions->invokeAction(c.id, c.accepted());
        ASSERT_EQ(HearingLogic::log.size(), 1u) << c.text << " refused a model of its class";
    }
}

TEST_F(SlotCommonActionsCreatorTest, SlotDataIsInjectedIntoTheCommonActions) {
    registerStateLogic();
    for (const auto* id : {&C::PRIMARY_WAGER_RESPONSE_ACTION, &C::WIN_PRESENTATION_ACTION,
                           &C::GAME_PRESENTATION_ENDED_ACTION, &C::GET_GAME_CONFIGURATION_ACTION}) {
        // Maps a data id to the logic and property its value is read from. Reading it needs
        // configureActions to have run, which SetUp has done.
        const auto& injections = actions->getAction(*id)->DataInjections();
        for (const auto& [dataId, injection] : injections) {
            EXPECT_EQ(injection.SourceId, STATE_LOGIC) << *id << " " << dataId;
        }
    }
    // Turns the injections into "dataId<-propertyId" strings, for example
    // "StopPositions<-StopPositions". Both halves are compared, so an injection that reads the
    // wrong property is noticed even if its data id is right.
    auto dataIds = [&](const std::string& id) {
        std::vector<std::string> ids;
        for (const auto& [dataId, injection] : actions->getAction(id)->DataInjections()) {
            ids.push_back(dataId + "<-" + injection.PropertyId);
        }
        // Sorted so that the comparison does not depend on the order in which the container yields
        // its entries. The expected lists must be written in sorted order too.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(dataIds(C::PRIMARY_WAGER_RESPONSE_ACTION),
              std::vector<std::string>{"CommonMVCActions.PrimaryWagerSerializationUtilIdData<-SerUtilRef"});
    EXPECT_EQ(dataIds(C::WIN_PRESENTATION_ACTION),
              (std::vector<std::string>{"GameState<-GameState", "SlotConfigModel<-SlotConfigModel",
                                        "SlotOutcome<-SlotOutcome"}));
    EXPECT_EQ(dataIds(C::GET_GAME_CONFIGURATION_ACTION),
              std::vector<std::string>{"CommonMVCActions.ConfigModel<-SlotConfigModel"});
    EXPECT_EQ(dataIds(C::START_FREE_GAMES_ACTION), std::vector<std::string>{"StopPositions<-StopPositions"});
    EXPECT_EQ(dataIds(C::END_FREE_GAMES_ACTION),
              (std::vector<std::string>{"BaseSlotConfigModel<-BaseSlotConfigModel",
                                        "StopPositions<-StopPositions"}));
    EXPECT_EQ(dataIds(C::CONFIGURE_SPINNING_ACTION),
              std::vector<std::string>{"CurrentGameId<-CurrentGameId"});

    // From here the injections are resolved for real, not just read from their declarations: the
    // values come from readProperty of the registered logic.
    route(C::GAME_PRESENTATION_ENDED_ACTION);
    route(C::SHOW_LINES_ACTION);
    actions->invokeAction(
        C::GAME_PRESENTATION_ENDED_ACTION,
        std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>("g", "Reel0"));
    // Without a live line mediator the line request carries none of its data.
    actions->invokeAction(C::SHOW_LINES_ACTION, std::make_shared<model::SlotCommonLineObjectsModel>());
    // The data ids are not sorted here. They appear as InjectedData yields them, and the string
    // matches only if that order is alphabetical.
    EXPECT_EQ(HearingLogic::log,
              (std::vector<std::string>{"CommonMVCActions.PrimaryGamePresentationEndedAction GameState=1 "
                                        "NumberOfStoppedReels=1 PrimaryWagerResponse=1 SlotConfigModel=1 "
                                        "SlotOutcome=1",
                                        "SlotCommon.ShowLinesAction"}));
}

} // namespace
} // namespace games::slot::common::actions
