/*
 * Pins down how TextField measures, wraps, formats and draws its text. The fixture installs a text
 * engine with fixed metrics, so widths and heights can be worked out by hand, and its helper makes
 * fields whose default format has a known size. The picture test stands outside the fixture: it
 * puts several fields on a stage, renders that into a bitmap and compares the result with a stored
 * image.
 */
#include "platform/display/GoldenImage.h"

#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::display::testing::matchesGolden;

namespace {

// Fixed metrics: each character 0.5 × size wide, each line 1.25 × size high.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { TextEngine::setCurrent(std::make_shared<FixedMetricsTextEngine>()); }
    // The current engine is shared state, so it is taken away again; the picture test, which
    // installs none, must not run with the fixed metrics.
    void TearDown() override { TextEngine::setCurrent(nullptr); }

    static TextFieldPtr field(double size = 20) {
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.size = size;
        field->setDefaultTextFormat(format);
        return field;
    }
};

} // namespace

TEST_F(TextFieldTest, AutoSizeKeepsTheAnchoredEdge) {
    struct Case {
        const char* mode;
        // Expected after the text is set. The 56 units that the box loses come off the right for
        // left, off both sides for center (50 + 28 = 78) and off the left for right (50 + 56 =
        // 106).
        double x, width;
    };
    // "abcd" at size 20: text 40 wide, box 44 wide and 29 high; the box starts 100 wide at x 50.
    for (const Case c :
         {Case{"none", 50, 100}, Case{"left", 50, 44}, Case{"center", 78, 44}, Case{"right", 106, 44}}) {
        auto text = field();
        text->setX(50);
        text->setAutoSize(c.mode);
        text->setText("abcd");
        EXPECT_DOUBLE_EQ(text->x(), c.x) << c.mode;
        EXPECT_DOUBLE_EQ(text->width(), c.width) << c.mode;
        EXPECT_DOUBLE_EQ(text->textWidth(), 40) << c.mode;
        // 29 is one line of 1.25 × 20 = 25 plus 4 of margin; with none the box keeps its initial
        // 100.
        EXPECT_DOUBLE_EQ(text->height(), std::string(c.mode) == "none" ? 100 : 29) << c.mode;
    }
}

TEST_F(TextFieldTest, WordWrapBreaksInsideTheBoxAndAutoSizeGrowsOnlyTheHeight) {
    auto text = field(10); // 5 per character
    text->setWidth(54);    // 50 for text
    text->setWordWrap(true);
    text->setAutoSize("left");
    // Nine characters take 45 of the 50 units; the next word would make it 70, so the line breaks
    // there.
    text->setText("aaaa bbbb cccc\ndd");
    EXPECT_EQ(text->numLines(), 3); // "aaaa bbbb", "cccc", "dd"
    EXPECT_DOUBLE_EQ(text->width(), 54);
    EXPECT_DOUBLE_EQ(text->height(), 3 * 12.5 + 4);
    // Now only the newline breaks, and the first line is 14 characters wide: 14 × 5 = 70.
    text->setWordWrap(false);
    EXPECT_EQ(text->numLines(), 2);
    EXPECT_DOUBLE_EQ(text->textWidth(), 70);
}

TEST_F(TextFieldTest, FormatsApplyToRangesAndNewTextTakesTheDefault) {
    auto text = field(10);
    // The é takes two bytes in UTF-8, so a length of 5 means characters are counted, not bytes.
    text->setText("héllo");
    EXPECT_EQ(text->length(), 5);
    TextFormat big;
    big.size = 30;
    // The end index is exclusive: 1 to 3 covers two characters, each 15 wide at size 30.
    text->setTextFormat(big, 1, 3);
    EXPECT_EQ(text->getTextFormat(1, 3).size, 30);
    EXPECT_EQ(text->getTextFormat(0, 5).size, std::nullopt);  // mixed
    EXPECT_EQ(text->getTextFormat(0, 5).font, "DejaVu Sans"); // shared
    EXPECT_EQ(text->getTextFormat(4).size, 10);
    EXPECT_DOUBLE_EQ(text->textWidth(), 3 * 5 + 2 * 15);
    text->setTextFormat(big, 7, 9); // outside: nothing
    text->setText("new");
    EXPECT_EQ(text->getTextFormat().size, 10);
}

TEST_F(TextFieldTest, TextColorRecoloursPresentAndLaterText) {
    auto text = field();
    text->setHtmlText("<font color='#FF0000'>red</font> plain");
    text->setTextColor(0xFFFFFF);
    EXPECT_EQ(text->getTextFormat().color, 0xFFFFFFu);
    text->setText("later");
    EXPECT_EQ(text->getTextFormat().color, 0xFFFFFFu);
}

TEST_F(TextFieldTest, PasswordShowsOneStarPerCharacterAndKeepsTheText) {
    auto text = field(10);
    text->setAutoSize("left");
    text->setDisplayAsPassword(true);
    // The \r\n pair becomes one \n, which is masked like any other character: five stars of 5
    // units, and no second line.
    text->setText("pä\r\nss");
    EXPECT_EQ(text->text(), "pä\nss");
    EXPECT_DOUBLE_EQ(text->textWidth(), 5 * 5);
    EXPECT_EQ(text->numLines(), 1);
}

TEST_F(TextFieldTest, EmptyTextMeasuresNothingAndScaledBoxIsSizedNotScaled) {
    auto text = field();
    text->setAutoSize("left");
    text->setText("");
    EXPECT_DOUBLE_EQ(text->textWidth(), 0);
    // Empty text adds no line height; just the 4 units of margin remain.
    EXPECT_DOUBLE_EQ(text->height(), 4);
    auto box = field();
    box->setScaleX(2);
    box->setWidth(100);
    EXPECT_DOUBLE_EQ(box->scaleX(), 2);
    EXPECT_DOUBLE_EQ(box->width(), 100);
}

TEST(TextFieldPictureTest, AutoSizeModesAndHtmlWithInstalledFonts) {
    auto stage = std::make_shared<Stage>(240, 200);
    stage->setColor(0xFFFFFF);
    const char* modes[] = {"none", "left", "center", "right"};
    for (int i = 0; i < 4; ++i) {
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.font = "DejaVu Sans Condensed";
        format.size = 16;
        format.color = 0x1C1F26;
        format.align = i == 0 ? "center" : "left";
        field->setDefaultTextFormat(format);
        field->setBorder(true);
        field->setX(20);
        field->setY(10 + 32 * i);
        field->setWidth(200);
        field->setHeight(26);
        field->setAutoSize(modes[i]);
        field->setText(std::string("auto-size ") + modes[i]);
        stage->addChild(field);
    }
    auto html = std::make_shared<TextField>();
    html->setX(20);
    html->setY(140);
    html->setWidth(200);
    html->setHeight(56);
    html->setWordWrap(true);
    html->setBackground(true);
    html->setBackgroundColor(0x203040);
    // Comes before the HTML, because setting it later would recolour the words that the font tag
    // colours.
    html->setTextColor(0xE8ECF2);
    html->setHtmlText(
        "<font size='14'>Win <b>1,000.00 €</b><br><font color='#FFCC00' size='20'>FREISPIELE</font> "
        "<i>Otáčky</i></font>");
    stage->addChild(html);

    auto target = std::make_shared<BitmapData>(240, 200, false, 0);
    Renderer renderer;
    renderer.renderStage(*stage, *target);
    EXPECT_TRUE(matchesGolden(*target, "text_fields", 24));
}
