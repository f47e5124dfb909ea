/*
 * Registers the common views with real action and view factories and checks, mainly through the
 * log, where actions and show requests end up. One test uses the full registry, the other a
 * creator cut down to the background. No view is shown before the actions are invoked, so a routed
 * action can meet a mediator without an instance. The warnings are compared as a whole list, which
 * also proves that no other warning was given.
 */
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace games::common::mvc::view {
namespace {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::actions::FrameworkActionsEnum;

// LogCapture listens to this logger alone, so it has to be the name under which the views factory
// writes.
constexpr const char* LOGGER = "net.lumora.online.client.views.ViewsFactory";

// The maker's registry keeps only the background.
class BackgroundOnlyViewsCreator : public CommonViewsCreator {
public:
    using CommonViewsCreator::CommonViewsCreator;
    // Replaces the full registration, so popup, game id and free play have no entry.
    void configureViews() override { configureBackground(); }
};

class CommonViewsCreatorTest : public ::testing::Test {
protected:
    // The views factory needs the actions factory in its constructor, so the link back can only be
    // set afterwards. Both must be joined before a test invokes an action.
    void SetUp() override {
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        views = std::make_shared<online::mvc::client::views::ViewsFactory>(
            actions, std::make_shared<platform::display::Sprite>());
        actions->setViewsFactory(views);
        CommonActionsCreator(actions).configureActions();
    }
    void TearDown() override { views->destroy(); }
    // Goes through the framework's show action and not the views factory, so the path from action
    // to view is tested too.
    void show(const std::string& viewId) {
        actions->invokeAction(FrameworkActionsEnum::SHOW_VIEW,
                              std::make_shared<online::mvc::client::interfaces::views::ViewModel>(viewId));
    }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::views::ViewsFactory> views;
};

TEST_F(CommonViewsCreatorTest, FullRegistryRoutesToMediatorsThatHaveNoInstances) {
    CommonViewsCreator(views).configureViews();
    ::client::testing::LogCapture capture(LOGGER);
    // Two mediators are registered for this action and both are skipped with a warning. The first
    // one lacking an instance does not stop the second.
    actions->invokeAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                          std::make_shared<platform::Text>("Demo play"));
    EXPECT_EQ(
        capture.atLevel("WARNING"),
        (std::vector<std::string>{
            "WARNING mediator instance for mediator=CommonMVC.FreePlayMediator does not exists, skipping.",
            "WARNING mediator instance for mediator=CommonMVC.GameIdMediator does not exists, skipping."}));
}

TEST_F(CommonViewsCreatorTest, BackgroundOnlyRegistry) {
    BackgroundOnlyViewsCreator(views).configureViews();
    ::client::testing::LogCapture capture(LOGGER);
    // Adds no warning, as the first one in the expected list already belongs to the free-play
    // action.
    actions->invokeAction(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, nullptr);
    actions->invokeAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                          std::make_shared<platform::Text>("Demo play"));
    show(CommonViewsCreator::POPUP_VIEW);
    show(CommonViewsCreator::GAME_ID_VIEW);
    show(CommonViewsCreator::GAME_VIEW);
    // In order, the warnings belong to the free-play action, the popup view, the game id view and
    // the game view. The last differs because its view set is found and only the graphic is
    // lacking.
    EXPECT_EQ(capture.atLevel("WARNING"),
              (std::vector<std::string>{
                  "WARNING mediator action array for actionId=CommonMVCActions.FreePlayDetectedAction "
                  "is not defined (null), skipping.",
                  "WARNING view set was not found. It will not be shown",
                  "WARNING view set was not found. It will not be shown",
                  "WARNING graphicElement class cannot be retrieved"}));
    // The game view is registered and shown, empty, since its background has no class yet.
    EXPECT_TRUE(views->mainPanel()->getChildByName(CommonViewsCreator::GAME_VIEW));
}

} // namespace
} // namespace games::common::mvc::view
