/*
 * Checks how a text field is shrunk and placed inside the box it was designed with. Each test
 * builds a field, hands it to a controller, changes the text and then reads the size and position
 * back from the field. The box is the field's geometry when the controller is made, so the field
 * must be fully set up before that. Fixed text metrics make the expected numbers computable by
 * hand.
 */
#include "reels/ui/AutoSizeTextFieldController.h"

#include <gtest/gtest.h>

#include "platform/display/FixedMetricsTextEngine.h"
#include "reels/ui/VerticalAlignTextField.h"

namespace ui {
namespace {

using platform::display::TextField;
using platform::display::TextFormat;

// Fixed metrics: each character is 0.5 × size wide and each line 1.25 × size high.
struct TextFitting : ::testing::Test {
    // The current text engine is shared state outside the fixture, so it is installed before each
    // test and cleared afterwards to keep these metrics from reaching other tests.
    void SetUp() override {
        platform::display::TextEngine::setCurrent(
            std::make_shared<platform::display::FixedMetricsTextEngine>());
    }
    void TearDown() override { platform::display::TextEngine::setCurrent(nullptr); }

    // A field designed at (10, 20), 100 × 30, showing "0" at the given size.
    static std::shared_ptr<TextField> designedField(double size) {
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.size = size;
        field->setDefaultTextFormat(format);
        field->setText("0");
        field->setX(10);
        field->setY(20);
        field->setWidth(100);
        field->setHeight(30);
        return field;
    }

    // A format without a size gives −1, which equals no expected size, so the test fails with a
    // readable value.
    static double sizeOf(const TextField& field) { return field.getTextFormat().size.value_or(-1); }
};

TEST_F(TextFitting, StepsTheSizeDownUntilTheTextFits) {
    struct Case {
        const char* name;
        std::string text;
        double expectedSize;
    };
    // At 16 the 13 characters need 13 · 8 = 104 of the 100 available, at 14 only 91. "abc" takes
    // 27 at 18 and keeps its size. Forty characters still need 200 at size 10, yet shrinking stops
    // there and the text sticks out.
    for (const Case& c : {Case{"fits only at 14", "abcdefghijklm", 14}, Case{"fits at once", "abc", 18},
                          Case{"fits at no size", std::string(40, 'w'), 10}, Case{"empty", "", 18}}) {
        const auto field = designedField(18);
        AutoSizeTextFieldController controller(field);
        controller.setText(c.text);
        if (!c.text.empty()) {
            EXPECT_EQ(sizeOf(*field), c.expectedSize) << c.name;
        }
        // The text is kept whole even when it fits at no size.
        EXPECT_EQ(field->text(), c.text) << c.name;
        // Centred in the designed box, also when the text sticks out of it.
        EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, 60) << c.name;
        EXPECT_DOUBLE_EQ(field->y() + field->height() / 2, 35) << c.name;
    }
}

// The same words serve both axes: "left" also means the top edge and "right" the bottom edge. On
// the right the far edges are checked, 10 + 100 = 110 and 20 + 30 = 50, so the test does not
// depend on the fitted width.
TEST_F(TextFitting, AlignsInTheBox) {
    struct Case {
        std::string xAlign, yAlign;
        double left, top;
    };
    for (const Case& c :
         {Case{"left", "left", 10, 20}, Case{"right", "right", -1, -1}, Case{"none", "none", -2, -2}}) {
        const auto field = designedField(18);
        AutoSizeTextFieldController controller(field, c.xAlign, c.yAlign);
        // Read after the controller is made, so the "none" case compares only what setText does to
        // the position.
        const double xBefore = field->x();
        const double yBefore = field->y();
        controller.setText("abc");
        if (c.xAlign == "right") {
            EXPECT_DOUBLE_EQ(field->x() + field->width(), 110);
            EXPECT_DOUBLE_EQ(field->y() + field->height(), 50);
        } else if (c.xAlign == "none") {
            EXPECT_DOUBLE_EQ(field->x(), xBefore) << "anchored left, not moved";
            EXPECT_DOUBLE_EQ(field->y(), yBefore);
        } else {
            EXPECT_DOUBLE_EQ(field->x(), c.left);
            EXPECT_DOUBLE_EQ(field->y(), c.top);
        }
    }
}

// The minimum of 10 limits shrinking but does not enlarge: the size stays at 8, although forty
// characters need 160 of the 100 there.
TEST_F(TextFitting, ADesignedSizeBelowTheMinimumIsKept) {
    const auto field = designedField(8);
    AutoSizeTextFieldController controller(field, "center", "center", 10);
    controller.setText(std::string(40, 'w'));
    EXPECT_EQ(sizeOf(*field), 8);
}

TEST_F(TextFitting, VerticalAlignKeepsTheTextCentre) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = 16;
    field->setDefaultTextFormat(format);
    field->setMultiline(true);
    field->setText("one");
    field->setY(100);
    // Measures the one-line text, 16 · 1.25 = 20 high, so it must be made before the text changes.
    // With two lines the height is 40, and apply() moves the field up by half the growth: 100 −
    // (40 − 20) / 2 = 90. The centre stays at 110.
    VerticalAlignTextField align(field);
    EXPECT_DOUBLE_EQ(align.originalTextHeight, 20);
    field->setText("one\ntwo");
    align.apply();
    EXPECT_DOUBLE_EQ(field->y(), 90);
}

} // namespace
} // namespace ui
