/*
 * Drives a message box through whole requests and checks what a user or caller would see: size,
 * buttons, labels, text position and the closing event. Most tests build a model, pass it to
 * configure, then read the form and sometimes the model back. Closing is triggered by click or
 * keyboard event and observed through a FORM_CLOSED listener, which has to be added before the
 * press. Custom boxes use a small background stub of known size.
 */
#include "gui/forms/winForm/WinForm.h"

#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"

#include <cmath>

using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;
using forms::winform::WinForm;
using forms::winform::test::WinFormFixture;

namespace {

// The ids and labels run in parallel, in child order; both are empty where the form should have no
// buttons.
struct ButtonCase {
    const char* name;
    int optionType;
    int width;
    std::vector<std::string> ids;
    std::vector<std::string> labels;
};

// The helper takes the option type first while the model's constructor takes the message type
// first, so request(3, 4) means option type 3 with message type 4.
std::shared_ptr<ConfigFormModel> request(int optionType, int messageType = 1, std::string message = "Hello") {
    return std::make_shared<ConfigFormModel>("Title", std::move(message), nullptr, messageType, optionType);
}

std::shared_ptr<WinForm> configured(const std::shared_ptr<ConfigFormModel>& model) {
    auto form = std::make_shared<WinForm>();
    form->configure(model);
    return form;
}

} // namespace

TEST_F(WinFormFixture, EachOptionTypeHasItsWidthButtonsAndBuiltInLabels) {
    const std::vector<ButtonCase> cases = {
        {"default", -1, 310, {"ok"}, {"OK"}},
        {"yes/no", 1, 420, {"yes", "no"}, {"YES", "NO"}},
        {"yes/no/cancel", 2, 530, {"yes", "no", "cancel"}, {"YES", "NO", "CANCEL"}},
        {"ok/cancel", 3, 420, {"ok", "cancel"}, {"OK", "CANCEL"}},
        {"no buttons", 4, 200, {}, {}},
        {"loader", 5, 270, {}, {}},
        {"cancel deposit", 6, 420, {"cancel", "goToCashier"}, {"CANCEL", "CASHIER"}},
        {"reload", 7, 310, {"reload"}, {"RELOAD"}},
        {"to lobby", 8, 310, {"toLobby"}, {"To lobby"}},
        {"real play", 9, 420, {"continueDemo", "playForReal"}, {"Continue Demo", "Play for Real"}},
        {"unknown", 0, 200, {}, {}},
    };
    for (const auto& c : cases) {
        auto model = request(c.optionType);
        const auto form = configured(model);
        // The model is read after configure and must agree with the form's own width and its
        // visible right edge.
        EXPECT_EQ(model->Width(), c.width) << c.name;
        EXPECT_EQ(form->Width(), c.width) << c.name;
        EXPECT_EQ(form->visibleFormRight(), c.width) << c.name;
        const auto buttons = buttonsOf(*form);
        // Has to stop the test on a mismatch, because the loop below indexes ids and labels by
        // button position.
        ASSERT_EQ(buttons.size(), c.ids.size()) << c.name;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->id, c.ids[i]) << c.name;
            const auto label = std::dynamic_pointer_cast<platform::display::TextField>(
                buttons[i]->getChildByName("text_txt"));
            ASSERT_TRUE(label) << c.name;
            EXPECT_EQ(label->text(), c.labels[i]) << c.name;
            // Each button must end at least 10 units before the right edge, so at width 310 it may
            // reach 300.
            EXPECT_LE(buttons[i]->x() + buttons[i]->width(), c.width - 10) << c.name << " button " << i;
        }
    }
}

TEST_F(WinFormFixture, FrameHeightFollowsTheMeasuredMessage) {
    struct HeightCase {
        const char* name;
        int optionType;
        int band;
        std::string message;
    };
    const std::vector<HeightCase> cases = {{"ok, one line", -1, 70, "Hello"},
                                           {"ok, three lines", -1, 70, "one\ntwo\nthree"},
                                           {"no buttons", 4, 20, "Hello"},
                                           {"error", -1, 70, "Hello"}};
    for (const auto& c : cases) {
        // The case name picks the message type here, so renaming "error" would silently turn that
        // case into an ordinary message.
        auto model = request(c.optionType, std::string(c.name) == "error" ? 3 : 1, c.message);
        const auto form = configured(model);
        // Counts explicit line breaks only; a message long enough to wrap would make this
        // expectation too small.
        const int lines = static_cast<int>(std::count(c.message.begin(), c.message.end(), '\n')) + 1;
        // One line gives 22.5, so the first case expects a model height near 20 + 70 + 22.5 =
        // 112.5; three lines give 67.5 and a height near 157.5.
        const double textHeight = lines * 18 * 1.25;
        EXPECT_NEAR(model->Height(), 20 + c.band + textHeight, 2) << c.name;
        // The form is exactly 40 taller than the model's height, with no tolerance, unlike the
        // measured text above.
        EXPECT_EQ(form->Height(), model->Height() + 40) << c.name;
        EXPECT_EQ(form->visibleFormBottom(), 40 + model->Height()) << c.name;
    }
}

TEST_F(WinFormFixture, ThreeButtonsAreSpacedEvenlyInsideTheFrame) {
    const auto form = configured(request(2));
    const auto buttons = buttonsOf(*form);
    ASSERT_EQ(buttons.size(), 3u);
    const double w = buttons[0]->width();
    // The gap is measured between the first two buttons and then has to explain the other
    // positions, counted from an inset of 10. With a gap of 20 and a width of 100, the buttons
    // would stand at 30, 150 and 270.
    const double gap = buttons[1]->x() - buttons[0]->x() - w;
    EXPECT_NEAR(buttons[2]->x(), 10 + 3 * gap + 2 * w, 1e-9);
    EXPECT_NEAR(buttons[0]->x() - 10, gap, 1e-9);
}

TEST_F(WinFormFixture, RequestTextsWinOverTheLabelTableWhichWinsOverBuiltInLabels) {
    auto form = std::make_shared<WinForm>();
    form->addButtonLabels(
        std::map<std::string, std::string>{{"yes", "Ja"}, {"no", ""}, {"cancel", "Abbruch"}});
    // An absent table must leave the earlier labels in place, since "Ja" and "Abbruch" are still
    // expected below.
    form->addButtonLabels(std::nullopt);
    auto model = request(2);
    // The texts match the buttons by position. The empty first one falls through to "Ja", "Nein"
    // beats the table's entry for "no", and the missing third leaves "Abbruch" to the table.
    model->setButtonTexts({"", "Nein"});
    form->configure(model);
    std::vector<std::string> labels;
    for (const auto& button : buttonsOf(*form)) {
        labels.push_back(
            std::dynamic_pointer_cast<platform::display::TextField>(button->getChildByName("text_txt"))
                ->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Ja", "Nein", "Abbruch"}));
}

TEST_F(WinFormFixture, APressClosesTheFormAndReportsTheButton) {
    auto parent = std::make_shared<platform::display::Sprite>();
    auto form = std::make_shared<WinForm>();
    auto model = request(3, 4);
    auto lock = client::gui::components::LockScreen::create(640, 1136);
    // The lock joins the same parent as the form, so the final count of zero children shows that
    // closing removed both.
    parent->addChild(lock);
    model->setScreenLocker(lock);
    form->configure(model);
    parent->addChild(form);
    std::shared_ptr<WinFormEvent> closed;
    form->addEventListener(WinFormEvent::FORM_CLOSED, [&](const auto& event) {
        closed = std::dynamic_pointer_cast<WinFormEvent>(event);
    });

    // Option type 3 creates ok and then cancel, so index 1 is cancel.
    click(buttonsOf(*form).at(1));

    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->PressedButtonName(), "cancel");
    // The event carries the message type of the request, 4, but its option type reads -1 although
    // the request asked for 3.
    EXPECT_EQ(closed->MessageType(), 4);
    EXPECT_EQ(closed->OptionType(), -1);
    EXPECT_EQ(form->MessageLevel(), -1);
    EXPECT_FALSE(form->isActive());
    EXPECT_EQ(form->numChildren(), 0);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(WinFormFixture, EveryButtonOfAFatalErrorEndsTheAppWithoutAResult) {
    int exits = 0;
    content::main::ContentHooks::setExitHook([&] { ++exits; });
    auto form = configured(request(1, 6));
    bool closed = false;
    form->addEventListener(WinFormEvent::FORM_CLOSED, [&](const auto&) { closed = true; });

    // The loop runs over a list taken before the first click. Each of the two buttons must call
    // the exit hook once, and the form must keep both buttons and send no closing event.
    for (const auto& button : buttonsOf(*form)) {
        click(button);
    }

    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(closed);
    EXPECT_EQ(buttonsOf(*form).size(), 2u);
    // The hook set above refers to the local counter, so it has to be replaced before this
    // function returns.
    content::main::ContentHooks::setExitHook([] {});
}

TEST_F(WinFormFixture, EnterAndEscapeSelectTheirBoundButtons) {
    const auto key = [](std::uint32_t code) {
        return std::make_shared<platform::input::KeyboardEvent>("keyDown", code, 0,
                                                                platform::input::Modifiers{});
    };
    auto form = configured(request(2));
    std::optional<std::string> pressed;
    form->addEventListener(WinFormEvent::FORM_CLOSED, [&](const auto& event) {
        pressed = std::dynamic_pointer_cast<WinFormEvent>(event)->PressedButtonName();
    });
    form->handleKeyboardEvent(key(platform::input::Keyboard::ESCAPE));
    EXPECT_EQ(pressed, "cancel");

    // Clears the "cancel" left by Escape. The listener is still on the form after it is configured
    // again, so an Enter that pressed a button would show up here.
    pressed.reset();
    form->configure(request(9));
    form->handleKeyboardEvent(key(platform::input::Keyboard::ENTER));
    EXPECT_FALSE(pressed);
    // Both buttons are still there, so Enter on option type 9 neither reports a result nor closes
    // the form.
    EXPECT_EQ(buttonsOf(*form).size(), 2u);
}

TEST_F(WinFormFixture, ConfiguringAgainLeavesOnlyTheNewChildrenAndTransparencyDims) {
    auto form = configured(request(2));
    const int yesNoCancelChildren = form->numChildren();
    auto model = request(-1);
    model->setTransparent(true);
    form->configure(model);
    EXPECT_EQ(buttonsOf(*form).size(), 1u);
    // Yes/no/cancel has three buttons and the new request has one, so exactly two children fewer
    // means nothing was left over from the first layout.
    EXPECT_EQ(form->numChildren(), yesNoCancelChildren - 2);
    EXPECT_DOUBLE_EQ(form->alpha(), 0.9);
}

namespace {

// A background of known size, 400 by 200, that counts how often it is told to stop.
class PlainBackground : public client::interfaces::winform::IBackground {
public:
    static std::shared_ptr<PlainBackground> create() {
        auto background = std::make_shared<PlainBackground>();
        auto art = std::make_shared<platform::display::Shape>();
        art->graphics().beginFill(0x202020);
        art->graphics().drawRect(0, 0, 400, 200);
        background->addChild(art);
        return background;
    }
    // Drops the callback without calling it, so nothing that waits for the end of a hide animation
    // will run with this stub.
    void startHideAnimation(std::function<void()>) override {}
    void stopContent() override { ++stops; }
    int stops = 0;
};

} // namespace

TEST_F(WinFormFixture, ACustomRequestWithHiddenTextShowsOnlyTheBackgroundUntilShowText) {
    auto background = PlainBackground::create();
    auto model = std::make_shared<ConfigFormModel>("T", "M", background, 9, 3);
    model->setHideText(true);
    auto form = configured(model);
    EXPECT_EQ(form->getChildAt(0), background);
    EXPECT_EQ(form->reportedWidth(), 400);
    const auto buttons = buttonsOf(*form);
    ASSERT_EQ(buttons.size(), 2u);
    // Two buttons of width 105 leave 190 of the 400, split into three gaps of about 63.33, so the
    // second button starts near 231.67. The 10 unit inset of the framed boxes plays no part here.
    const double gap = (400 - 105 * 2) / 3.0;
    EXPECT_NEAR(buttons[1]->x(), 2 * gap + 105, 1e-9);
    // Hidden buttons already exist and have their positions; showText only has to make them
    // visible.
    EXPECT_FALSE(buttons[0]->visible());
    form->showText();
    EXPECT_TRUE(buttons[0]->visible());

    click(buttons[0]);
    EXPECT_EQ(background->stops, 1);
}

// The message field is narrower than the box; left at the box's edge its text stood off centre.
TEST_F(WinFormFixture, TheMessageStandsInTheMiddleOfTheBoxInEveryStyle) {
    // The box width is written out per case rather than read from the form, so a wrong form width
    // can't hide a wrong text position.
    struct CentreCase {
        const char* name;
        std::shared_ptr<ConfigFormModel> model;
        double boxWidth;
    };
    const std::vector<CentreCase> cases = {
        {"normal", request(-1), 310},
        {"normal, two buttons", request(1), 420},
        {"no buttons", request(4), 200},
        {"progress", request(5, 8), 270},
        {"error", request(-1, 3), 310},
        {"fatal error", request(3, 6), 420},
        {"custom", std::make_shared<ConfigFormModel>("T", "Hello", PlainBackground::create(), 9, 3), 400},
    };
    for (const auto& c : cases) {
        const auto form = configured(c.model);
        const auto message = fieldHolding(*form, "Hello");
        ASSERT_TRUE(message) << c.name;
        // Bounds are taken in the form's coordinates because the field may sit inside nested
        // containers. For a box of 310 the middle of the field must lie within 0.5 of 155.
        const auto bounds = message->getBounds(form.get());
        EXPECT_NEAR(bounds.x + bounds.width / 2, c.boxWidth / 2, 0.5) << c.name;
    }
}

TEST_F(WinFormFixture, ABackgroundInAnErrorRequestIsNeitherShownNorMeasured) {
    auto background = PlainBackground::create();
    auto model = std::make_shared<ConfigFormModel>("T", "M", background, 3, -1);
    auto form = configured(model);
    // The background is 400 wide, so a width of 310 shows that it was not measured.
    EXPECT_EQ(form->Width(), 310);
    EXPECT_EQ(form->CustomBackgroundRef(), nullptr);
    EXPECT_FALSE(form->contains(*background));
}
