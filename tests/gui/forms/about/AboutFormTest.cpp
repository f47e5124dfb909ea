/*
 * Exercises the About form: its link markup, filling it from a model, replacing its parts by a
 * skin, closing, focus and the fallback when its art is unusable. The parameterized tests run on a
 * form that sits in a holder on a stage, once with the shipped art and once with the plain box,
 * and count its CLOSED events. Events are handed straight to the button or the form. The art
 * folder and the text engine are process-wide, so a test sets them before it creates a form and
 * restores them afterwards.
 */
#include "gui/forms/about/AboutForm.h"

#include "foundation/client/LogCapture.h"
#include "gui/forms/about/AboutFormEnum.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/ScratchPath.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEngine.h"
#include "platform/input/Keyboard.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using forms::about::AboutForm;
using forms::about::AboutFormEnum;
using forms::about::AboutFormModel;
using forms::winform::WinFormLibrary;
using platform::display::TextField;

namespace {

// The form's children from index 0 upwards. Tests compare the complete list, so a part that is
// added, renamed or moved in the form has to change here as well.
const std::vector<std::string> PART_NAMES = {
    AboutFormEnum::BACKGROUND,    AboutFormEnum::TITLE,          AboutFormEnum::CLIENT_TEXT,
    AboutFormEnum::CLIENT_VALUE,  AboutFormEnum::SERVER_TEXT,    AboutFormEnum::SERVER_VALUE,
    AboutFormEnum::DEVELOPER_TEXT, AboutFormEnum::DEVELOPER_VALUE, AboutFormEnum::OK_BUTTON};

std::vector<std::string> childNames(const AboutForm& form) {
    std::vector<std::string> names;
    for (const auto& child : form.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Every behaviour holds both for the form drawn from the shipped library and for the plain one
// drawn when the library cannot be read.
class AboutFormTest : public ::testing::TestWithParam<bool> {
protected:
    // The folder must be chosen before create(), which is when the form takes its art. The plain
    // variant points to a scratch path where the fixture puts no library.
    void SetUp() override {
        WinFormLibrary::setFolder(GetParam() ? forms::winform::test::SHIPPED_ART
                                             : platform::display::testing::scratchPath("about_no_art"));
        platform::display::TextEngine::setCurrent(
            std::make_shared<platform::display::FixedMetricsTextEngine>());
        form = AboutForm::create();
        stage->addChild(holder);
        holder->addChild(form);
        // Counts the events instead of setting a flag, so that a form closing twice would show.
        form->addEventListener(AboutForm::CLOSED, [this](const platform::events::EventPtr&) { ++closed; });
    }
    // Both settings are static and would otherwise carry over into the tests that follow.
    void TearDown() override {
        platform::display::TextEngine::setCurrent(nullptr);
        WinFormLibrary::setFolder(WinFormLibrary::DEFAULT_FOLDER);
    }

    // Dispatches on the target itself without looking for what lies under a point, so the
    // coordinates do not matter and even a button detached from the form can be clicked.
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    // Builds a key release; the tests pass it to handleKeyboardEvent themselves, so no focus is
    // needed for it to arrive.
    static std::shared_ptr<platform::input::KeyboardEvent> key(std::uint32_t code) {
        return std::make_shared<platform::input::KeyboardEvent>(platform::input::KeyboardEvent::KEY_UP, code,
                                                                0, platform::input::Modifiers{});
    }
    // A skin part is matched to a form part by its name, so the name has to be one of the
    // AboutFormEnum constants to take effect.
    static std::shared_ptr<TextField> textNamed(const std::string& name, const std::string& text) {
        auto field = std::make_shared<TextField>();
        field->setName(name);
        field->setText(text);
        return field;
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<AboutForm> form;
    int closed = 0;
};

} // namespace

// The parameter true selects the shipped art and false the plain box, so each TEST_P below runs
// twice and its name tells which look failed.
INSTANTIATE_TEST_SUITE_P(ArtOrPlain, AboutFormTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "LibraryArt" : "PlainArt"; });

TEST(AboutFormLinkTest, ShowsOnlyAnHttpOrHttpsAddressAsALinkWithoutItsScheme) {
    struct Case {
        const char* link;
        std::optional<std::string> html;
    };
    // The scheme is matched in any letter case and cut from the label, while the href keeps it.
    // The two places are escaped differently: in the href a quote becomes %27, a space %20 and
    // angle brackets %3C and %3E, with & left alone; in the label they become entities such as
    // &apos; and &amp;. The href stands in single quotes, so a raw quote in the address would end
    // the attribute early.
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

TEST_P(AboutFormTest, TheDeveloperLineCarriesTheLinkAndKeepsItsTextForAnotherAddress) {
    auto model = std::make_shared<AboutFormModel>();
    model->setDeveloperValue("Velbrook team");
    model->setLink("https://dev.example/about");
    form->configure(model);
    // text() gives the label without markup, so the address with its scheme has to be looked for
    // in htmlText().
    EXPECT_EQ(form->_developerValue->text(), "dev.example/about");
    EXPECT_NE(form->_developerValue->htmlText().find("https://dev.example/about"), std::string::npos);

    // The same form and model are configured again. The refused link makes the line fall back to
    // the model's developer text, which shows that the earlier link did not overwrite it.
    model->setLink("javascript:alert(1)");
    form->configure(model);
    EXPECT_EQ(form->_developerValue->text(), "Velbrook team");
}

TEST_P(AboutFormTest, AModelWithOnlyATitleLeavesTheOtherFieldsAsDrawn) {
    // A second form that is never configured serves as the reference, so the test need not repeat
    // the fixed texts and holds for both looks.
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

TEST_P(AboutFormTest, ASkinReplacesTheNamedPartsInPlaceAndKeepsTheDrawnButtonWithoutOne) {
    // Taken before configure(), because afterwards _title is the skin's field and the old position
    // could no longer be asked for.
    const int titleIndex = form->getChildIndex(*form->_title);
    auto skin = std::make_shared<platform::display::Sprite>();
    auto title = textNamed(AboutFormEnum::TITLE, "Skinned");
    skin->addChild(title);
    auto model = std::make_shared<AboutFormModel>();
    model->setAboutForm(skin);
    model->setTitle("About");
    // The skin brings no OK button, so this very object must stay in the form and still close it
    // when clicked.
    const auto drawnButton = form->_OKButton;

    form->configure(model);

    EXPECT_EQ(form->_title, title);
    EXPECT_EQ(form->getChildIndex(*title), titleIndex);
    // The model's title is written after the swap: the skin's own "Skinned" gives way to "About".
    EXPECT_EQ(title->text(), "About");
    EXPECT_EQ(form->_OKButton, drawnButton);
    click(drawnButton);
    EXPECT_EQ(closed, 1);
}

TEST_P(AboutFormTest, ASkinnedOkButtonTakesOverTheClick) {
    auto skin = std::make_shared<platform::display::Sprite>();
    auto button = std::make_shared<platform::display::SimpleButton>();
    button->setName(AboutFormEnum::OK_BUTTON);
    skin->addChild(button);
    auto model = std::make_shared<AboutFormModel>();
    model->setAboutForm(skin);
    const auto drawnButton = form->_OKButton;
    const int index = form->getChildIndex(*drawnButton);

    form->configure(model);

    EXPECT_EQ(form->getChildIndex(*button), index);
    EXPECT_EQ(drawnButton->parent(), nullptr);
    // The replaced button is clicked first, while the form is still open. After a close the count
    // could stay the same merely because the form closes once.
    click(drawnButton);
    EXPECT_EQ(closed, 0);
    click(button);
    EXPECT_EQ(closed, 1);
}

TEST_P(AboutFormTest, OkEnterAndEscapeCloseTheFormOnceAndOtherKeysDoNothing) {
    EXPECT_TRUE(form->isActive());
    form->handleKeyboardEvent(key(65));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form->isActive());

    // Each key gets a form of its own, since a closed form no longer reacts. Sending the key twice
    // shows that the second release adds no further CLOSED event.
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

    // The fixture's form is still open, because the earlier key left it active, so the click is
    // what closes it. Closing takes it out of its parent and hides it as well.
    click(form->_OKButton);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(form->isActive());
    EXPECT_EQ(form->parent(), nullptr);
    EXPECT_FALSE(form->visible());
}

TEST_P(AboutFormTest, TheFocusGoesToOkWhileOpenAndBackWhenClosed) {
    auto before = std::make_shared<platform::display::Sprite>();
    stage->addChild(before);
    stage->setFocus(before);

    // Hands over the object that has the focus now; the form moves the focus to its OK button and
    // gives it back to that object on closing.
    form->applyFocus(stage->focus());
    EXPECT_EQ(stage->focus(), form->_OKButton);

    click(form->_OKButton);
    EXPECT_EQ(stage->focus(), before);
}

// A skin replaces the parts by their index among the form's children, so both looks keep them
// in the same order with the same fixed texts.
TEST_P(AboutFormTest, ThePartsAreTheFormsChildrenInTheirOrderWithTheirTexts) {
    EXPECT_EQ(childNames(*form), PART_NAMES);
    // The captions are fixed, while the three value fields start out empty until a model fills
    // them.
    const std::vector<std::pair<std::shared_ptr<TextField>, std::string>> texts = {
        {form->_title, "About"},          {form->_clientText, "Client version"},
        {form->_serverText, "Server version"}, {form->_developerText, "Developer"},
        {form->_clientValue, ""},         {form->_serverValue, ""},
        {form->_developerValue, ""}};
    for (const auto& [field, text] : texts) {
        // Fatal, because the next lines dereference the field.
        ASSERT_TRUE(field);
        EXPECT_EQ(field->parent().get(), form.get()) << text;
        EXPECT_EQ(field->text(), text);
    }
    // The member pointers must be the same objects as the named children, or a change made through
    // a member would not appear in the form.
    EXPECT_EQ(form->getChildByName(AboutFormEnum::BACKGROUND), form->_background);
    EXPECT_EQ(form->getChildByName(AboutFormEnum::OK_BUTTON), form->_OKButton);
}

// The box is shown at scale 0.6, and the OK button must answer a tap anywhere on its face.
TEST(AboutFormArtTest, TheLibraryFormHasReadableTextsAndAnOkButtonThatTakesATap) {
    WinFormLibrary::setFolder(forms::winform::test::SHIPPED_ART);
    const auto form = AboutForm::create();
    // Can be reset at once, since the form has already taken its art and the checks below read
    // just the finished form.
    WinFormLibrary::setFolder(WinFormLibrary::DEFAULT_FOLDER);

    EXPECT_NEAR(form->_background->width(), AboutForm::WIDTH, 1e-9);
    EXPECT_NEAR(form->_background->height(), AboutForm::HEIGHT, 1e-9);
    for (const auto& field : {form->_title, form->_clientText, form->_clientValue, form->_serverText,
                              form->_serverValue, form->_developerText, form->_developerValue}) {
        // At scale 0.6 a size of 22 is shown as 13.2. A format without a size counts as 0 and
        // fails.
        EXPECT_GE(field->defaultTextFormat().size.value_or(0), 22) << field->name();
    }
    const auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(form->_OKButton);
    ASSERT_TRUE(button);
    // Two points on the face must hit, one near its corner and one further in. The third lies at
    // the same height but beyond the right edge, so the hit area must not spread past the button.
    EXPECT_TRUE(button->hitsLocal({5, 5}, true));
    EXPECT_TRUE(button->hitsLocal({70, 22}, true));
    EXPECT_FALSE(button->hitsLocal({150, 22}, true));
    // The button's lower edge has to stay within the box.
    EXPECT_LE(form->_OKButton->y() + form->_OKButton->height(), AboutForm::HEIGHT);
}

// Without its art the player can still read the box and close it; the fault is logged.
TEST(AboutFormArtTest, WithoutItsLibraryClassTheFormLogsAndDrawsAPlainBox) {
    const auto folder = std::filesystem::path(platform::display::testing::scratchPath("about_art"));
    // One folder for each fault: "empty" holds a library with no classes, "broken" a class with
    // _title as its single part, and "absent" is never created.
    std::filesystem::create_directories(folder / "empty");
    std::filesystem::create_directories(folder / "broken");
    std::ofstream(folder / "empty" / "library.json") << R"({ "library": "winform", "classes": {} })";
    std::ofstream(folder / "broken" / "library.json")
        << R"({ "library": "winform", "classes": { "AboutForm": { "size": [375, 240], "layers": [
              { "text": "_title", "box": [0, 0, 375, 30], "caption": "About" } ] } } })";
    struct Case {
        const char* name;
        std::string folder;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"missing folder", (folder / "absent").string(), "SEVERE The message box art cannot be read"},
        {"library without the class", (folder / "empty").string(),
         "SEVERE The message box art has no class AboutForm"},
        {"class without a part", (folder / "broken").string(),
         "SEVERE The About box art has no part _background, a plain box is drawn instead"},
    };
    for (const auto& c : cases) {
        WinFormLibrary::setFolder(c.folder);
        // Both captures start before create(), since the fault is logged while the form is being
        // built. The first two cases are reported by the library, the third by the form.
        client::testing::LogCapture libraryLog("net.Lumora.online.common.components.winForm.WinFormLibrary");
        client::testing::LogCapture formLog("net.Lumora.online.forms.about.AboutForm");
        const auto form = AboutForm::create();

        std::vector<std::string> lines = libraryLog.lines();
        lines.insert(lines.end(), formLog.lines().begin(), formLog.lines().end());
        // Exactly one line from both loggers together: the broken class lacks eight of the nine
        // parts, yet just the first of them, _background, is reported.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        // rfind with position 0 can match at the very start only, so this tests that the line
        // begins with the expected text and lets any detail follow it.
        EXPECT_EQ(lines.front().rfind(c.error, 0), 0u) << c.name << ": " << lines.front();
        // The fallback has to offer the complete set of parts in the usual order, even where the
        // library supplied one of them.
        EXPECT_EQ(childNames(*form), PART_NAMES) << c.name;
        EXPECT_EQ(form->_title->text(), "About") << c.name;
        int closed = 0;
        form->addEventListener(AboutForm::CLOSED, [&](const platform::events::EventPtr&) { ++closed; });
        form->_OKButton->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
        EXPECT_EQ(closed, 1) << c.name;
    }
    // The library is pointed away from the scratch folder before that folder is deleted.
    WinFormLibrary::setFolder(WinFormLibrary::DEFAULT_FOLDER);
    std::filesystem::remove_all(folder);
}
