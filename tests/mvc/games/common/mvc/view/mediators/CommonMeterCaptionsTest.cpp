/*
 * Checks the captions beside the credit and win meters and the button that switches the display
 * mode. The caption mediators write a text into their label when a mode action arrives, and the
 * toggle mediator turns a button click into an action raised through the views factory. The
 * actions are handed over directly, so no meter is involved.
 */
#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/impl/CommonMeterLabel.h"
#include "mvc/games/common/mvc/view/mediators/CommonMeterLabelMediators.h"
#include "mvc/games/common/mvc/view/mediators/CommonMeterToggleMediator.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

namespace games::common::mvc::view::mediators {
namespace {

using actions::CommonActionsCreator;

TEST(CommonMeterCaptionsTest, CreditCaptionFollowsTheModeAndFlipsOnToggle) {
    auto label = std::make_shared<impl::CommonCreditMeterLabel>();
    label->startMVC(nullptr);
    // A text that no caption uses, so an unwanted write would be noticed.
    label->setText("drawn");
    CommonCreditMeterLabelMediator caption;
    caption.setGuiInstance(label);

    caption.handleAction(CommonActionsCreator::SET_METER_ACTION, nullptr, nullptr);
    EXPECT_EQ(label->text(), "drawn") << "other actions keep the drawn text";
    // The steps build on each other: a toggle names no mode and flips the last one, so the first
    // toggle follows CREDITS and gives CASH, and the second returns to CREDITS.
    std::vector<std::pair<std::string, std::string>> steps = {
        {CommonActionsCreator::USE_CURRENCY_ACTION, "CASH:"},
        {CommonActionsCreator::USE_CREDITS_ACTION, "CREDITS:"},
        {CommonActionsCreator::TOGGLE_METER_ACTION, "CASH:"},
        {CommonActionsCreator::TOGGLE_METER_ACTION, "CREDITS:"},
    };
    for (const auto& [actionId, shown] : steps) {
        caption.handleAction(actionId, nullptr, nullptr);
        EXPECT_EQ(label->title_txt()->text(), shown) << actionId;
    }
    EXPECT_EQ(label->getChildByName("title_txt"), label->title_txt());
}

TEST(CommonMeterCaptionsTest, WinCaptionReadsWinInBothModes) {
    auto label = std::make_shared<impl::CommonWinMeterLabel>();
    CommonWinMeterLabelMediator caption;
    caption.setGuiInstance(label);
    for (const auto& actionId :
         {CommonActionsCreator::USE_CREDITS_ACTION, CommonActionsCreator::USE_CURRENCY_ACTION}) {
        // Cleared each time, otherwise the caption left by the first mode would satisfy the check
        // for the second.
        label->setText("");
        caption.handleAction(actionId, nullptr, nullptr);
        EXPECT_EQ(label->text(), "WIN:");
    }
}

TEST(CommonMeterCaptionsTest, ToggleButtonClickRaisesTheToggleWithoutModel) {
    testing::ViewsFactoryDouble views;
    auto button = std::make_shared<impl::CommonToggleMeterButton>();
    CommonMeterToggleMediator toggle;
    toggle.setViewFactory(&views);
    toggle.setGuiInstance(button);

    button->dispatchEvent(std::make_shared<platform::events::Event>(platform::input::MouseEvent::CLICK));
    ASSERT_EQ(views.ids(), std::vector<std::string>{"CommonMVC.ToggleMeterAction"});
    // The action carries no model because the receivers flip their own mode.
    EXPECT_EQ(views.raised[0].second, nullptr);

    toggle.destroy();
    // The button itself still works and dispatches the click; only the mediator's listener must be
    // gone, so the count stays at 1.
    button->dispatchEvent(std::make_shared<platform::events::Event>(platform::input::MouseEvent::CLICK));
    EXPECT_EQ(views.raised.size(), 1u) << "no click is heard after destroy";
}

TEST(CommonMeterCaptionsTest, ToggleRefusesAnotherElement) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.view.mediators.CommonMeterToggleMediator");
    CommonMeterToggleMediator toggle;
    // A label is a valid display element but not the toggle button, so it is refused with a
    // warning that names its class.
    toggle.setGuiInstance(std::make_shared<impl::CommonWinMeterLabel>());
    EXPECT_TRUE(log.contains(
        "WARNING CommonToggleMeterButton not provided as gui object. gui = [object CommonWinMeterLabel]"));
}

} // namespace
} // namespace games::common::mvc::view::mediators
