/*
 * Drives an about dialog on a 640 by 1136 stage without a window, by sending click and key events
 * straight to its parts. The fixture puts the form into a holder on the stage and counts its
 * CLOSED events, which is how the tests see that it closed, and closed once. Models passed to
 * configure change the texts, the developer link and, through a skin sprite, the parts themselves.
 * The tests look directly at the form's fields, so they depend on which object a field points to
 * before and after configure.
 */
#include "forms/about/AboutForm.h"

#include "forms/about/AboutFormEnum.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEngine.h"
#include "platform/input/Keyboard.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using forms::about::AboutForm;
using forms::about::AboutFormEnum;
using forms::about::AboutFormModel;
using platform::display::TextField;

namespace {

class AboutFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text engine is a process-wide setting, so TearDown clears it again. The members
        // below, the form among them, are constructed before SetUp runs.
        platform::display::TextEngine::setCurrent(
            std::make_shared<platform::display::FixedMetricsTextEngine>());
        stage->addChild(holder);
        holder->addChild(form);
        form->addEventListener(AboutForm::CLOSED, [this](const platform::events::EventPtr&) { ++closed; });
    }
    void TearDown() override { platform::display::TextEngine::setCurrent(nullptr); }

    // Dispatches on the target itself with no hit test by position, so even a button that has been
    // taken off the form can be clicked.
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    static std::shared_ptr<platform::input::KeyboardEvent> key(std::uint32_t code) {
        return std::make_shared<platform::input::KeyboardEvent>(platform::input::KeyboardEvent::KEY_UP, code,
                                                                0, platform::input::Modifiers{});
    }
    static std::shared_ptr<TextField> textNamed(const std::string& name, const std::string& text) {
        auto field = std::make_shared<TextField>();
        field->setName(name);
        field->setText(text);
        return field;
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<AboutForm> form = AboutForm::create();
    int closed = 0;
};

} // namespace

// The href stands in single quotes, so a quote in the address has to become %27 or it would end
// the attribute: "/' onclick='run()" stays inside as "/%27%20onclick=%27run()". The visible text
// is escaped with entities instead, which is why & stays as it is in the href and turns into &amp;
// in the text. The scheme is matched in either case and keeps its spelling in the href. An address
// that does not qualify gives nullopt, "http:/" with its single slash included.
TEST_F(AboutFormTest, ShowsOnlyAnHttpOrHttpsAddressAsALinkWithoutItsScheme) {
    struct Case {
        const char* link;
        std::optional<std::string> html;
    };
    const std::vector<Case> cases{
        {"http://dev.example", "<a href='http://dev.example' target='_blank'>dev.example</a>"},
        // Cutting a fixed seven characters would leave "/dev.example" here.
        {"https://dev.example/about",
         "<a href='https://dev.example/about' target='_blank'>dev.example/about</a>"},
        {"HTTPS://Dev.Example", "<a href='HTTPS://Dev.Example' target='_blank'>Dev.Example</a>"},
        {"https://x.example/?a=1&b='2'",
         "<a href='https://x.example/?a=1&b=%272%27' target='_blank'>x.example/?a=1&amp;b=&apos;2&apos;</a>"},
        {"https://x.example/' onclick='run()", "<a href='https://x.example/%27%20onclick=%27run()' "
                                               "target='_blank'>x.example/&apos; onclick=&apos;run()</a>"},
        {"https://x.example/<b>",
         "<a href='https://x.example/%3Cb%3E' target='_blank'>x.example/&lt;b&gt;</a>"},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://files.example", std::nullopt},
        {"http:/", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AboutForm::linkHtml(c.link), c.html) << c.link;
    }
}

TEST_F(AboutFormTest, TheDeveloperLineCarriesTheLinkAndKeepsItsTextForAnotherAddress) {
    auto model = std::make_shared<AboutFormModel>();
    model->setDeveloperValue("Velbrook team");
    model->setLink("https://dev.example/about");
    form->configure(model);
    // text() is the visible part without scheme or tags; the full address is found in htmlText().
    EXPECT_EQ(form->_developerValue->text(), "dev.example/about");
    EXPECT_NE(form->_developerValue->htmlText().find("https://dev.example/about"), std::string::npos);

    // The same model is configured again with a refused address. The plain developer value must
    // come back, with nothing left of the earlier link.
    model->setLink("javascript:alert(1)");
    form->configure(model);
    EXPECT_EQ(form->_developerValue->text(), "Velbrook team");
}

TEST_F(AboutFormTest, AModelWithOnlyATitleLeavesTheOtherFieldsAsDrawn) {
    // A second, unconfigured form supplies the expected texts, so the test does not repeat the
    // default wording.
    const auto drawn = AboutForm::create();
    auto model = std::make_shared<AboutFormModel>();
    model->setTitle("About this game");
    form->configure(model);
    EXPECT_EQ(form->_title->text(), "About this game");
    EXPECT_EQ(form->_clientText->text(), drawn->_clientText->text());
    EXPECT_EQ(form->_serverText->text(), drawn->_serverText->text());
    EXPECT_EQ(form->_developerText->text(), drawn->_developerText->text());
    EXPECT_EQ(form->_developerValue->text(), drawn->_developerValue->text());
}

TEST_F(AboutFormTest, ASkinReplacesTheNamedPartsInPlaceAndKeepsTheDrawnButtonWithoutOne) {
    // Taken before configure, since the skin's title has to land at the same child index to keep
    // its place in the drawing order.
    const int titleIndex = form->getChildIndex(*form->_title);
    auto skin = std::make_shared<platform::display::Sprite>();
    auto title = textNamed(AboutFormEnum::TITLE, "Skinned");
    skin->addChild(title);
    auto model = std::make_shared<AboutFormModel>();
    model->setAboutForm(skin);
    model->setTitle("About");
    const auto drawnButton = form->_OKButton;

    form->configure(model);

    EXPECT_EQ(form->_title, title);
    EXPECT_EQ(form->getChildIndex(*title), titleIndex);
    EXPECT_EQ(title->text(), "About");
    // The skin has no child named OK_BUTTON, so the drawn button stays and its click must still
    // close the form.
    EXPECT_EQ(form->_OKButton, drawnButton);
    click(drawnButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(AboutFormTest, ASkinnedOkButtonTakesOverTheClick) {
    auto skin = std::make_shared<platform::display::Sprite>();
    auto button = std::make_shared<platform::display::SimpleButton>();
    button->setName(AboutFormEnum::OK_BUTTON);
    skin->addChild(button);
    auto model = std::make_shared<AboutFormModel>();
    model->setAboutForm(skin);
    // Kept here because configure points _OKButton at the skin's button, and the replaced one is
    // still needed for the click below.
    const auto drawnButton = form->_OKButton;
    const int index = form->getChildIndex(*drawnButton);

    form->configure(model);

    EXPECT_EQ(form->getChildIndex(*button), index);
    EXPECT_EQ(drawnButton->parent(), nullptr);
    // The replaced button is clicked first, while the form is still open. After a close, a count
    // that stayed put would not show that its listener was gone.
    click(drawnButton);
    EXPECT_EQ(closed, 0);
    click(button);
    EXPECT_EQ(closed, 1);
}

TEST_F(AboutFormTest, OkEnterAndEscapeCloseTheFormOnceAndOtherKeysDoNothing) {
    EXPECT_TRUE(form->isActive());
    form->handleKeyboardEvent(key(65));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form->isActive());

    // Each key gets a new form, as closing takes a form off its parent and makes it inactive. The
    // key is sent twice to show that a closed form does not report CLOSED again.
    for (const auto code : {platform::input::Keyboard::ENTER, platform::input::Keyboard::ESCAPE}) {
        auto other = AboutForm::create();
        holder->addChild(other);
        int otherClosed = 0;
        other->addEventListener(AboutForm::CLOSED, [&](const platform::events::EventPtr&) { ++otherClosed; });
        other->handleKeyboardEvent(key(code));
        other->handleKeyboardEvent(key(code));
        EXPECT_EQ(otherClosed, 1) << code;
        EXPECT_FALSE(other->isActive());
        EXPECT_EQ(other->parent(), nullptr);
    }

    // The fixture's own form is still open here: the loop closed other forms, and those counted
    // into otherClosed.
    click(form->_OKButton);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(form->isActive());
    EXPECT_EQ(form->parent(), nullptr);
    EXPECT_FALSE(form->visible());
}

TEST_F(AboutFormTest, TheFocusGoesToOkWhileOpenAndBackWhenClosed) {
    auto before = std::make_shared<platform::display::Sprite>();
    stage->addChild(before);
    // Something must hold the focus before the form opens, or there would be nothing to return to.
    // applyFocus receives that holder and moves the focus to the OK button.
    stage->setFocus(before);

    form->applyFocus(stage->focus());
    EXPECT_EQ(stage->focus(), form->_OKButton);

    click(form->_OKButton);
    EXPECT_EQ(stage->focus(), before);
}
