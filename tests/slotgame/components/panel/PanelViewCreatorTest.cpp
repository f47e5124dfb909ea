/*
 * Runs the panel's registration through the real actions and views factories instead of the
 * doubles. All tests but the menu one configure the horizontal or vertical views, show the gamble
 * and panel views by action, and then look at the outcome. They find the mediator in the registry,
 * the view in the display tree, or compare a picture of the stage. The views must be configured
 * before they are shown, because showing them relies on what was registered.
 */
#include "slotgame/components/panel/CommonPanelViewCreator.h"

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/GambleOfferSupport.h"
#include "slotgame/components/gamble/GambleGui.h"
#include "slotgame/components/gamble/GambleViewCreator.h"
#include "slotgame/components/panel/BetPerGamePanelGui.h"
#include "slotgame/components/panel/BetPerGamePanelMediator.h"
#include "slotgame/components/panel/PanelTestSupport.h"

namespace components::panel {
namespace {

using A = common::actions::BrivaneActionCreator;

// A game that registers its panel with one call, in the real registries, shown as the content
// shows it: the gamble view, then the panel, then the views' hand-shake.
class PanelViewCreatorTest : public testing::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The two factories need each other. The registry received the actions when it was built,
        // so the way back can only be set afterwards.
        actions->setViewsFactory(registry);
        common::actions::BrivaneActionCreator(actions).configureActions();
        // The views factory puts its views below this sprite, so without it on the stage the
        // pictures would lack the panel.
        stage->addChild(main);
    }
    void TearDown() override {
        // The registry lets go of its views and mediators before the base takes away the sound
        // output, denomination and GUI service.
        registry->destroy();
        PanelFixture::TearDown();
    }
    void showGambleAndPanel() {
        for (const std::string& view :
             {gamble::GambleViewCreator::GAMBLE_VIEW, CommonPanelViewCreator::PANEL_VIEW}) {
            actions->invokeAction(online::mvc::client::interfaces::actions::FrameworkActionsEnum::SHOW_VIEW,
                                  std::make_shared<online::mvc::client::interfaces::views::ViewModel>(view));
        }
        // Sent once, after both views are shown, because the hand-shake needs the gamble view and
        // the panel to be there.
        actions->invokeAction(A::INIT_VIEWS, nullptr);
    }
    std::shared_ptr<online::mvc::client::interfaces::views::IMediator> panelMediator() const {
        const auto* instances = registry->getMediatorInstances(CommonPanelViewCreator::PANEL_MEDIATOR_ID);
        // No list, an empty list and more than one instance all give null, so a panel with two
        // mediators fails a test just like a panel with none.
        return instances && instances->size() == 1 ? instances->front().second : nullptr;
    }
    // The panel view wherever the views factory put it below its main clip.
    static std::shared_ptr<DrawnPanelGui>
    panelViewIn(const platform::display::DisplayObjectContainer& parent) {
        // Searches depth first and returns the first match. A child is tested as a panel before it
        // is searched as a container, and a branch without a match lets the loop go on to the next
        // sibling.
        for (int i = 0; i < parent.numChildren(); ++i) {
            const auto child = parent.getChildAt(i);
            if (auto view = std::dynamic_pointer_cast<DrawnPanelGui>(child)) {
                return view;
            }
            if (auto container =
                    std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
                if (auto view = panelViewIn(*container)) {
                    return view;
                }
            }
        }
        return nullptr;
    }
    // Null until the panel has been shown, so the tests assert the result before they use it.
    std::shared_ptr<DrawnPanelGui> panelView() const { return panelViewIn(*main); }
    std::shared_ptr<platform::display::BitmapData> picture() {
        auto shot = std::make_shared<platform::display::BitmapData>(640, 1136, false, 0);
        platform::display::Renderer().renderStage(*stage, *shot);
        return shot;
    }

    // This and main must stay above the registry, whose initializer uses both; members are
    // initialized in the order they are declared.
    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions =
        std::make_shared<online::mvc::client::actions::ActionsFactory>();
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<online::mvc::client::views::ViewsFactory> registry =
        std::make_shared<online::mvc::client::views::ViewsFactory>(actions, main);
};

TEST_F(PanelViewCreatorTest, TheVerticalPanelGetsItsMediatorWhoseClockIsTheVerticalClips) {
    PanelViewCreatorVertical::configureViews(*registry);
    showGambleAndPanel();
    ASSERT_TRUE(std::dynamic_pointer_cast<BetPerGamePanelMediatorVertical>(panelMediator()));
    auto view = std::dynamic_pointer_cast<BetPerGamePanelGuiVertical>(panelView());
    ASSERT_TRUE(view);
    // Gives the clock a second of manual time to tick before its hand is read.
    scheduler.advance(1000);
    const auto clock = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        view->clockButtonGui()->getChildByName("clock"));
    ASSERT_TRUE(clock);
    // A full turn of 360 degrees over 60 minutes makes 6 degrees a minute, so ten past the hour is
    // 60 degrees.
    EXPECT_DOUBLE_EQ(clock->getChildByName("minuteHand")->rotation(), 6.0 * scheduler.localTime().minutes);
}

TEST_F(PanelViewCreatorTest, TheHorizontalPanelGetsItsMediatorAndTheGambleClipInItsPlaceHolder) {
    PanelViewCreator::configureViews(*registry);
    showGambleAndPanel();
    auto mediator = panelMediator();
    EXPECT_TRUE(std::dynamic_pointer_cast<BetPerGamePanelMediator>(mediator));
    // The cast above would also accept a class derived from the horizontal mediator, so this one
    // rules out the vertical mediator explicitly.
    EXPECT_FALSE(std::dynamic_pointer_cast<BetPerGamePanelMediatorVertical>(mediator));
    auto view = std::dynamic_pointer_cast<BetPerGamePanelGui>(panelView());
    ASSERT_TRUE(view);
    // Stops the test here if the place holder is empty, since the next line takes its first child.
    ASSERT_EQ(view->gamblePlaceHolderGui()->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<gamble::GambleGui>(view->gamblePlaceHolderGui()->getChildAt(0)));
}

// The menu's buttons are the menu clip's own children, so its visibility is theirs.
TEST_F(PanelViewCreatorTest, TheMenusVisibilityHidesOrShowsAllNineButtonsAtOnce) {
    for (const auto& view : std::vector<std::shared_ptr<DrawnPanelGui>>{
             std::make_shared<BetPerGamePanelGui>(), std::make_shared<BetPerGamePanelGuiVertical>()}) {
        // These views are started directly with the registry; neither the stage nor a mediator is
        // needed to see how the menu is built.
        view->startMVC(registry.get());
        const auto menu = view->autoStartMenuGui();
        ASSERT_TRUE(menu) << view->className();
        for (int i = 0; i < 9; ++i) {
            const auto button = view->autoStartMenuButtonGui(i);
            ASSERT_TRUE(button) << view->className() << " " << i;
            // Being a direct child is what counts: a button placed beside the menu would stay in
            // view when the menu is hidden.
            EXPECT_EQ(button->parent().get(), menu.get()) << view->className() << " " << i;
        }
    }
}

TEST_F(PanelViewCreatorTest, AGambleOfferInTheHorizontalPanel) {
    PanelViewCreator::configureViews(*registry);
    showGambleAndPanel();
    // The offer goes through the actions factory, as in a game, and not to one mediator by hand.
    // No manual time passes afterwards, so the picture shows what the action brings about at once.
    actions->invokeAction(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture(), "gamble_offer_panel"));
}

TEST_F(PanelViewCreatorTest, AGambleOfferInTheVerticalPanel) {
    // Set before the views are configured and created, so they find the name from the start.
    params::MobileParameter::GAME_CLASS_Name = "Vorrick";
    PanelViewCreatorVertical::configureViews(*registry);
    showGambleAndPanel();
    actions->invokeAction(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    EXPECT_TRUE(platform::display::testing::matchesGolden(*picture(), "gamble_offer_panel_vertical"));
}

} // namespace
} // namespace components::panel
