#include "platform/input/TextTyping.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyInput.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::input;
using platform::events::EventPtr;

namespace {

class TextTypingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextEngine::setCurrent(std::make_shared<FixedMetricsTextEngine>());
        field->setType("input");
        field->setName("name");
        field->setWidth(100);
        field->setHeight(20);
        stage->addChild(field);
    }
    void TearDown() override { TextEngine::setCurrent(nullptr); }

    void type(const std::string& text) {
        for (const char c : text) {
            keys.keyDown(Keyboard::A, static_cast<unsigned char>(c));
        }
    }

    StagePtr stage = std::make_shared<Stage>(200, 200);
    TextFieldPtr field = std::make_shared<TextField>();
    KeyInput keys{stage};
    PointerInput pointer{stage};
};

} // namespace

TEST_F(TextTypingTest, TypesAtTheCaretOfTheFocusedFieldAndReportsChanges) {
    int changes = 0;
    field->addEventListener(DisplayEvents::CHANGE, [&](const EventPtr&) { ++changes; });
    type("ignored"); // no focus yet
    EXPECT_EQ(field->text(), "");
    pointer.press(10, 10);
    ASSERT_EQ(stage->focus(), field);
    type("helo");
    keys.keyDown(Keyboard::LEFT);
    type("l");
    keys.keyDown(Keyboard::RIGHT);
    type("!");
    keys.keyDown(Keyboard::BACKSPACE);
    keys.keyDown(Keyboard::ENTER); // single line: no break
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(field->caretIndex(), 5);
    EXPECT_EQ(changes, 7);
    field->setSelection(0, 4);
    type("J");
    EXPECT_EQ(field->text(), "Jo");
}

TEST_F(TextTypingTest, RestrictAndMaxCharsLimitWhatIsTyped) {
    stage->setFocus(field);
    field->setRestrict("0-9");
    field->setMaxChars(4);
    type("1a2-34567");
    EXPECT_EQ(field->text(), "1234");
    struct Case {
        const char* restrict;
        char32_t character;
        bool allowed;
    };
    for (const Case c : {Case{"", U'€', true}, Case{"A-Z", U'Q', true}, Case{"A-Z", U'q', false},
                         Case{"^0-9", U'x', true}, Case{"^0-9", U'5', false}, Case{"A-Z^Q", U'Q', false},
                         Case{"A-Z^Q", U'R', true}, Case{"\\-", U'-', true}, Case{"\\-", U'a', false},
                         Case{"a\\^", U'^', true}, Case{"äöü", U'ö', true}}) {
        field->setRestrict(c.restrict);
        EXPECT_EQ(field->allows(c.character), c.allowed) << c.restrict << " " << std::uint32_t(c.character);
    }
}

TEST_F(TextTypingTest, PreventedKeysAndDynamicFieldsAreNotEdited) {
    stage->setFocus(field);
    const auto id =
        field->addEventListener(KeyboardEvent::KEY_DOWN, [](const EventPtr& e) { e->preventDefault(); });
    type("x");
    EXPECT_EQ(field->text(), "");
    field->removeEventListener(id);
    field->setType("dynamic");
    type("x");
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextTypingTest, TypedTextKeepsTheFormatAroundItAndMultilineBreaks) {
    field->setMultiline(true);
    field->setHtmlText("<b>ab</b>cd");
    stage->setFocus(field);
    field->setSelection(1, 1);
    type("X");
    keys.keyDown(Keyboard::ENTER);
    EXPECT_EQ(field->text(), "aX\nbcd");
    EXPECT_EQ(field->getTextFormat(0, 4).bold, true);
    EXPECT_EQ(field->getTextFormat(4, 6).bold, false);
    field->setSelection(0, 99);
    keys.keyDown(TextTyping::DELETE);
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextTypingTest, FocusMovesWithPressesAndSendsFocusEvents) {
    auto other = std::make_shared<TextField>();
    other->setType("input");
    other->setName("other");
    other->setY(100);
    other->setHeight(20);
    stage->addChild(other);
    std::vector<std::string> log;
    for (const auto& f : {field, other}) {
        f->addEventListener(DisplayEvents::FOCUS_IN,
                            [&log, f = f.get()](const EventPtr&) { log.push_back(f->name() + " in"); });
        f->addEventListener(DisplayEvents::FOCUS_OUT,
                            [&log, f = f.get()](const EventPtr&) { log.push_back(f->name() + " out"); });
    }
    pointer.press(5, 5);
    pointer.release(5, 5);
    pointer.press(5, 105);
    pointer.press(150, 150); // beside both
    EXPECT_EQ(log, (std::vector<std::string>{"name in", "name out", "other in", "other out"}));
    EXPECT_EQ(stage->focus(), nullptr);
}
