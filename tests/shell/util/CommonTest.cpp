/*
 * Exercises the shared helpers for sound and popups against a real sprite that serves as the
 * stage. The fixture registers that sprite as the stage clip, so a popup without a parent of its
 * own lands there and can be found as the topmost child. The tests then check the popup's place,
 * rotation and visibility, and what its callback receives after a button is clicked. The volume,
 * the chosen game and the stage clip are global state, which TearDown sets back.
 */
#include "shell/util/Common.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/MessagesController.h"
#include "platform/display/Sprite.h"
#include "platform/sound/SoundMixer.h"

#include <variant>
#include <vector>

using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::FormCallbackArgument;
using client::interfaces::gui::MessageLevelsEnum;
using forms::winform::WinForm;
using util::Common;

namespace {

class CommonTest : public forms::winform::test::WinFormFixture {
protected:
    // The base fixture is set up first and torn down last, so the stage clip is registered only
    // while the form support is in place.
    void SetUp() override {
        WinFormFixture::SetUp();
        client::settings::VariableHolder::getInstance().StageMC(stageClip);
    }
    void TearDown() override {
        client::settings::VariableHolder::getInstance().StageMC(nullptr);
        // The text "null", not an empty string, is the value for no chosen game. The rotation test
        // uses it as a case of its own.
        params::MobileParameter::GAME_CLASS_Name = "null";
        platform::sound::SoundMixer::instance().setVolume(1);
        WinFormFixture::TearDown();
    }

    // Needs at least one child on the stage, since the index is the child count minus one. The
    // result is null when the topmost child is not a WinForm.
    std::shared_ptr<WinForm> topForm() const {
        return std::dynamic_pointer_cast<WinForm>(stageClip->getChildAt(stageClip->numChildren() - 1));
    }

    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
};

} // namespace

TEST_F(CommonTest, ToggleSoundTreatsEveryVolumeButZeroAsOn) {
    auto& mixer = platform::sound::SoundMixer::instance();
    struct Case {
        double from;
        double afterOne;
        double afterTwo;
    };
    // Half volume shows that the old level is not remembered: 0.5 goes to 0 on the first toggle
    // and to 1, not 0.5, on the second.
    for (const auto& c : std::vector<Case>{{0, 1, 0}, {1, 0, 1}, {0.5, 0, 1}}) {
        mixer.setVolume(c.from);
        EXPECT_EQ(Common::isSoundOn(), c.from != 0);
        Common::toggleSound();
        EXPECT_EQ(mixer.volume(), c.afterOne) << c.from;
        Common::toggleSound();
        EXPECT_EQ(mixer.volume(), c.afterTwo) << c.from;
    }
}

TEST_F(CommonTest, AFeedbackPopupShowsOverAHigherLevelPopupWhichStays) {
    services::gui::MessagesController guiBox;
    auto fatal = std::make_shared<client::interfaces::gui::ConfigFormModel>("Server", "Gone", nullptr,
                                                                            MessageTypes::ERROR_MESSAGE, -1);
    fatal->setMessageLevel(MessageLevelsEnum::FATAL_ERROR);
    auto guiForm = std::make_shared<WinForm>();
    // The fatal popup must really be shown first; if it were refused, the checks below would prove
    // nothing about two popups at once.
    ASSERT_NE(guiBox.showMessage(fatal, guiForm), services::gui::MessagesController::REFUSED);

    Common::feedBackForm("Quit?", "", MessageTypes::QUESTION_MESSAGE, OptionTypes::OK_CANCEL_OPTION);

    // Both forms are on the stage: the fatal one stays at index 0 and visible, and the feedback
    // popup is added above it, although its level is lower.
    ASSERT_EQ(stageClip->numChildren(), 2);
    EXPECT_EQ(stageClip->getChildAt(0), guiForm);
    EXPECT_TRUE(guiForm->visible());
    EXPECT_NE(topForm(), guiForm);
    EXPECT_TRUE(topForm()->visible());
}

// With OK_CANCEL_OPTION the buttons hand over 1 for the first and 0 for the second. The default
// option has a button too, but its callback gets the empty monostate and not a number.
TEST_F(CommonTest, TheCallbackGetsWhatTheOptionTypeGives) {
    struct Case {
        const char* name;
        int optionType;
        std::size_t button;
        FormCallbackArgument expected;
    };
    const std::vector<Case> cases = {
        {"ok of ok/cancel", OptionTypes::OK_CANCEL_OPTION, 0, 1},
        {"cancel of ok/cancel", OptionTypes::OK_CANCEL_OPTION, 1, 0},
        {"the default option", OptionTypes::DEFAULT_OPTION, 0, std::monostate{}},
    };
    for (const auto& c : cases) {
        std::vector<FormCallbackArgument> received;
        Common::feedBackForm("Logout?", "", MessageTypes::QUESTION_MESSAGE, c.optionType, nullptr,
                             [&](const FormCallbackArgument& argument) { received.push_back(argument); });
        // Holding the form here keeps it alive after the click has taken it off the stage, so its
        // parent can still be asked for.
        const auto form = topForm();
        ASSERT_TRUE(form) << c.name;
        click(buttonsOf(*form).at(c.button));
        // Exactly one call is required before the first entry is read; an empty list would make
        // received[0] invalid.
        ASSERT_EQ(received.size(), 1u) << c.name;
        EXPECT_EQ(received[0], c.expected) << c.name;
        EXPECT_EQ(form->parent(), nullptr) << c.name;
    }
}

TEST_F(CommonTest, APopupTurnsWithTheChosenGameAndLocksNothingBeneath) {
    struct Case {
        const char* game;
        double rotation;
    };
    for (const auto& c : std::vector<Case>{{"Pyrelle", 90}, {"Halvane", 90}, {"Quintel", 0}, {"null", 0}}) {
        params::MobileParameter::GAME_CLASS_Name = c.game;
        Common::feedBackForm("disconnected", "disconnectedFromGame", MessageTypes::ERROR_MESSAGE,
                             OptionTypes::DEFAULT_OPTION, nullptr, {}, MessageLevelsEnum::FATAL_ERROR);
        // A single child means that the popup came without any extra layer under it, even at the
        // fatal level.
        ASSERT_EQ(stageClip->numChildren(), 1) << c.game;
        EXPECT_EQ(topForm()->rotation(), c.rotation) << c.game;
        // Clears the stage for the next case, which again expects exactly one child.
        stageClip->removeChildAt(0);
    }
}

TEST_F(CommonTest, APopupGoesIntoTheParentGiven) {
    auto parent = std::make_shared<platform::display::Sprite>();
    Common::feedBackForm("Quit?", "", MessageTypes::QUESTION_MESSAGE, OptionTypes::OK_CANCEL_OPTION, parent);
    // A given parent replaces the stage clip completely: the popup is added to one of them, not to
    // both.
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(stageClip->numChildren(), 0);
}
