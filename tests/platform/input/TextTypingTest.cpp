/*
 * Drives text entry as a user would and checks what the text field ends up holding and showing.
 * Key strokes enter through a KeyInput and presses through a PointerInput on the same stage, and
 * the stage's focus decides which field gets the typing. A text engine with fixed character widths
 * is set before each test, so the tests on scrolling can work out the caret's place by plain
 * arithmetic.
 */
#include "platform/input/TextTyping.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyInput.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // No position is set, so the field covers 0 to 100 across and 0 to 20 down from the
        // stage's corner; the tests aim their presses by that.
        field->setWidth(100);
        field->setHeight(20);
        stage->addChild(field);
    }
    void TearDown() override { TextEngine::setCurrent(nullptr); }

    // Sends one key stroke per byte, all with the same key code, so it suits ASCII text only; the
    // character code decides what is typed. The cast keeps a byte above 127 from becoming a
    // negative code.
    void type(const std::string& text) {
        for (const char c : text) {
            keys.keyDown(Keyboard::A, static_cast<unsigned char>(c));
        }
    }

    StagePtr stage = std::make_shared<Stage>(200, 200);
    TextFieldPtr field = std::make_shared<TextField>();
    // Both inputs are built from the stage, so it has to be declared before them.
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
    // The second l goes in before the o and gives "hello" with the caret at 4; RIGHT takes it to
    // 5, where the "!" is typed and erased. That makes seven changes: four letters, the l, the "!"
    // and the BACKSPACE. Caret moves and the refused ENTER report none.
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
    // Refused characters do not count towards the limit: the a and the - are dropped, 1 to 4 fill
    // the field, and 5 to 7 find it full.
    type("1a2-34567");
    EXPECT_EQ(field->text(), "1234");
    struct Case {
        const char* restrict;
        char32_t character;
        bool allowed;
    };
    // An empty restrict lets everything in, a leading ^ lets in all but what follows, a later ^
    // takes characters back out of the set, and a backslash makes - or ^ an ordinary character.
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
    // The listener must go before the second half, or the dynamic field would stay empty because
    // of preventDefault and prove nothing.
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
    // The X and the break take the bold of the a before them, so indices 0 to 3 are bold, while c
    // and d at 4 and 5 are not.
    EXPECT_EQ(field->getTextFormat(0, 4).bold, true);
    EXPECT_EQ(field->getTextFormat(4, 6).bold, false);
    // The end lies past the six characters, so the selection has to stop at the end of the text.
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
        // The listeners capture a plain pointer: a shared one, kept by the field's own listener,
        // would hold the field alive for ever.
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

namespace {

// Where the caret stands in the 100-wide box: every character is 6 wide at the default size.
double caretInBox(const TextField& field) {
    return field.textOrigin().x + 6 * field.caretIndex();
}

} // namespace

TEST_F(TextTypingTest, ALongEntryKeepsTheCaretInViewAsItIsTypedAndEdited) {
    // With a gutter of 2 the caret can stand between 2 and 98. The 17th character would put it at
    // 104, so the text's origin goes to -4 and the caret stays at 98.
    const double left = TextField::GUTTER;
    const double right = 100 - TextField::GUTTER;
    struct Case {
        const char* what;
        bool password;
        const char* character;
    };
    for (const Case c : {Case{"a user name", false, "w"}, Case{"a password, shown as stars", true, "x"},
                         Case{"characters of two bytes", false, "ü"}}) {
        SCOPED_TRACE(c.what);
        field->setText("");
        field->setDisplayAsPassword(c.password);
        stage->setFocus(field);
        // 16 characters fill the box; from the 17th on the text moves left under the caret.
        for (int typed = 1; typed <= 150; ++typed) {
            // The character goes in whole, which the two-byte one needs; the caret index must
            // still grow by one, not two.
            keys.textInput(c.character);
            EXPECT_DOUBLE_EQ(caretInBox(*field), std::min(left + 6 * typed, right)) << typed << " typed";
        }
        keys.keyDown(Keyboard::HOME);
        EXPECT_DOUBLE_EQ(field->textOrigin().x, left) << "the start in view";
        for (int step = 1; step <= 20; ++step) {
            keys.keyDown(Keyboard::RIGHT);
        }
        EXPECT_DOUBLE_EQ(caretInBox(*field), right)
            << "the caret moved past the right edge takes the text along";
        keys.keyDown(Keyboard::LEFT);
        EXPECT_DOUBLE_EQ(caretInBox(*field), right - 6) << "moving back inside the box moves nothing";
        keys.keyDown(Keyboard::END);
        for (int remaining = 149; remaining >= 0; --remaining) {
            keys.keyDown(Keyboard::BACKSPACE);
            EXPECT_DOUBLE_EQ(caretInBox(*field), std::min(left + 6 * remaining, right))
                << "the end stays at the right edge until the text fits, " << remaining << " left";
        }
        EXPECT_DOUBLE_EQ(field->textOrigin().x, left);
    }
}

TEST_F(TextTypingTest, AShortEntryStaysWhereItsAlignmentPutsIt) {
    for (const char* align : {"left", "center"}) {
        SCOPED_TRACE(align);
        TextFormat format;
        format.align = align;
        field->setDefaultTextFormat(format);
        field->setText("");
        stage->setFocus(field);
        // An unfocused field of the same format shows the place to expect. The longest entry is 16
        // characters, 96 wide, and just fills the box without scrolling.
        auto shown = std::make_shared<TextField>();
        shown->setWidth(100);
        shown->setDefaultTextFormat(format);
        for (const std::string entry : {"a", "ab", "abcdefghijklmnop"}) {
            field->setText("");
            type(entry);
            shown->setText(entry);
            EXPECT_DOUBLE_EQ(field->textOrigin().x, shown->textOrigin().x) << entry;
        }
    }
}

TEST_F(TextTypingTest, AMultiLineEntryKeepsTheCaretsLineInView) {
    // Lines are 15 high at the default size: two fit the 40 left inside the box.
    field->setMultiline(true);
    field->setHeight(44);
    stage->setFocus(field);
    for (int line = 0; line < 6; ++line) {
        if (line > 0) {
            keys.keyDown(Keyboard::ENTER);
        }
        type("line");
        // Two lines take 30 and nothing moves; the third makes 45 and lifts the text by 5, the
        // sixth makes 90 and lifts it by 50.
        EXPECT_DOUBLE_EQ(field->textOrigin().y, TextField::GUTTER - std::max(0, 15 * (line + 1) - 40))
            << "typing on line " << line;
    }
    // The caret has to go to the start of the whole text, not of its line, or the view would stay
    // at the bottom.
    keys.keyDown(Keyboard::HOME);
    EXPECT_DOUBLE_EQ(field->textOrigin().y, TextField::GUTTER) << "the first line in view";
}
