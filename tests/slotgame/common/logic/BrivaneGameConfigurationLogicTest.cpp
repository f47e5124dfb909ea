/*
 * Feeds slot configurations, built as XML text, through a started game and checks which
 * announcements come out and in what order. ConfigurationStart starts the game with the logic
 * under test and registers AnnouncementLogic as a listener; answer() then plays the server's
 * configuration response, and the listener's static list holds what was announced. One test
 * follows a good base game with its free games, the other a base game whose reels or payline do
 * not fit its stated size.
 */
#include "slotgame/common/logic/BrivaneGameConfigurationLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/model/BetLimitModel.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using Ids = std::vector<std::string>;

// Notes the configuration's announcements.
class AnnouncementLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Each entry is the action id, followed by a space and the value when the model is a number.
    // Another model, or a null one, fails the cast and leaves the bare id, so
    // "CommonMVCActions.SetDenominationAction 0.01" carries its amount while
    // "SlotCommon.SetSlotConfiguration" stands alone.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        auto number = std::dynamic_pointer_cast<platform::Number>(model);
        heard.push_back(actionId + (number ? " " + platform::number::toString(number->value()) : ""));
    }
    // Static because the logic is registered by class and the tests hold no instance to ask. It
    // outlives a single game, so every ConfigurationStart has to empty it.
    static Ids heard;
};
Ids AnnouncementLogic::heard;

// A game start of this layer's configuration logic on the common layer's doubles.
class ConfigurationStart {
public:
    ConfigurationStart()
        : game({.actionsCreator =
                    [](const auto& factory) {
                        return std::make_unique<actions::BrivaneActionCreator>(factory);
                    },
                .configurationLogic =
                    LogicClass::of<BrivaneGameConfigurationLogic>("BrivaneGameConfigurationLogic")}) {
        AnnouncementLogic::heard.clear();
        game.startUp();
        auto& logics = *game.factories.logicFactory;
        // The listener is added after startUp(), so the list covers what follows the start. An
        // action missing from the loop below would go unheard, and the exact list comparisons in
        // the tests would not notice it.
        logics.defineLogic("Announcements", LogicClass::of<AnnouncementLogic>("Announcements"),
                           LogicStates::STATELESS);
        for (const auto* id :
             {&CommonActionsCreator::SET_DENOMINATION_ACTION, &CommonActionsCreator::USE_CREDITS_ACTION,
              &SlotCommonActionsCreator::SET_SLOT_CONFIGURATION,
              &CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED}) {
            logics.defineLogicAction(*id, "Announcements");
        }
    }
    // The class slots are shared beyond this object, so they are reset before the next start. The
    // destructor body runs while the game member still exists.
    ~ConfigurationStart() { online::mvc::client::interfaces::ClassSlots::resetAll(); }

    // The variations are pasted unescaped inside one PaytableConfiguration, so they must be
    // well-formed elements; several can simply be joined, base game first.
    void answer(const std::string& variations) {
        auto config = std::make_shared<client::interfaces::general::model::SetGameConfigurationModel>();
        // Arrives at the listener as 0.01, so the logic converts the amount before announcing it.
        config->Denomination = 1000;
        config->betLimits = std::make_shared<client::interfaces::betting::model::BetLimitModel>();
        config->AddNamedParameter(
            "Slot", std::make_shared<platform::Text>(R"(<Slot><PaytableConfiguration BaseGameId="base">)" +
                                                     variations + "</PaytableConfiguration></Slot>"));
        game.services->generalDouble->answerConfiguration(config);
    }

    games::common::mvc::testing::ContentFixture game;
};

// A base game of three reels, with the reel strips and the payline floors given.
std::string baseGame(const std::vector<const char*>& strips, const char* floors) {
    std::string reels;
    // A reel's id is its position in the list, while the XML below always states three reels.
    // Passing two strips therefore writes ReelId 0 and 1 and leaves reel 2 without a strip.
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        reels += R"(<ReelSetConfiguration ReelId=")" + std::to_string(reel) +
                 R"(" ReelSize="3" ReelConfiguration=")" + strips[reel] + R"("/>)";
    }
    return R"(<SlotGameConfiguration SlotGameId="base" SlotGameVariation="Base" NumberOfReels="3" ReelWindowsHeight="3" SameAsBaseGame="false">
      <SymbolList NumOfSymbols="2"><Symbol SymbolId="0" SymbolName="A"/><Symbol SymbolId="1" SymbolName="B"/></SymbolList>
      <PaylineList NumberOfPaylines="1" MinNumberOfPaylines="1" MaxNumberOfPaylines="1">
        <Payline PaylineId="0" ReelFloorList=")" +
           std::string(floors) + R"("/></PaylineList>
      <ReelSetList NumberOfReels="3">)" +
           reels + "</ReelSetList></SlotGameConfiguration>";
}

// The free games take the base game's reels and lines: they state none of their own.
const char* FREE_GAMES =
    R"(<SlotGameConfiguration SlotGameId="free" SlotGameVariation="Free_Spin" SameAsBaseGame="true" PaylinesSameAsBase="true"/>)";

TEST(BrivaneGameConfigurationLogic, TheDenominationGoesOutAloneBeforeTheVariations) {
    ConfigurationStart start;
    start.answer(baseGame({"0|1|0", "1|0|1", "0|0|1"}, "0|1|2") + FREE_GAMES);
    // The whole list is compared, so order and repeats count: the denomination once, then a slot
    // configuration and its completion for the base game, and the same pair for the free games.
    EXPECT_EQ(AnnouncementLogic::heard,
              (Ids{"CommonMVCActions.SetDenominationAction 0.01", "SlotCommon.SetSlotConfiguration",
                   "CommonMVCActions.SetGameConfiguration_Completed", "SlotCommon.SetSlotConfiguration",
                   "CommonMVCActions.SetGameConfiguration_Completed"}));
    EXPECT_EQ(start.game.configured, (Ids{"configurationOK", "configurationOK"}));
}

TEST(BrivaneGameConfigurationLogic, ABaseGameWhoseReelsCannotBeDescribedEndsTheStartUp) {
    // Reels and rows count from 0. Two strips leave reel 2 of 3 uncovered; with a window height of
    // 3 the valid rows are 0 to 2, so the floor 3 in "0|3|2" lies just outside.
    const std::vector<std::pair<std::string, std::string>> cases{
        {baseGame({"0|1|0", "1|0|1"}, "0|1|2"), "the reel set has no strip for reel 2 of 3"},
        {baseGame({"0|1|0", "1|0|1", "0|0|1"}, "0|3|2"), "payline 0 names row 3 of 3"},
    };
    for (const auto& [variation, fault] : cases) {
        ConfigurationStart start;
        ::client::testing::LogCapture capture("net.lumora.online.client.actions.ActionsFactory");
        // The fault does not reach the caller as an exception: it shows as a SEVERE log entry and
        // a configurationERROR.
        EXPECT_NO_THROW(start.answer(variation + FREE_GAMES));
        // Nobody builds on the refused configuration, and the free games are not announced either.
        EXPECT_EQ(AnnouncementLogic::heard, (Ids{"CommonMVCActions.SetDenominationAction 0.01"})) << fault;
        // A single entry although two variations were sent: the first fault ends the handling.
        EXPECT_EQ(start.game.configured, (Ids{"configurationERROR"})) << fault;
        EXPECT_EQ(capture.atLevel("SEVERE"),
                  (Ids{"SEVERE Error while handling SetGameConfiguration_Response: " + fault}));
    }
}

} // namespace
} // namespace common::logic
