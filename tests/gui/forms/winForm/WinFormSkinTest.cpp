/*
 * Installs a test skin in the static WinForm::SKIN and checks which graphics the banners, frames,
 * buttons, progress bar and whole forms take from it. Parts ask the skin for graphics by key while
 * they are created or configured, so each test gives its graphics first and builds the part
 * afterwards. Where a built-in part is needed for comparison, the skin is reset, the plain part is
 * built and the skin is put back. Identity checks on shared graphics show that the skin's own
 * object ended up in the part, at the index of the child it replaced.
 */
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "gui/forms/winForm/Banner.h"
#include "gui/forms/winForm/Frame.h"
#include "gui/forms/winForm/MenuButton.h"
#include "gui/forms/winForm/ProgressBar.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormButton.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <set>

using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::ConfigFormModel;
using forms::winform::WinForm;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::Shape;
using platform::display::Sprite;
using platform::display::TextField;

namespace {

// A skin that makes a fresh graphic for each key it was given and answers null for the rest.
class TestSkin : public client::interfaces::skin::IFrameworkSkin {
public:
    // Notes the key before looking it up, so keys the skin has no graphic for are recorded too.
    DisplayObjectPtr getGraphics(const std::string& key) override {
        asked.insert(key);
        const auto maker = makers.find(key);
        return maker == makers.end() ? nullptr : maker->second();
    }
    // A second maker for the same key replaces the first. The maker runs anew for every ask, so a
    // maker that captures a graphic by reference hands out that same graphic each time.
    void give(const std::string& key, std::function<DisplayObjectPtr()> maker) {
        makers[key] = std::move(maker);
    }
    // The same object for every ask, so a test can find it in the part afterwards.
    void giveOnce(const std::string& key, const DisplayObjectPtr& graphic) {
        makers[key] = [graphic] { return graphic; };
    }

    // Grows over the whole life of the skin and is not cleared between forms.
    std::set<std::string> asked;

private:
    std::map<std::string, std::function<DisplayObjectPtr()>> makers;
};

// Draws from the shape's own origin and moves the shape afterwards, so x and y read back exactly
// as given and the size does not include the offset.
std::shared_ptr<Shape> rect(const std::string& name, double x, double y, double width, double height) {
    auto shape = std::make_shared<Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, width, height);
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// The offset belongs to the clip and not to its children; the button and progress bar tests use it
// to show that a part takes its own position from the skin's clip.
std::shared_ptr<Sprite> clipOf(std::vector<DisplayObjectPtr> children, double x = 0, double y = 0) {
    auto clip = std::make_shared<Sprite>();
    for (const auto& child : children) {
        clip->addChild(child);
    }
    clip->setX(x);
    clip->setY(y);
    return clip;
}

// A field without text, so only its position and its default format can pass from the skin to the
// form.
std::shared_ptr<TextField> templateField(double x, double y, double size) {
    auto field = std::make_shared<TextField>();
    platform::display::TextFormat format;
    format.size = size;
    format.color = 0x00FF00;
    field->setDefaultTextFormat(format);
    field->setX(x);
    field->setY(y);
    return field;
}

// The null argument leaves the request without a title format of its own, so a format found there
// after configure has come from the skin.
std::shared_ptr<ConfigFormModel> request(int optionType, int messageType = MessageTypes::PLAIN_MESSAGE) {
    return std::make_shared<ConfigFormModel>("Title", "Message", nullptr, messageType, optionType);
}

// The base fixture is set up first and torn down last, so the skin is in place only while the base
// set-up holds. Resetting the static pointer keeps this skin from reaching tests that run later in
// the same process.
class WinFormSkinFixture : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override {
        WinFormFixture::SetUp();
        WinForm::SKIN = skin;
    }
    void TearDown() override {
        WinForm::SKIN.reset();
        WinFormFixture::TearDown();
    }

    std::shared_ptr<WinForm> configured(const std::shared_ptr<ConfigFormModel>& model) {
        auto form = std::make_shared<WinForm>();
        form->configure(model);
        return form;
    }

    // Built anew with the fixture for each test, so it starts with no graphics and no recorded
    // keys.
    std::shared_ptr<TestSkin> skin = std::make_shared<TestSkin>();
};

// Compared as a whole with exact equality, so two layouts match only if their children have the
// same classes in the same order at the same positions and the form's edges and height agree.
struct Layout {
    std::vector<std::string> classes;
    std::vector<std::pair<double, double>> positions;
    double right;
    double bottom;
    int height;
    bool operator==(const Layout&) const = default;
};

// Looks at direct children only; a change inside a banner or a button shows up here only if it
// moves a part or an edge of the form.
Layout layoutOf(const WinForm& form) {
    Layout layout{{}, {}, form.visibleFormRight(), form.visibleFormBottom(), form.Height()};
    for (const auto& child : form.children()) {
        layout.classes.push_back(child->className());
        layout.positions.emplace_back(child->x(), child->y());
    }
    return layout;
}

} // namespace

TEST_F(WinFormSkinFixture, ASkinWithoutTheAskedKeysChangesNothing) {
    struct Case {
        const char* name;
        int optionType;
        int messageType;
    };
    const std::vector<Case> cases = {
        {"ok", OptionTypes::DEFAULT_OPTION, MessageTypes::PLAIN_MESSAGE},
        {"error yes/no", OptionTypes::YES_NO_OPTION, MessageTypes::ERROR_MESSAGE},
        {"progress", OptionTypes::LOADER_OPTION, MessageTypes::PROGRESS_MESSAGE}};
    for (const auto& c : cases) {
        // The plain layout has to be taken with no skin at all, as the one it is compared with
        // comes from a skin that answers null to every key.
        WinForm::SKIN.reset();
        const auto plain = layoutOf(*configured(request(c.optionType, c.messageType)));
        WinForm::SKIN = skin;
        const auto skinned = layoutOf(*configured(request(c.optionType, c.messageType)));
        EXPECT_EQ(skinned, plain) << c.name;
    }
    // The recorded keys add up over the three cases, so each key needs to be asked for in just one
    // of them. This guards against the layouts matching merely because the skin was never
    // consulted.
    for (const char* key :
         {"NormalBanner", "NormalFrame", "NormalButton", "ErrorBanner", "ErrorFrame", "ErrorButton",
          "ProgressBar", "BannerTextfield", "FrameTextfield", "Loader.TitleTextField",
          "Loader.MessageTextField", "Loader.NormalFrame", "Brand.Foreground", "LoaderBrand.Background"}) {
        EXPECT_TRUE(skin->asked.count(key)) << key;
    }
}

TEST_F(WinFormSkinFixture, BannerPartsAreReplacedAtTheirIndexAndAMissingStrokeStaysBuiltIn) {
    WinForm::SKIN.reset();
    // Built without the skin, as the measure for both the child count and the stroke that has to
    // stay.
    const auto plain = forms::winform::ErrorBanner::create();
    WinForm::SKIN = skin;
    const auto stroke = rect("stroke", 3, 4, 50, 2);
    const auto fill = rect("banner", 0, 0, 50, 40);
    skin->give("NormalBanner", [&] { return clipOf({stroke, fill}); });
    // Offers no stroke, so index 0 must keep the built-in one while index 1 takes the new fill
    // with its own x of 1.
    skin->give("ErrorBanner", [&] { return clipOf({rect("banner", 1, 2, 50, 40)}); });

    const auto normal = forms::winform::NormalBanner::create();
    ASSERT_EQ(normal->numChildren(), plain->numChildren());
    EXPECT_EQ(normal->getChildAt(0), stroke);
    EXPECT_EQ(normal->getChildAt(1), fill);
    EXPECT_EQ(stroke->name(), "stroke");
    // A banner graphic keeps the placement the skin gave it and is not moved to where the built-in
    // stroke was.
    EXPECT_EQ(stroke->x(), 3);
    EXPECT_EQ(stroke->y(), 4);

    const auto error = forms::winform::ErrorBanner::create();
    ASSERT_EQ(error->numChildren(), plain->numChildren());
    EXPECT_EQ(error->getChildAt(0)->name(), plain->getChildAt(0)->name());
    EXPECT_EQ(error->getChildAt(0)->width(), plain->getChildAt(0)->width());
    EXPECT_EQ(error->getChildAt(1)->name(), "banner");
    EXPECT_EQ(error->getChildAt(1)->x(), 1);
}

TEST_F(WinFormSkinFixture, FrameGraphicsAreReplacedAtIndexZeroTakingTheOldName) {
    WinForm::SKIN.reset();
    const auto plainNormal = forms::winform::NormalFrame::create();
    const auto plainError = forms::winform::ErrorFrame::create();
    WinForm::SKIN = skin;
    const auto normalGraphic = rect("skinFrame", 5, 6, 100, 100);
    const auto errorGraphic = rect("skinError", 0, 0, 100, 100);
    // Hidden on purpose: the check for visibility at the end can only hold if the frame copies
    // that state from the child it replaces.
    errorGraphic->setVisible(false);
    skin->giveOnce("NormalFrame", normalGraphic);
    skin->giveOnce("ErrorFrame", errorGraphic);

    const auto normal = forms::winform::NormalFrame::create();
    EXPECT_EQ(normal->getChildAt(0), normalGraphic);
    EXPECT_EQ(normal->numChildren(), plainNormal->numChildren());
    // The graphic was called "skinFrame" and is renamed, so lookups by the built-in name still
    // find it. Its position of 5, 6 stays, unlike that of the error frame below.
    EXPECT_EQ(normalGraphic->name(), plainNormal->getChildAt(0)->name());
    EXPECT_EQ(normalGraphic->x(), 5);
    EXPECT_EQ(normalGraphic->y(), 6);

    // The error frame's graphic takes the old child's placement and visibility.
    const auto error = forms::winform::ErrorFrame::create();
    EXPECT_EQ(error->getChildAt(0), errorGraphic);
    EXPECT_EQ(errorGraphic->name(), plainError->getChildAt(0)->name());
    EXPECT_EQ(errorGraphic->x(), plainError->getChildAt(0)->x());
    EXPECT_EQ(errorGraphic->y(), plainError->getChildAt(0)->y());
    EXPECT_TRUE(errorGraphic->visible());
}

TEST_F(WinFormSkinFixture, AButtonSkinWithOnlyAnEnabledStateReplacesOnlyThatState) {
    const auto enabled = rect("buttonEnabled", 0, 0, 80, 30);
    skin->give("NormalButton", [&] { return clipOf({enabled}); });
    const auto button = forms::winform::NormalButton::create();
    EXPECT_TRUE(button->contains(*enabled));
    // The label has to remain the last child, because later children are drawn on top and a state
    // placed after it would cover the text.
    EXPECT_EQ(button->getChildAt(button->numChildren() - 1)->name(), "text_txt");

    // Pressing swaps the state graphics: the enabled one leaves the button altogether, and the
    // selected one comes from the built-in art because the skin has none. Leaving with the mouse
    // puts the skin's enabled graphic back.
    button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::MOUSE_DOWN, true, 0, 0, true, platform::input::Modifiers{}));
    const auto pressed = button->getChildByName("buttonSelected");
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(button->contains(*enabled));

    button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::MOUSE_OUT, true, 0, 0, false, platform::input::Modifiers{}));
    EXPECT_TRUE(button->contains(*enabled));
}

TEST_F(WinFormSkinFixture, AButtonSkinTextFieldTakesTheLabelAndTheSkinClipPlacesTheButton) {
    const auto label = templateField(0, 0, 30);
    label->setName("text_txt");
    // The clip holds nothing but the label, so the offset of 12 can only reach the button from the
    // clip itself.
    skin->give("ErrorButton", [&] { return clipOf({label}, 0, 12); });
    const auto button = forms::winform::ErrorButton::create();
    button->setText("RETRY");
    EXPECT_EQ(label->text(), "RETRY");
    // The field has been moved out of the skin's clip and into the button, so setText writes to
    // the very object the skin supplied.
    EXPECT_EQ(label->parent().get(), button.get());
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(button->y(), 12);
}

TEST_F(WinFormSkinFixture, AProgressBarSkinReplacesItsChildrenAndTheMembersFollow) {
    WinForm::SKIN.reset();
    const auto plain = forms::winform::ProgressBar::create();
    // Index and width are taken from a bar without a skin, to compare the replaced fill against.
    const int fillIndex = plain->getChildIndex(*plain->m_progress_mc);
    const double fullWidth = plain->m_progress_mc->width();
    WinForm::SKIN = skin;
    auto running = std::make_shared<platform::display::MovieClip>();
    running->setName("move_mc");
    const auto fill = rect("m_progress_mc", 2, 3, 40, 8);
    // The clip has no foreground, so the built-in one is expected to stay. The order of the
    // children in the clip does not decide where they land, as the fill must take the built-in
    // fill's index.
    skin->give("ProgressBar", [&] { return clipOf({running, fill}, 33, 44); });

    const auto bar = forms::winform::ProgressBar::create();
    // The bar's members have to point at the new children; if they still held the old ones, init
    // would resize a fill that is no longer shown.
    EXPECT_EQ(bar->move_mc, running);
    EXPECT_EQ(bar->m_progress_mc, fill);
    EXPECT_EQ(bar->getChildIndex(*fill), fillIndex);
    EXPECT_EQ(fill->x(), 2);
    EXPECT_TRUE(bar->getChildByName("foreground_mc"));
    EXPECT_EQ(bar->x(), 33);
    EXPECT_EQ(bar->y(), 44);
    // The share is still taken of the built-in fill's width.
    bar->init(200, 50);
    // The skin's fill is 40 wide, so a quarter of its own width would be 10; the expected value is
    // a quarter of the built-in width instead.
    EXPECT_NEAR(fill->width(), fullWidth / 4, 1e-9);
}

TEST_F(WinFormSkinFixture, TheLoaderFrameAndBannerReplacementCountsAsTheFrame) {
    const auto loaderBanner = rect("loaderBanner", 0, 0, 300, 40);
    const auto loaderFrame = rect("loaderFrame", 10, 40, 300, 100);
    skin->giveOnce("Loader.NormalBanner", loaderBanner);
    skin->giveOnce("Loader.NormalFrame", loaderFrame);
    // An empty clip replaces no child of the bar and only gives it the position 20, 90.
    skin->give("ProgressBar", [] { return clipOf({}, 20, 90); });

    const auto form = configured(request(OptionTypes::LOADER_OPTION, MessageTypes::PROGRESS_MESSAGE));
    EXPECT_EQ(form->getChildAt(0), loaderBanner);
    EXPECT_EQ(form->getChildAt(1), loaderFrame);
    EXPECT_EQ(loaderFrame->x(), 10);
    // The edges come from the replacement frame: 10 + 300 gives 310 on the right and 40 + 100
    // gives 140 at the bottom.
    EXPECT_NEAR(form->visibleFormRight(), 310, 1e-9);
    EXPECT_NEAR(form->visibleFormBottom(), 140, 1e-9);
    EXPECT_EQ(form->m_progress->x(), 20);
    EXPECT_EQ(form->m_progress->y(), 90);

    // showText reaches the replacements, not the built-in parts they stand for.
    loaderFrame->setVisible(false);
    form->showText();
    EXPECT_TRUE(loaderFrame->visible());
}

TEST_F(WinFormSkinFixture, TheLoaderReplacementNeedsBothKeysAndOnlyTheProgressForm) {
    WinForm::SKIN.reset();
    const auto plain =
        layoutOf(*configured(request(OptionTypes::LOADER_OPTION, MessageTypes::PROGRESS_MESSAGE)));
    WinForm::SKIN = skin;
    // With only the frame on offer the form must look as it does without a skin, so a lone key
    // never leads to a half replaced pair.
    skin->give("Loader.NormalFrame", [] { return rect("loaderFrame", 0, 40, 300, 100); });
    EXPECT_EQ(layoutOf(*configured(request(OptionTypes::LOADER_OPTION, MessageTypes::PROGRESS_MESSAGE))),
              plain);

    skin->give("Loader.NormalBanner", [] { return rect("loaderBanner", 0, 0, 300, 40); });
    // Both keys are now given, but this request has the loader option with a plain message, so it
    // gets the spinner and keeps the built-in banner and the width of 270.
    const auto spinnerForm = configured(request(OptionTypes::LOADER_OPTION, MessageTypes::PLAIN_MESSAGE));
    EXPECT_EQ(spinnerForm->getChildAt(0)->className(), "NormalBanner");
    EXPECT_EQ(spinnerForm->visibleFormRight(), 270);
}

TEST_F(WinFormSkinFixture, TextFieldTemplatesPlaceTheFieldsAndGiveTheirFormats) {
    // The two templates differ in every value that is checked, so a mix-up between title and
    // message would show.
    skin->give("BannerTextfield", [] { return templateField(7, 3, 30); });
    skin->give("FrameTextfield", [] { return templateField(9, 70, 14); });
    auto model = request(OptionTypes::DEFAULT_OPTION);
    const auto form = configured(model);

    const auto title = fieldHolding(*form, "Title");
    const auto message = fieldHolding(*form, "Message");
    ASSERT_TRUE(title && message);
    EXPECT_EQ(title->x(), 7);
    EXPECT_EQ(title->y(), 3);
    EXPECT_EQ(message->x(), 9);
    EXPECT_EQ(message->y(), 70);
    // Both formats are written into the request during configure, which makes them part of the
    // model and not just of the fields.
    ASSERT_TRUE(model->TitleFormatting() && model->MessageFormatting());
    EXPECT_EQ(model->TitleFormatting()->size, 30);
    EXPECT_EQ(model->MessageFormatting()->size, 14);
    EXPECT_EQ(model->MessageFormatting()->color, 0x00FF00u);
}

TEST_F(WinFormSkinFixture, TextFieldTemplatesAreChosenByWhetherTheMessageShowsProgress) {
    // Given for ordinary messages only. The progress form must ignore it, so its title stays at
    // the built-in y of 8.3 and not at 3.
    skin->give("BannerTextfield", [] { return templateField(7, 3, 30); });
    skin->give("Loader.MessageTextField", [] { return templateField(4, 60, 12); });

    auto progress = request(OptionTypes::LOADER_OPTION, MessageTypes::PROGRESS_MESSAGE);
    const auto loading = configured(progress);
    EXPECT_EQ(fieldHolding(*loading, "Title")->y(), 8.3);
    EXPECT_EQ(fieldHolding(*loading, "Message")->y(), 60);
    // Without a title template the request's own title format stays.
    EXPECT_FALSE(progress->TitleFormatting());
    // The message template does pass its format on by itself, whereas the title template alone, as
    // tested next, does not.
    EXPECT_EQ(progress->MessageFormatting()->size, 12);

    // The title template alone places the title but leaves the formats to the request.
    auto info = request(OptionTypes::DEFAULT_OPTION);
    const auto form = configured(info);
    EXPECT_EQ(fieldHolding(*form, "Title")->x(), 7);
    // There is no template for an ordinary message here, so the message keeps its built-in y of
    // 56.
    EXPECT_EQ(fieldHolding(*form, "Message")->y(), 56);
    EXPECT_FALSE(info->TitleFormatting());
}

TEST_F(WinFormSkinFixture, BrandGraphicsGoAboveAndBeneathTheFormByOptionType) {
    const auto foreground = rect("brandTop", 0, 0, 10, 10);
    const auto background = rect("brandBottom", 0, 0, 10, 10);
    const auto loaderForeground = rect("loaderTop", 0, 0, 10, 10);
    skin->giveOnce("Brand.Foreground", foreground);
    skin->giveOnce("Brand.Background", background);
    skin->giveOnce("LoaderBrand.Foreground", loaderForeground);

    // The background becomes the first child and the foreground the last, so one is drawn beneath
    // every part of the form and the other above them.
    const auto form = configured(request(OptionTypes::YES_NO_OPTION));
    EXPECT_EQ(form->getChildAt(0), background);
    EXPECT_EQ(form->getChildAt(form->numChildren() - 1), foreground);

    // The same form is configured again, now with the loader option, which asks for the loader's
    // own brand keys. No loader background was given, so the earlier one has to be gone and the
    // banner is first again. The message type is plain both times, so the option type alone makes
    // the difference.
    form->configure(request(OptionTypes::LOADER_OPTION));
    EXPECT_EQ(form->getChildAt(form->numChildren() - 1), loaderForeground);
    EXPECT_FALSE(form->contains(*background));
    EXPECT_EQ(form->getChildAt(0)->className(), "NormalBanner");
}

TEST_F(WinFormSkinFixture, AMenuButtonSkinSuppliesItsStatesAndTheDisabledLookStaysHidden) {
    const auto enabled = rect("buttonEnabled", 0, 0, 90, 20);
    // Only the enabled state is supplied, and the clip's x of 15 becomes the button's.
    skin->giveOnce("MenuButton", clipOf({enabled}, 15, 0));
    const auto button = forms::winform::MenuButton::create();
    EXPECT_TRUE(button->contains(*enabled));
    EXPECT_EQ(button->x(), 15);
    // The skin has no child of this name, so this is the built-in look, which has to stay hidden
    // on a new button.
    const auto disabled = button->getChildByName("disable");
    ASSERT_TRUE(disabled);
    EXPECT_FALSE(disabled->visible());
}
