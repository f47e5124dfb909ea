/*
 * Checks how an info text is fitted beside its icon: the font shrinks until the text takes one
 * line, and icon and text are then centred together. The fixture builds an element with both parts
 * under the names the lookup expects. It also installs a text engine with fixed metrics, so that
 * the expected sizes and positions can be worked out by hand.
 */
#include "games/dravosklib/view/InfoTextTool.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace dravosklib::view {
namespace {

using platform::display::TextField;

// Fixed metrics: each character is 0.5 × size wide and each line 1.25 × size high.
class InfoTextToolTest : public ::testing::Test {
protected:
    InfoTextToolTest() {
        // The engine is global, so the destructor takes it out again for later tests.
        platform::display::TextEngine::setCurrent(
            std::make_shared<platform::display::FixedMetricsTextEngine>());
        auto icon = std::make_shared<platform::display::Bitmap>(
            std::make_shared<platform::display::BitmapData>(40, 40));
        icon->setName(symbol::InfoText::SYMBOL);
        // The icon spans 10 to 50 and the field starts at 60, which makes the gap of 10.
        icon->setX(10);
        field->setName(symbol::InfoText::TEXT);
        platform::display::TextFormat format;
        format.size = 20;
        field->setDefaultTextFormat(format);
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setX(60);
        field->setWidth(400);
        field->setHeight(40);
        element->addChild(icon);
        element->addChild(field);
    }
    ~InfoTextToolTest() override { platform::display::TextEngine::setCurrent(nullptr); }

    // A format without a size gives -1, which matches no expected size.
    double size() const { return field->getTextFormat().size.value_or(-1); }
    const platform::display::DisplayObject& icon() const {
        return *element->getChildByName(symbol::InfoText::SYMBOL);
    }

    std::shared_ptr<platform::display::Sprite> element = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
};

TEST_F(InfoTextToolTest, ATextThatFitsOneLineKeepsItsSizeAndStandsCentredWithTheIcon) {
    // Four characters at size 20 are 40 wide. The group of 90 leaves 360 of the 450 free, so it
    // starts 180 after the icon's old place at 10.
    InfoTextTool::centerInfoText(symbol::InfoText::of(element), "abcd");
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(size(), 20);
    // Gap 10 between icon and field; the group of 40 + 10 + 40 is centred in 40 + 10 + 400.
    EXPECT_EQ(icon().x(), 190);
    EXPECT_EQ(field->x(), 240);
}

TEST_F(InfoTextToolTest, AWrappingTextShrinksUntilItTakesOneLineAndNeverBelowTen) {
    struct Case {
        const char* name;
        std::string text;
        double size;
        int lines;
    };
    std::string words;
    for (int k = 0; k < 200; ++k) {
        words += "w ";
    }
    // 45 characters take 22.5 × size of the 396 units inside the field's gutters.
    for (const Case& c : {Case{"fits at 17", std::string(22, 'a') + " " + std::string(22, 'b'), 17, 1},
                          // Without a lower bound this text would shrink the font for ever.
                          Case{"fits at no size", words, 10, 2}}) {
        InfoTextTool::centerInfoText(symbol::InfoText::of(element), c.text);
        EXPECT_EQ(size(), c.size) << c.name;
        // For the text that fits at no size, the line count is only a lower bound.
        EXPECT_GE(field->numLines(), c.lines) << c.name;
        if (c.lines == 1) {
            EXPECT_EQ(field->numLines(), 1) << c.name;
        }
    }
}

TEST_F(InfoTextToolTest, AnAbsentElementOrOneWithoutItsTwoPartsIsLeftAlone) {
    InfoTextTool::centerInfoText(std::nullopt, "abcd");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(symbol::InfoText::of(nullptr));
    // Losing one of the two parts is enough for the lookup to give nothing.
    element->removeChild(element->getChildByName(symbol::InfoText::SYMBOL));
    EXPECT_FALSE(symbol::InfoText::of(element));
}

} // namespace
} // namespace dravosklib::view
