/*
 * Fixes the contract between the GUI and the components that implement its screens: which types
 * stay abstract, what the models hold before anyone sets them, and in which order the closing
 * event takes its arguments. The checks on defaults matter because a component that leaves a field
 * alone gets these values.
 */
#include "gui/client/interfaces/gui/FunctionsBarConfigurationModel.h"
#include "gui/client/interfaces/gui/IFunctionsBar.h"
#include "gui/client/interfaces/gui/IHelpScreen.h"
#include "gui/client/interfaces/gui/IOptionsScreen.h"
#include "gui/client/interfaces/gui/OptionsScreenEvent.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"

#include <gtest/gtest.h>

#include <type_traits>

// The screen contracts are implemented by outside components only.
static_assert(std::is_abstract_v<client::interfaces::gui::IHelpScreen>);
// If an interface lost its last pure virtual method it could be instantiated, and the build would
// stop here rather than a test failing.
static_assert(std::is_abstract_v<client::interfaces::gui::IOptionsScreen>);
static_assert(std::is_abstract_v<client::interfaces::gui::IFunctionsBar>);

namespace {

using client::interfaces::gui::OptionsScreenEvent;
using client::interfaces::gui::OptionsScreenModel;

TEST(OptionsScreenModelTest, StartsWithEmptyLabelsAndEverythingSwitchedOn) {
    const OptionsScreenModel model;
    // The loop goes over addresses, so the model's own strings are checked without copying them.
    for (const std::string* label :
         {&model.CancelText, &model.ConfirmText, &model.ChooseAvatarText, &model.PlaySoundText,
          &model.PlayAmbienceSoundText, &model.PlayLiveStreamSoundText, &model.PlayLiveFeedText,
          &model.LiveFeedQualityText, &model.LiveFeedQualityHighText, &model.LiveFeedQualityLowText,
          &model.DecisionStrategyText, &model.DecisionStrategyStandText, &model.DecisionStrategyHouseRuleText,
          &model.AutomaticStreamSwitchingText}) {
        EXPECT_EQ(*label, "");
    }
    EXPECT_TRUE(model.PlaySound && model.PlayAmbienceSound && model.PlayLiveStreamSound &&
                model.PlayLiveFeed && model.AutomaticStreamSwitching);
    EXPECT_EQ(model.LiveFeedQuality, "HIGH");
    EXPECT_EQ(model.DecisionStrategy, 0);
}

TEST(OptionsScreenEventTest, ArgumentsLandInTheirFieldsInTheComponentsOrder) {
    // The order is sound, feed, strategy, selected type, stream quality, stream sound, ambience
    // sound and automatic switching. Flags that stand side by side have opposite values, so that
    // swapping two neighbours in the constructor makes a check fail.
    const OptionsScreenEvent event(false, true, 2, OptionsScreenEvent::CONFIRM_SELECTED, "LOW", true, false,
                                   true);

    // The event type is not among the arguments: the class sets it itself, and the button chosen
    // is read from SelectedType.
    EXPECT_EQ(event.type(), "Screen closing");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_EQ(event.SelectedType(), "Confirm selected");
    EXPECT_FALSE(event.SoundValue());
    EXPECT_TRUE(event.FeedValue());
    EXPECT_EQ(event.DecisionStrategy(), 2);
    EXPECT_EQ(event.StreamQ(), "LOW");
    EXPECT_TRUE(event.SoundValueStream());
    EXPECT_FALSE(event.SoundValueAmbience());
    EXPECT_TRUE(event.AutomaticStreamSwitching());
}

TEST(FunctionsBarConfigurationModelTest, StartsWithTheDefaultCurrencyAndNoWidth) {
    const client::interfaces::gui::FunctionsBarConfigurationModel model;
    EXPECT_EQ(model.Currency(), "€");
    EXPECT_FALSE(model.ShowChips());
    // The default is a null pointer, not an empty list, so readers have to test it before going
    // through the buttons.
    EXPECT_EQ(model.MenuButtons(), nullptr);
    // An optional keeps a width that was not given apart from a width of zero.
    EXPECT_FALSE(model.Width().has_value());
}

} // namespace
