/*
 * Checks how a text format reaches a display text field, first through TextFormatModel alone and
 * then through CommonDynamicTextField, which holds such a field. The model is filled first and
 * touches a field when applyOn() is called on it. The element takes its format in configure(), and
 * later setter calls must show on the same field.
 */
#include "mvc/games/common/mvc/view/impl/CommonDynamicTextField.h"

#include "foundation/client/LogCapture.h"
#include "platform/display/GlowFilter.h"

#include <gtest/gtest.h>

namespace games::common::mvc::view::impl {
namespace {

TEST(TextFormatModelTest, FontClassWinsOverTheFaceAndUnsetXKeepsThePosition) {
    platform::display::TextField field;
    field.setX(33);
    field.setY(4);
    // NaN marks x as unset, so the field keeps its 33, while the given y of 12 replaces the 4.
    // Both a face and a font class are passed to show that the class wins and that embedded fonts
    // are switched on.
    TextFormatModel model(std::nan(""), 12, 200, 40, 18, "right", 0xFFEE00, "Face", "Embedded", 2, true);
    model.applyOn(field);

    EXPECT_EQ(field.x(), 33);
    EXPECT_EQ(field.y(), 12);
    EXPECT_EQ(field.width(), 200);
    EXPECT_FALSE(field.selectable());
    const auto& format = field.defaultTextFormat();
    EXPECT_EQ(format.font, "Embedded");
    EXPECT_EQ(format.size, 18);
    EXPECT_EQ(format.align, "right");
    EXPECT_EQ(format.color, 0xFFEE00u);
    EXPECT_EQ(format.bold, true);
    EXPECT_TRUE(field.embedFonts());
    EXPECT_EQ(field.antiAliasType(), "advanced");
    EXPECT_TRUE(field.filters().empty());
}

TEST(TextFormatModelTest, StrokeBecomesOneOuterGlowAtTheNextApply) {
    platform::display::TextField field;
    TextFormatModel model(0, 0, 100, 20, 12, "left", 0, "Face");
    // The 3 is expected in both blurX and blurY and the 5 as the strength.
    model.addStroke(0x112233, 3, 5);
    model.applyOn(field);
    ASSERT_EQ(field.filters().size(), 1u);
    auto glow = std::dynamic_pointer_cast<platform::display::GlowFilter>(field.filters()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0x112233u);
    EXPECT_EQ(glow->alpha, 1);
    EXPECT_EQ(glow->blurX, 3);
    EXPECT_EQ(glow->blurY, 3);
    EXPECT_EQ(glow->strength, 5);
    EXPECT_EQ(glow->quality, 1);
    EXPECT_FALSE(glow->inner);
    EXPECT_EQ(field.defaultTextFormat().font, "Face");
}

class ConfiguredField : public CommonDynamicTextField {
public:
    // A virtual call made while the base constructor runs can't reach this override, so the
    // derived constructor calls configure() itself and then draws the field.
    ConfiguredField() {
        configure();
        drawTextField();
    }

protected:
    void configure() override { applyTextFormatModel(TextFormatModel(5, 6, 120, 30, 22, "center", 0xFF)); }
};

TEST(CommonDynamicTextFieldTest, WithoutConfigurationWarnsAndMakesItsField) {
    client::testing::LogCapture log("net.lumora.online.games.common.mvc.view.impl.CommonDynamicTextField");
    // The warning is checked before startMVC(), so it has to come from construction, and the
    // capture must exist by then.
    auto element = std::make_shared<CommonDynamicTextField>();
    EXPECT_TRUE(log.contains("WARNING Override to configure."));
    element->startMVC(nullptr);
    EXPECT_EQ(element->getChildByName("value_txt"), element->textField());
    element->setText("42");
    EXPECT_EQ(element->text(), "42");
}

TEST(CommonDynamicTextFieldTest, ConfiguredFormatAndSettersApplyToTheField) {
    auto element = std::make_shared<ConfiguredField>();
    EXPECT_EQ(element->textField()->x(), 5);
    EXPECT_EQ(element->textField()->defaultTextFormat().size, 22);
    element->setTextAlign("left");
    element->setTextColor(0x123456);
    element->setFont("Embedded");
    const auto& format = element->textField()->defaultTextFormat();
    EXPECT_EQ(format.align, "left");
    EXPECT_EQ(format.color, 0x123456u);
    EXPECT_EQ(format.font, "Embedded");
    EXPECT_TRUE(element->textField()->embedFonts());
}

} // namespace
} // namespace games::common::mvc::view::impl
