/*
 * Creates the message box parts from the art library by class name and checks their sizes, child
 * order, text formats and frame counts, then runs whole forms on that art and on none. The forms
 * are driven through configure with a request, and the request's height is read back afterwards
 * because the layout places the bar and the spinner by it. The last test points the library at
 * folders without usable art, so it starts its log capture after setting the folder and before the
 * first form is made.
 */
#include "gui/forms/winForm/WinFormLibrary.h"

#include "foundation/client/LogCapture.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/forms/winForm/ProgressBar.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/ScratchPath.h"

#include <filesystem>
#include <fstream>

using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;
using forms::winform::WinForm;
using forms::winform::WinFormLibrary;
using forms::winform::test::WinFormFixture;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

namespace {

// Both log captures listen under this name, so it has to match the name the library logs under;
// otherwise the counts of lines below would say nothing about the art.
const std::string LOGGER = "net.Lumora.online.common.components.winForm.WinFormLibrary";

// Gives null when the created part is no container as well as when there is no part, since the
// cast yields null for both. Callers that go on to use the children directly need a class that is
// known to exist.
std::shared_ptr<DisplayObjectContainer> created(const std::string& className) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(WinFormLibrary::create(className));
}

// Keeps the order of the children, so comparing the result checks their indexes as well as their
// names. A child without a name gives an empty string and still takes its place.
std::vector<std::string> childNames(const DisplayObjectContainer& clip) {
    std::vector<std::string> names;
    for (const auto& child : clip.children()) {
        names.push_back(child->name());
    }
    return names;
}

} // namespace

// Reskinning replaces children by index and the layout scales parts from their drawn size, so
// the shipped art must keep the sizes and the child order of the art guide.
TEST_F(WinFormFixture, EveryPartOfTheShippedArtHasItsSizeAndItsChildrenInOrder) {
    struct PartCase {
        const char* className;
        double width;
        double height;
        std::vector<std::string> children;
    };
    const std::vector<std::string> buttonLooks = {"buttonEnabled", "buttonSelected", "buttonDisabled",
                                                  "buttonMouseOver"};
    // Takes the list by value, so the four shared looks stay unchanged for the next row. For
    // MenuButton the four looks and four more names make a list of eight.
    auto with = [](std::vector<std::string> names, std::initializer_list<std::string> more) {
        names.insert(names.end(), more);
        return names;
    };
    const std::vector<PartCase> cases = {
        {"NormalBanner", 310, 40, {"stroke", "banner"}},
        {"ErrorBanner", 310, 40, {"stroke", "banner"}},
        {"NormalFrame", 310, 130, {"frame", "message_txt"}},
        {"ErrorFrame", 310, 130, {"frame"}},
        {"NormalButton", 140, 44, with(buttonLooks, {"text_txt", "hitarea"})},
        {"ErrorButton", 140, 44, with(buttonLooks, {"text_txt", "hitarea"})},
        {"MenuButton", 100, 44, with(buttonLooks, {"normalUp", "disable", "text_txt", "hitarea"})},
        {"ProgressBar", 175, 12, {"background", "m_progress_mc", "move_mc", "foreground_mc"}},
        {"GlowMovie", 1, 1, {"textMovie"}},
        {"TextFieldBannerMovie", 310, 28, {"text_txt"}},
        {"TextFieldMovie", 298, 60, {"text_txt"}},
        {"LoaderMC", 40, 40, {""}},
    };
    // Opened before the first part is created, so the check for no lines after the loop covers the
    // creation of every class in the table.
    client::testing::LogCapture log(LOGGER);
    for (const auto& c : cases) {
        const auto part = created(c.className);
        ASSERT_TRUE(part) << c.className;
        EXPECT_EQ(childNames(*part), c.children) << c.className;
        EXPECT_NEAR(part->width(), c.width, 0.5) << c.className;
        EXPECT_NEAR(part->height(), c.height, 0.5) << c.className;
    }
    EXPECT_TRUE(log.lines().empty());

    // The frame counts matter because these two clips are animations; the cast also fails the test
    // if the art gives a still container instead of a movie clip.
    const auto stripes =
        std::dynamic_pointer_cast<MovieClip>(created("ProgressBar")->getChildByName("move_mc"));
    ASSERT_TRUE(stripes);
    EXPECT_EQ(stripes->totalFrames(), 30);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(created("LoaderMC"))->totalFrames(), 24);
    const auto placeholder =
        std::dynamic_pointer_cast<DisplayObjectContainer>(created("GlowMovie")->getChildAt(0));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->numChildren(), 1);
}

TEST_F(WinFormFixture, TheTitleAndMessageLooksComeFromTheirTextClips) {
    struct LookCase {
        const char* className;
        double size;
        bool bold;
        std::uint32_t color;
    };
    for (const auto& c : {LookCase{"TextFieldBannerMovie", 20, true, 0xFFFFFF},
                          LookCase{"TextFieldMovie", 18, false, 0x1C1F26}}) {
        const auto field =
            std::dynamic_pointer_cast<TextField>(created(c.className)->getChildByName("text_txt"));
        ASSERT_TRUE(field) << c.className;
        const auto& format = field->defaultTextFormat();
        EXPECT_EQ(format.font, "DejaVu Sans Condensed") << c.className;
        EXPECT_EQ(format.size, c.size) << c.className;
        // The bold flag is optional in a text format, and an unset flag counts here as not bold.
        EXPECT_EQ(format.bold.value_or(false), c.bold) << c.className;
        EXPECT_EQ(format.color, c.color) << c.className;
        EXPECT_EQ(format.align, "center") << c.className;
    }
}

TEST_F(WinFormFixture, ALoaderFormShowsTheRunningBarForProgressElseTheSpinner) {
    auto form = std::make_shared<WinForm>();
    // Both requests use option type 5 and differ in the message type: 8 brings the progress bar, 1
    // the spinner.
    auto progress = std::make_shared<ConfigFormModel>("LOADING", "Loading properties...", nullptr, 8, 5);
    form->configure(progress);
    // Read after configure, and kept because the second request below has a height of its own.
    const int frameHeight = progress->Height();
    EXPECT_TRUE(form->contains(*form->m_progress));
    EXPECT_TRUE(form->m_progress->visible());
    EXPECT_TRUE(form->m_progress->move_mc->isPlaying());
    // The bar is centred by its drawn width of 175 in a form 270 wide, so x is 47.5.
    EXPECT_DOUBLE_EQ(form->m_progress->x(), (270 - 175) / 2.0);
    EXPECT_DOUBLE_EQ(form->m_progress->y(), frameHeight - 10);

    auto waiting = std::make_shared<ConfigFormModel>("Please wait", "Connecting", nullptr, 1, 5);
    // The same form is configured again, so the bar of the first request has to be hidden and not
    // just left out of a new form.
    form->configure(waiting);
    EXPECT_FALSE(form->m_progress->visible());
    // The spinner has no member to reach it by, so it is found as the last child, which also pins
    // that it is added on top of the other parts.
    const auto spinner = std::dynamic_pointer_cast<MovieClip>(form->getChildAt(form->numChildren() - 1));
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->totalFrames(), 24);
    EXPECT_DOUBLE_EQ(spinner->x(), 130);
    EXPECT_DOUBLE_EQ(spinner->y(), waiting->Height());
    EXPECT_NEAR(spinner->width(), 40, 1e-9);
    EXPECT_NEAR(spinner->height(), 40, 1e-9);
}

// Without its art the message box must still let the player read and answer a dialog.
TEST_F(WinFormFixture, WithoutItsArtTheBoxLogsOnceAndStillWorksWithPlainParts) {
    const auto emptyLibrary = std::filesystem::path(platform::display::testing::scratchPath("winform_empty"));
    std::filesystem::create_directories(emptyLibrary);
    // The temporary stream is closed at the end of this statement, so the description is fully
    // written before the library reads it. It is a readable library with an empty class list,
    // unlike the folder "absent", which is never created.
    std::ofstream(emptyLibrary / "library.json") << R"({ "library": "winform", "classes": {} })";
    struct SourceCase {
        const char* name;
        std::string folder;
        std::string firstError;
    };
    const std::vector<SourceCase> cases = {
        {"missing folder", (emptyLibrary / "absent").string(), "SEVERE The message box art cannot be read"},
        {"library without the classes", emptyLibrary.string(), "SEVERE The message box art has no class"},
    };
    for (const auto& c : cases) {
        WinFormLibrary::setFolder(c.folder);
        client::testing::LogCapture log(LOGGER);
        auto form = std::make_shared<WinForm>();
        form->configure(std::make_shared<ConfigFormModel>("Title", "Hello", nullptr, 1, 1));
        const auto model = std::make_shared<ConfigFormModel>("Title", "Hello", nullptr, 1, 1);
        form->configure(model);

        ASSERT_FALSE(log.lines().empty()) << c.name;
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the line begins with the expected text.
        EXPECT_EQ(log.lines().front().rfind(c.firstError, 0), 0u) << c.name << ": " << log.lines().front();
        // Two configure calls have run by now; a third with the same model must leave this count
        // as it is.
        const auto errors = log.lines().size();
        form->configure(model);
        EXPECT_EQ(log.lines().size(), errors) << c.name << ": each fault is logged once";

        EXPECT_EQ(form->Width(), 420) << c.name;
        // Works out to 112.5, and the tolerance of 2 accepts heights from 110.5 to 114.5, as the
        // text height depends on the measured line.
        EXPECT_NEAR(model->Height(), 90 + 18 * 1.25, 2) << c.name;
        const auto buttons = buttonsOf(*form);
        ASSERT_EQ(buttons.size(), 2u) << c.name;
        const auto label = std::dynamic_pointer_cast<TextField>(buttons[1]->getChildByName("text_txt"));
        ASSERT_TRUE(label) << c.name;
        EXPECT_EQ(label->text(), "NO") << c.name;
        EXPECT_LE(buttons[1]->x() + buttons[1]->width(), 410) << c.name;
        // Stays empty if the form never reports that it closed, so the comparison with "no" then
        // fails cleanly instead of reading a stale value.
        std::optional<std::string> pressed;
        form->addEventListener(WinFormEvent::FORM_CLOSED, [&](const auto& event) {
            pressed = std::dynamic_pointer_cast<WinFormEvent>(event)->PressedButtonName();
        });
        click(buttons[1]);
        EXPECT_EQ(pressed, "no") << c.name;

        auto bar = forms::winform::ProgressBar::create();
        const double full = bar->m_progress_mc->width();
        EXPECT_GT(full, 170) << c.name;
        // One of four gives a quarter, so the plain fill follows the same rule as the drawn one.
        bar->init(4, 1);
        EXPECT_NEAR(bar->m_progress_mc->width(), full / 4, 1e-9) << c.name;
    }
    std::filesystem::remove_all(emptyLibrary);
}
