/*
 * Runs the small logics around a game one by one: sound, full screen and exit, the gui service,
 * the fun play check, reels, lines and denomination. The tests send action ids to handleAction and
 * compare what the logic raises on a recording registry, or the state it leaves behind. Part of
 * that state belongs to the whole program, such as the mixer volume, the exit hook and the values
 * that ClassSlots resets, so tests that depend on it set it up or clear it. One test sends its
 * action through a complete BrivaneRound instead.
 */
#include "gui/client/GuiServicesDouble.h"
#include "gui/content/main/ContentHooks.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneDrawLinesLogic.h"
#include "slotgame/common/logic/BrivaneFillReelsLogic.h"
#include "slotgame/common/logic/BrivaneFreePlayLogic.h"
#include "slotgame/common/logic/BrivaneFullScreenLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/logic/BrivaneSoundOnOffLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common::logic {
namespace {

using actions::BrivaneActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using Ids = std::vector<std::string>;

// One logic on a recording registry.
template <typename Logic> struct OnRegistry {
    // The logic gets the registry's address when it is built, so the registry has to come first;
    // it is then also destroyed last.
    games::common::mvc::testing::LogicFactoryDouble registry;
    Logic logic{&registry};

    // Renders each raised action as one string, in the order raised: the id, followed by the text
    // or by on or off when the model is a Text or a Flag. An example is "Brivane.ON_SOUND_CHANGED
    // off". Any other model, or none, leaves the bare id, so its content is not compared.
    Ids raised() const {
        Ids ids;
        for (const auto& [id, model] : registry.raised) {
            auto text = std::dynamic_pointer_cast<platform::Text>(model);
            auto flag = std::dynamic_pointer_cast<platform::Flag>(model);
            ids.push_back(id + (text ? " " + text->value() : "") +
                          (flag ? (flag->value() ? " on" : " off") : ""));
        }
        return ids;
    }
};

TEST(BrivaneSoundOnOffLogic, TheSwitchSilencesAnyVolumeAndRestoresFullVolume) {
    auto& mixer = platform::sound::SoundMixer::instance();
    // Starting at half volume tells full volume apart from the earlier one: after switching off
    // and on again, the mixer stands at 1 and not at 0.5.
    mixer.setVolume(0.5);
    OnRegistry<BrivaneSoundOnOffLogic> sound;
    sound.logic.handleAction(BrivaneActionCreator::TOGGLE_SOUND, nullptr, nullptr);
    EXPECT_EQ(mixer.volume(), 0);
    sound.logic.handleAction(BrivaneActionCreator::TOGGLE_SOUND, nullptr, nullptr);
    EXPECT_EQ(mixer.volume(), 1);
    // Setting up the stage announces the current state once more, which gives the third entry in
    // the list.
    sound.logic.handleAction(BrivaneActionCreator::INIT_STAGE, nullptr, nullptr);
    EXPECT_EQ(sound.raised(), (Ids{"Brivane.ON_SOUND_CHANGED off", "Brivane.ON_SOUND_CHANGED on",
                                   "Brivane.ON_SOUND_CHANGED on"}));
}

// Counts the calls of the app's exit hook while it lives.
struct ExitHookCounter {
    ExitHookCounter() {
        ::content::main::ContentHooks::setExitHook([this] { ++exits; });
    }
    // The installed hook holds a pointer to this counter, so it has to be replaced before the
    // counter is gone.
    ~ExitHookCounter() {
        ::content::main::ContentHooks::setExitHook([] {});
    }
    int exits = 0;
};

TEST(BrivaneFullScreenLogic, ClosingEndsTheAppWithOrWithoutAStage) {
    ExitHookCounter hook;
    OnRegistry<BrivaneFullScreenLogic> noStage;
    // INIT_STAGE was never sent here, so the logic has no stage to reset and must still reach the
    // exit hook.
    noStage.logic.handleAction(BrivaneActionCreator::CLOSE_APPLICATION, nullptr, nullptr);
    EXPECT_EQ(hook.exits, 1);

    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->setDisplayState("fullScreen");
    OnRegistry<BrivaneFullScreenLogic> withStage;
    withStage.logic.handleAction(BrivaneActionCreator::INIT_STAGE, stage, nullptr);
    // The toggle leaves the stage in full screen. Closing is what returns it to normal, and the
    // exit count of 2 includes the close without a stage above.
    withStage.logic.handleAction(BrivaneActionCreator::TOGGLE_FULL_SCREEN, nullptr, nullptr);
    EXPECT_EQ(stage->displayState(), "fullScreen");
    withStage.logic.handleAction(BrivaneActionCreator::CLOSE_APPLICATION, nullptr, nullptr);
    EXPECT_EQ(stage->displayState(), "normal");
    EXPECT_EQ(hook.exits, 2);
}

TEST(BrivaneFullScreenLogic, TheActionRaisedInTheGamesRegistriesEndsTheApp) {
    ExitHookCounter hook;
    testing::BrivaneRound game;
    // The action goes by its id through the registries of the round, so the hook is reached only
    // if a logic that answers it is registered there.
    game.raise(BrivaneActionCreator::CLOSE_APPLICATION);
    EXPECT_EQ(hook.exits, 1);
}

TEST(BrivaneGuiServicesLogic, EachGameStartsServiceReplacesTheOneBefore) {
    auto first = std::make_shared<client::testing::GuiServicesDouble>();
    auto second = std::make_shared<client::testing::GuiServicesDouble>();
    // The service is held by the class and not by an instance, so this needs the slot to be empty
    // when the test begins.
    EXPECT_FALSE(BrivaneGuiServicesLogic::GuiService());
    OnRegistry<BrivaneGuiServicesLogic> one;
    one.logic.setService(std::shared_ptr<client::interfaces::gui::IGuiServices>(first));
    EXPECT_EQ(BrivaneGuiServicesLogic::GuiService(), first);
    OnRegistry<BrivaneGuiServicesLogic> two;
    two.logic.setService(std::shared_ptr<client::interfaces::gui::IGuiServices>(second));
    EXPECT_EQ(BrivaneGuiServicesLogic::GuiService(), second);
    // Clears the value held by the class while both logics are still alive, so the double does not
    // reach later tests.
    online::mvc::client::interfaces::ClassSlots::resetAll();
    EXPECT_FALSE(BrivaneGuiServicesLogic::GuiService());
}

TEST(BrivaneFreePlayLogic, FunPlayIsAnnouncedWithoutAPopupBeforeTheConfigurationIsAsked) {
    for (const bool funPlay : {true, false}) {
        auto factory = std::make_shared<client::testing::ServiceFactoryDouble>();
        auto general = std::make_shared<games::common::mvc::testing::GeneralDouble>(factory);
        general->playForFun = funPlay;
        OnRegistry<BrivaneFreePlayLogic> check;
        // The logic learns from this service whether the game is played for fun, so it has to be
        // set before the action arrives.
        check.logic.setService(std::shared_ptr<client::interfaces::general::IGeneralServices>(general));
        check.logic.handleAction(CommonActionsCreator::CHECK_FREE_PLAY_ACTION, nullptr, nullptr);
        // The order counts as well: in fun play the announcement with its text comes first and the
        // request for the base configuration second. Real play raises the request alone.
        const Ids expected = funPlay ? Ids{"CommonMVCActions.FreePlayDetectedAction Demo play",
                                           "CommonMVCActions.GetGameConfiguration base"}
                                     : Ids{"CommonMVCActions.GetGameConfiguration base"};
        EXPECT_EQ(check.raised(), expected) << funPlay;
    }
}

TEST(BrivaneFillReelsLogic, OnlyTheConfigurationFillsTheReels) {
    auto base = games::slot::common::testing::baseConfig();
    for (const auto* actionId : {&SlotCommonActionsCreator::START_FREE_GAMES_ACTION,
                                 &SlotCommonActionsCreator::END_FREE_GAMES_ACTION}) {
        // A new logic and registry for each action keep one result from hiding in the other.
        OnRegistry<BrivaneFillReelsLogic> fill;
        fill.logic.handleAction(*actionId, base, nullptr);
        EXPECT_TRUE(fill.raised().empty()) << *actionId;
    }
    base->ConfigureSpinningAction = true;
    OnRegistry<BrivaneFillReelsLogic> fill;
    fill.logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, base, nullptr);
    // Two actions are raised for each reel, so a configuration with five reels would give ten.
    EXPECT_EQ(fill.raised().size(), 2u * static_cast<std::size_t>(base->NumberOfReels));
}

TEST(BrivaneDrawLinesLogic, TheConfigurationBuildsNoLines) {
    OnRegistry<BrivaneDrawLinesLogic> lines;
    lines.logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION,
                             games::slot::common::testing::baseConfig(), nullptr);
    // Having no list and having an empty one are both accepted as no lines.
    EXPECT_TRUE(!lines.logic.paylines() || lines.logic.paylines()->empty());
    lines.logic.destroy();
}

TEST(BrivaneDenominationLogic, EachDenominationReplacesTheConversionAndIsAnnounced) {
    // Before a denomination has been set there is nothing to convert with, and the display value
    // is empty.
    EXPECT_EQ(BrivaneDenominationLogic::calculateDisplayValue(1.5), "");
    // The value is money divided by denomination, in whole units: 1.5 / 0.01 gives 150, and 1 /
    // 0.03 = 33.3 is shown as 33. Money that is not a number gives an empty text.
    const std::vector<std::tuple<double, double, std::string>> cases{
        {0.01, 1.5, "150"},
        {0.03, 1, "33"},
        {0.01, std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& [denomination, money, shown] : cases) {
        OnRegistry<BrivaneDenominationLogic> logic;
        logic.logic.handleAction(CommonActionsCreator::SET_DENOMINATION_ACTION,
                                 std::make_shared<platform::Number>(denomination), nullptr);
        EXPECT_EQ(logic.raised(), (Ids{"Brivane.DENOMINATIONS_CHANGED"}));
        // The conversion is called on the class, not on the logic of this pass, and uses the
        // denomination set last.
        EXPECT_EQ(BrivaneDenominationLogic::calculateDisplayValue(money), shown)
            << denomination << " " << money;
    }
    // The denomination outlives the logics of the loop, so it is cleared here; a later test then
    // starts without one.
    online::mvc::client::interfaces::ClassSlots::resetAll();
    EXPECT_FALSE(BrivaneDenominationLogic::denomination);
}

} // namespace
} // namespace common::logic
