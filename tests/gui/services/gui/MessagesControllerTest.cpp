/*
 * Tests how MessagesController numbers, admits, places and hides popups shown in a WinForm. A test
 * builds a request with a message level and option type, passes it to showMessage together with
 * the fixture's form, then reads the returned id, clicks a button or inspects the display list.
 * The controller remembers the last id and the visible form between calls, so the order of calls
 * within a test matters. Placement depends on static stage and loader sizes, which TearDown puts
 * back.
 */
#include "gui/services/gui/MessagesController.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerInput.h"

#include <variant>

using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::FormCallbackArgument;
using client::interfaces::gui::WinFormEvent;
using client::util::Constants;
using forms::winform::WinForm;
using services::gui::MessagesController;

namespace {

class MessagesControllerTest : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override {
        WinFormFixture::SetUp();
        // The stage clip is the parent of a popup whose request names none, so it has to be
        // registered before the first showMessage.
        client::settings::VariableHolder::getInstance().StageMC(stageClip);
    }
    void TearDown() override {
        client::settings::VariableHolder::getInstance().StageMC(nullptr);
        // These are process-wide statics that some tests change; left as they are, they would
        // shift the positions expected by later tests.
        WinForm::LOADER_SIZE = {0, 0};
        Constants::STAGE_WIDTH = Constants::DESIGN_WIDTH;
        Constants::STAGE_HEIGHT = Constants::DESIGN_HEIGHT;
        Constants::STAGE_SCALE_X = 1;
        Constants::STAGE_SCALE_Y = 1;
        WinFormFixture::TearDown();
    }

    // Leaves position, rotation, parent and overlay unset, so a test sets just what it checks. An
    // option type of -1 gives the default option.
    static std::shared_ptr<ConfigFormModel> request(int level, int optionType = -1) {
        auto model = std::make_shared<ConfigFormModel>("Title", "Hello", nullptr, 1, optionType);
        model->setMessageLevel(level);
        return model;
    }

    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<WinForm> form = std::make_shared<WinForm>();
    MessagesController controller;
};

} // namespace

// Eleven requests of equal level each replace the one before, so every call uses up an id. After 9
// comes 0 and then 1, which makes 0 a real message id and not only the value before the first
// message.
TEST_F(MessagesControllerTest, IdsRunFromOneThroughNineThenWrapToZero) {
    std::vector<int> ids;
    for (int i = 0; i < 11; ++i) {
        ids.push_back(controller.showMessage(request(1), form));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(controller.LastMessageid(), 1);
    EXPECT_EQ(form->MessageId(), 1);
}

// With level 5 on show, level 3 is refused and leaves the form, its level and the last id
// untouched. Level 5 is then accepted as id 2 and level 7 as id 3, so a refusal uses up no id.
TEST_F(MessagesControllerTest, ALowerLevelIsRefusedAndAnEqualOrHigherOneReplacesWithoutCallback) {
    int calls = 0;
    auto shown = request(5);
    shown->setCallbackRef([&](const FormCallbackArgument&) { ++calls; });
    ASSERT_EQ(controller.showMessage(shown, form), 1);

    EXPECT_EQ(controller.showMessage(request(3), form), MessagesController::REFUSED);
    EXPECT_EQ(form->MessageLevel(), 5);
    EXPECT_EQ(controller.LastMessageid(), 1);

    EXPECT_EQ(controller.showMessage(request(5), form), 2);
    EXPECT_EQ(controller.showMessage(request(7), form), 3);
    // The click belongs to the level 7 request, which has no callback. The count staying 0 shows
    // that the first request's callback ran neither when it was replaced nor now.
    click(buttonsOf(*form).at(0));
    EXPECT_EQ(calls, 0);
}

// A click leaves the form as the visible message but lowers the bar for the next request from 7 to
// -1. Level -2 is still refused, while -1 is accepted and gets id 2.
TEST_F(MessagesControllerTest, AfterAButtonClosedThePopupAnyLevelFromMinusOneIsShown) {
    controller.showMessage(request(7), form);
    click(buttonsOf(*form).at(0));
    EXPECT_EQ(controller.VisibleMessageRef(), form);
    EXPECT_EQ(controller.showMessage(request(-2), form), MessagesController::REFUSED);
    EXPECT_EQ(controller.showMessage(request(-1), form), 2);
}

// Either missing argument is refused before an id is drawn, so the last id keeps its starting
// value 0.
TEST_F(MessagesControllerTest, MissingFormOrRequestIsRefused) {
    EXPECT_EQ(controller.showMessage(nullptr, form), MessagesController::REFUSED);
    EXPECT_EQ(controller.showMessage(request(1), nullptr), MessagesController::REFUSED);
    EXPECT_EQ(controller.LastMessageid(), 0);
}

TEST_F(MessagesControllerTest, HideMessageHidesOnlyTheGivenIdOrAnyWithMinusOne) {
    for (int i = 0; i < 9; ++i) {
        controller.showMessage(request(1), form);
    }
    // The ninth message has id 9. Passing 0 is no wildcard but the id of a tenth message, so
    // nothing is hidden.
    controller.hideMessage(0);
    EXPECT_EQ(controller.VisibleMessageRef(), form);
    EXPECT_EQ(form->parent(), stageClip);
    controller.hideMessage(9);
    EXPECT_EQ(controller.VisibleMessageRef(), nullptr);
    EXPECT_EQ(form->parent(), nullptr);

    // This message takes id 0 after the wrap; -1 then hides it without the caller knowing that id.
    controller.showMessage(request(1), form);
    controller.hideMessage(-1);
    EXPECT_EQ(controller.VisibleMessageRef(), nullptr);
}

// Option type 3 reports a number, 1 for ok and 0 for cancel. The default option and type 7 call
// back with an empty argument, so a callback must check which alternative it holds.
TEST_F(MessagesControllerTest, CallbackArgumentFollowsTheOptionType) {
    struct CallbackCase {
        const char* name;
        int optionType;
        std::size_t button;
        FormCallbackArgument expected;
    };
    const std::vector<CallbackCase> cases = {
        {"ok/cancel, ok", 3, 0, 1},
        {"ok/cancel, cancel", 3, 1, 0},
        {"default option", -1, 0, std::monostate{}},
        {"reload", 7, 0, std::monostate{}},
    };
    for (const auto& c : cases) {
        std::vector<FormCallbackArgument> received;
        auto model = request(1, c.optionType);
        model->setCallbackRef([&](const FormCallbackArgument& argument) { received.push_back(argument); });
        controller.showMessage(model, form);
        click(buttonsOf(*form).at(c.button));
        // Stops here if the callback did not run exactly once, since the next line reads the first
        // element.
        ASSERT_EQ(received.size(), 1u) << c.name;
        EXPECT_EQ(received[0], c.expected) << c.name;
    }
}

TEST_F(MessagesControllerTest, YesNoCallbackReceivesTheResultEventForEitherAnswer) {
    for (std::size_t button : {0u, 1u}) {
        std::shared_ptr<WinFormEvent> received;
        auto model = request(1, 1);
        model->setCallbackRef([&](const FormCallbackArgument& argument) {
            // std::get throws when the argument holds another alternative, so a wrong kind of
            // argument fails the test instead of passing as null.
            received = std::get<std::shared_ptr<WinFormEvent>>(argument);
        });
        controller.showMessage(model, form);
        click(buttonsOf(*form).at(button));
        ASSERT_TRUE(received);
        EXPECT_EQ(received->PressedButtonName(), button == 0 ? "yes" : "no");
    }
}

// The first argument is the height and the second the width: (640 - 310) / 2 = 165 and (1136 -
// 150) / 2 = 493. For a parent, the stage size is first divided by its scale: 960 / 1.5 = 640 and
// 1704 / 1.5 = 1136, which gives the same point.
TEST_F(MessagesControllerTest, CentresABoxOnTheStageOrInAParentScaledByTheStageScale) {
    EXPECT_EQ(MessagesController::calculateWindowPosition(150, 310), (platform::display::Point{165, 493}));
    Constants::STAGE_WIDTH = 960;
    Constants::STAGE_HEIGHT = 1704;
    Constants::STAGE_SCALE_X = 1.5;
    Constants::STAGE_SCALE_Y = 1.5;
    EXPECT_EQ(MessagesController::calculateWindowPosition(150, 310, true),
              (platform::display::Point{165, 493}));
}

// The form is scaled by one factor on both axes until it is 310 wide. It is then centred around
// 320, 568 by its visible right and bottom edges, with one pixel of tolerance.
TEST_F(MessagesControllerTest, ShowsTheFormCentredAtTheLoaderWidth) {
    WinForm::LOADER_SIZE = {310, 150};
    controller.showMessage(request(1, -1), form);
    EXPECT_NEAR(form->width(), 310, 1);
    EXPECT_DOUBLE_EQ(form->scaleX(), form->scaleY());
    EXPECT_NEAR(form->x(), 320 - form->visibleFormRight() / 2, 1);
    EXPECT_NEAR(form->y(), 568 - form->visibleFormBottom() / 2, 1);
    EXPECT_TRUE(form->visible());
}

// Rotation overrides the rest of the layout: the requested 10, 20 and the loader width of 500 have
// no effect.
TEST_F(MessagesControllerTest, ARotatedRequestStandsUnscaledAt450Whatever) {
    WinForm::LOADER_SIZE = {500, 150};
    auto model = request(1);
    model->setRotate(90);
    model->setPosX(10);
    model->setPosY(20);
    controller.showMessage(model, form);
    EXPECT_DOUBLE_EQ(form->rotation(), 90);
    EXPECT_DOUBLE_EQ(form->scaleX(), 1);
    EXPECT_DOUBLE_EQ(form->scaleY(), 1);
    EXPECT_DOUBLE_EQ(form->x(), 450);
    EXPECT_DOUBLE_EQ(form->y(), 450);
}

TEST_F(MessagesControllerTest, PosXIsTheCentreOfABoxWithoutCustomBackground) {
    auto model = request(1);
    model->setPosX(100.7);
    controller.showMessage(model, form);
    // The fraction of 100.7 is dropped before half the reported width is subtracted; the tight
    // tolerance would catch a position computed from 100.7.
    EXPECT_NEAR(form->x(), 100 - form->reportedWidth() / 2, 1e-9);
}

TEST_F(MessagesControllerTest, AParentClipTakesTheFormInPlaceOfTheStageClip) {
    auto parent = std::make_shared<platform::display::Sprite>();
    auto model = request(1);
    model->setParentMC(parent);
    controller.showMessage(model, form);
    EXPECT_EQ(form->parent(), parent);
    EXPECT_EQ(stageClip->numChildren(), 0);
}

TEST_F(MessagesControllerTest, TheRequestsOverlayLiesBeneathThePopupAndSwallowsPresses) {
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(stageClip);
    auto beneath = std::make_shared<platform::display::Sprite>();
    // Filled over the whole stage so that a press at 5, 5 has something to land on once the
    // overlay is gone.
    beneath->graphics().beginFill(0x00FF00);
    beneath->graphics().drawRect(0, 0, 640, 1136);
    int pressesBeneath = 0;
    beneath->addEventListener("mouseDown", [&](const auto&) { ++pressesBeneath; });
    stageClip->addChild(beneath);
    auto model = request(1);
    model->setScreenLocker(client::gui::components::LockScreen::create(640, 1136));
    controller.showMessage(model, form);
    // The overlay must sit directly under the form: any lower and a sprite between them could take
    // presses, any higher and it would cover the popup's buttons.
    ASSERT_EQ(stageClip->getChildIndex(*model->ScreenLocker()), stageClip->getChildIndex(*form) - 1);

    platform::input::PointerInput input(stage);
    input.press(5, 5);
    input.release(5, 5);
    EXPECT_EQ(pressesBeneath, 0);

    controller.hideMessage();
    // Hiding takes away the overlay along with the form, leaving only the green sprite; an overlay
    // left behind would go on swallowing presses.
    EXPECT_EQ(stageClip->numChildren(), 1);
    input.press(5, 5);
    EXPECT_EQ(pressesBeneath, 1);
}
