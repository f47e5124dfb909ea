/*
 * Tests how the slot views are configured and shown, using the SlotViews fixture with a real views
 * factory behind it. A test first fills the static slots of SlotCommonViewsCreator, then calls
 * configure, then shows a view by id and looks at its children on the stage. Log captures check
 * what happens when a mediator has no instance or a view has no definition. Because the slots are
 * static and outlive a single game, the last test checks that creating new framework factories
 * restores them.
 */
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "mvc/online/mvc/client/FrameworkFactories.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"

#include <gtest/gtest.h>

namespace games::slot::common::views {
namespace {

using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::GuiConfigModel;
using online::mvc::client::interfaces::views::ViewBaseVexel;
using Names = std::vector<std::string>;

constexpr const char* VIEWS_LOGGER = "net.lumora.online.client.views.ViewsFactory";

// Names come back in child index order, lowest first, so comparing the list checks the stacking as
// well as the presence of the elements.
Names childNames(const platform::display::DisplayObjectContainer& view) {
    Names names;
    for (int i = 0; i < view.numChildren(); ++i) {
        names.push_back(view.getChildAt(i)->name());
    }
    return names;
}

TEST(SlotCommonViewsCreatorTest, WithoutPlacementListsTheSlotViewHoldsTheBackgroundAndTheForeground) {
    testing::SlotViews slot;
    // The slot is filled before configure runs; the fixture's destructor puts it back, so the
    // change does not reach later tests.
    SlotCommonViewsCreator::BACKGROUND_MAIN_GUI_Class = GuiClass::of<ViewBaseVexel>("ViewBaseVexel");
    slot.configure();
    EXPECT_EQ(SlotCommonViewsCreator::GAME_VIEW, "SlotCommon.Slot_view");
    slot.show(SlotCommonViewsCreator::GAME_VIEW);
    slot.show(SlotCommonViewsCreator::LINE_MARKERS_VIEW);
    auto slotView = slot.view("SlotCommon.Slot_view");
    ASSERT_TRUE(slotView);
    // An element without a placement has no name of its own and appears as "undefined", which is
    // why the foreground is identified by its class name below.
    EXPECT_EQ(childNames(*slotView), (Names{"CommonMVC.BackgroundGui", "undefined"}));
    // The element without placement stands at the origin in its own size.
    EXPECT_EQ(slotView->getChildAt(1)->x(), 0);
    EXPECT_EQ(slotView->getChildAt(1)->y(), 0);
    EXPECT_EQ(slotView->getChildAt(1)->className(), "SlotCommonReelForeground");
    // A view that is missing from the stage and a view without children are equally acceptable
    // here; what matters is that no marker is drawn.
    ASSERT_TRUE(slot.view(SlotCommonViewsCreator::LINE_MARKERS_VIEW) == nullptr ||
                slot.view(SlotCommonViewsCreator::LINE_MARKERS_VIEW)->numChildren() == 0);

    // The reel and marker mediators are defined and routed, only without instances.
    ::client::testing::LogCapture capture(VIEWS_LOGGER);
    // The capture starts after both views are shown, so the single warning must come from this
    // action. It shows that the action is routed to the reel mediator, which has no instance
    // because no reels were configured.
    slot.raise(actions::SlotCommonActionsCreator::FILL_REELS_ACTION,
               std::make_shared<actions::model::SlotCommonFillReelsModel>());
    EXPECT_EQ(capture.atLevel("WARNING"),
              (Names{"WARNING mediator instance for mediator=SlotCommon_SlotReelMediator does not exists, "
                     "skipping."}));
    // A non-null result means the mediator id is known, even if the collection behind it has no
    // entries.
    ASSERT_NE(slot.views->getMediatorInstances(SlotCommonViewsCreator::REEL_FORE_MEDIATOR_ID), nullptr);
}

TEST(SlotCommonViewsCreatorTest, TheInterfaceStacksItsElementsInTheTableOrder) {
    testing::SlotViews slot;
    using C = SlotCommonViewsCreator;
    // The order of these pointers is the expected order of the children, not just a list of the
    // slots. Moving an entry here changes what the test demands of the view.
    const std::vector<C::Placement*> placements{&C::INTERFACE_BACKGROUND_Config,
                                                &C::BUTTON_BET_Config,
                                                &C::AUTOPLAY_BUTTON_Config,
                                                &C::INTERFACE_FORE_CONFIG,
                                                &C::LINES_BUTTON_Config,
                                                &C::TOTAL_PAYOUT_Config,
                                                &C::TOTAL_BET_Config,
                                                &C::BET_PER_LINE_Config,
                                                &C::POS_BUTTON_Config,
                                                &C::CREDIT_METER_TITLE_CONFIG,
                                                &C::CREDIT_METER_Config,
                                                &C::WIN_METER_TITLE_CONFIG,
                                                &C::WIN_METER_Config,
                                                &C::BONUS_BUTTON_Config,
                                                &C::INCREASE_BET_BUTTON_Config,
                                                &C::DECREASE_BET_BUTTON_Config,
                                                &C::GAME_INFO_Config,
                                                &C::FREE_GAMES_INFO_Config,
                                                &C::TOGGLE_CREDITS_BUTTON_CONFIG};
    Names expected;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // Names count from 1 and indexes from 0: INTERFACE_FORE_CONFIG at index 3 becomes
        // "element4", which is why the class check below looks at child 3.
        expected.push_back("element" + std::to_string(i + 1));
        *placements[i] = GuiConfigModel(expected.back(), double(i), 0, 0, 0);
    }
    slot.configure();
    slot.show(C::SLOT_INTERFACE_VIEW);
    auto interfaceView = slot.view(C::SLOT_INTERFACE_VIEW);
    ASSERT_TRUE(interfaceView);
    EXPECT_EQ(childNames(*interfaceView), expected);
    EXPECT_EQ(interfaceView->getChildAt(3)->className(), "SlotCommonInterfaceForeground");
}

// The id can be passed to show, but no view is defined under it after configure, so the request
// ends in one warning.
TEST(SlotCommonViewsCreatorTest, TheProgressiveViewIsAnIdOnly) {
    testing::SlotViews slot;
    slot.configure();
    ::client::testing::LogCapture capture(VIEWS_LOGGER);
    // configure is already done when the capture begins, so only the warning raised by this call
    // is compared.
    slot.show(SlotCommonViewsCreator::PROGRESSIVE_VIEW);
    EXPECT_EQ(capture.atLevel("WARNING"), (Names{"WARNING view set was not found. It will not be shown"}));
}

// A generic slot game must not leave its views to a game started after it in the same process.
TEST(SlotCommonViewsCreatorTest, TheNextGameStartPutsTheSlotsBack) {
    {
        // The inner block ends the first game: the fixture's destructor destroys its views and
        // resets the slots before the second part starts.
        testing::SlotViews slot;
        testing::useTestReels(3);
        slot.configure();
        ASSERT_EQ(SlotCommonViewsCreator::GAME_VIEW, "SlotCommon.Slot_view");
    }
    // From here on the slots are changed with no SlotViews alive, so no destructor can restore
    // them. The values found below must therefore come from FrameworkFactories::create.
    SlotCommonViewsCreator::GAME_VIEW = "SlotCommon.Slot_view";
    testing::useTestReels(3);
    SlotCommonViewsCreator::LINE_MARK_PREFIX = "line_";
    auto services = std::make_shared<::client::testing::ServiceFactoryDouble>();
    auto factories = online::mvc::client::FrameworkFactories::create(
        services, std::make_shared<platform::display::MovieClip>());
    EXPECT_EQ(SlotCommonViewsCreator::GAME_VIEW, "CommonMVC.GameView");
    // useTestReels had stored three placements, so an unset configuration shows that the old reels
    // are gone and not merely replaced by other ones.
    EXPECT_FALSE(SlotCommonViewsCreator::REELS_CONFIGURATION);
    EXPECT_EQ(SlotCommonViewsCreator::REEL_MAIN_Class->name, "SlotCommonReel");
    EXPECT_EQ(SlotCommonViewsCreator::REELS_MEDIATOR_Class->name, "SlotCommonReelMediator");
    EXPECT_EQ(SlotCommonViewsCreator::LINE_MARK_PREFIX, "marker_");
    // These factories were made without the fixture, so the test has to destroy them itself.
    factories.logicFactory->destroy();
    factories.viewsFactory->destroy();
}

} // namespace
} // namespace games::slot::common::views
