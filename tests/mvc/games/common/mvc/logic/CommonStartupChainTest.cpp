/*
 * Runs the start-up of a game through ContentFixture and checks what the free-play check leads to.
 * A test first picks the actions to be noted or binds its own logic, then calls startUp(), then
 * reads the result. NotingLogic::log holds each noted action with a short form of its model, so
 * one comparison covers order and content. Fun play must raise an announcement and a popup ahead
 * of the configuration request, while real play goes straight to that request.
 */
#include "mvc/games/common/mvc/logic/CommonCheckFreePlayLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using testing::ActionLog;
using testing::ContentFixture;
using testing::NotingLogic;

TEST(CommonStartupChainTest, FunPlayIsAnnouncedAndShownBeforeTheConfigurationRequest) {
    ContentFixture game({.playForFun = true});
    game.services->localization->texts = {{"playForFunDialogTitle", "Demo play"},
                                          {"playForFunDialogBody", "You play for fun."}};
    game.note({CommonActionsCreator::CHECK_FREE_PLAY_ACTION, CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
               CommonActionsCreator::SHOW_POPUP_ACTION, CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION});
    game.startUp();
    // The check is expected last, behind the three actions that belong to it, so the log must not
    // be read as the order in which the actions were raised.
    EXPECT_EQ(NotingLogic::log,
              (ActionLog{CommonActionsCreator::FREE_PLAY_DETECTED_ACTION + " Demo play",
                         CommonActionsCreator::SHOW_POPUP_ACTION + " Demo play / You play for fun.",
                         CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION + " base",
                         CommonActionsCreator::CHECK_FREE_PLAY_ACTION}));
    EXPECT_EQ(game.services->generalDouble->configurationRequests, (std::vector<std::string>{"base"}));
}

TEST(CommonStartupChainTest, RealPlayOnlyAsksForTheConfiguration) {
    ContentFixture game;
    // The check itself is not noted here. One entry in the log therefore proves that neither the
    // announcement nor the popup was raised.
    game.note({CommonActionsCreator::FREE_PLAY_DETECTED_ACTION, CommonActionsCreator::SHOW_POPUP_ACTION,
               CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION});
    game.startUp();
    EXPECT_EQ(NotingLogic::log, (ActionLog{CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION + " base"}));
}

// Notes the fun-play popup itself, for its placement.
class PopupKeeper : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string&, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        // A model of another type leaves null here, which ASSERT_TRUE in the test reports.
        popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(model);
    }
    // Static because the logic is registered by class, so the test has no instance to read from.
    static std::shared_ptr<models::CommonPopupMessageModel> popup;
};
std::shared_ptr<models::CommonPopupMessageModel> PopupKeeper::popup;

TEST(CommonStartupChainTest, TheFunPlayPopupIsANormalServerMessageOverALockOfTheStage) {
    ContentFixture game({.playForFun = true});
    // The keeper must be defined and bound before startUp(), or the popup would pass by unseen.
    game.factories.logicFactory->defineLogic(
        "Keeper", online::mvc::client::interfaces::logic::LogicClass::of<PopupKeeper>("PopupKeeper"), 1);
    game.factories.logicFactory->defineLogicAction(CommonActionsCreator::SHOW_POPUP_ACTION, "Keeper");
    game.startUp();
    auto popup = PopupKeeper::popup;
    // The static would otherwise hold the popup, and the stage it refers to, beyond this test.
    PopupKeeper::popup = nullptr;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Type, 0);
    EXPECT_EQ(popup->OptionType, -1);
    EXPECT_EQ(popup->Priority, 2);
    EXPECT_FALSE(popup->isModal);
    EXPECT_EQ(popup->Stage, game.root);
    EXPECT_TRUE(popup->ScreenLock);
    // The texts are missing here, which the look-up says in its own words.
    EXPECT_EQ(popup->Title, "Item not found");
}

} // namespace
} // namespace games::common::mvc::logic
