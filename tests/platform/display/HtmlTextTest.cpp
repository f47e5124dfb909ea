/*
 * Checks the small HTML reader and writer by parsing short strings and looking at the plain text
 * and the formatted runs that come out. Parsing starts from a base format, which tags change for
 * the text inside them. The later tests send text through writing or escaping and back, so both
 * directions must agree.
 */
#include "platform/display/HtmlText.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

TextFormat base() {
    TextFormat format;
    format.size = 20;
    format.bold = false;
    return format;
}

} // namespace

TEST(HtmlTextTest, ReadsTextOfTheSubsetAndDropsTheRest) {
    struct Case {
        const char* html;
        const char* text;
    };
    // A paragraph's end breaks the line only when more text follows, so two paragraphs give one
    // line feed. A bare < or &, or an entity the reader doesn't know, stays as text.
    for (const Case c :
         {Case{"plain", "plain"}, Case{"a<br>b<BR/>c", "a\nb\nc"}, Case{"<p>one</p><p>two</p>", "one\ntwo"},
          Case{"&lt;&amp;&gt;&quot;&apos;", "<&>\"'"}, Case{"<blink>kept</blink> text", "kept text"},
          Case{"5 < 6 & 7", "5 < 6 & 7"}, Case{"&unknown; &", "&unknown; &"}, Case{"<b>unclosed", "unclosed"},
          Case{"stray</b> close", "stray close"}, Case{"", ""}}) {
        EXPECT_EQ(HtmlText::parse(c.html, base()).text, c.text) << c.html;
    }
}

TEST(HtmlTextTest, TagsFormatTheirRunsOverTheBase) {
    const StyledText styled = HtmlText::parse(
        "a<font size='30' color='#FF0000' face=\"DejaVu Serif\">b<b>c</b></font><font size=\"+2\">d</font>"
        "<a href='http://x' target='_blank'>e</a><p align='center'>f</p>",
        base());
    ASSERT_EQ(styled.text, "abcdef");
    // The runs are a, b, c, d, e and f. The count is asserted first because the lines below index
    // into them.
    ASSERT_EQ(styled.runs.size(), 6u);
    EXPECT_EQ(styled.runs[0].format, base());
    EXPECT_EQ(styled.runs[1].format.size, 30);
    EXPECT_EQ(styled.runs[1].format.color, 0xFF0000u);
    EXPECT_EQ(styled.runs[1].format.font, "DejaVu Serif");
    EXPECT_EQ(styled.runs[2].format.bold, true);
    // The bold tag sits inside the font tag, so c keeps the size of 30.
    EXPECT_EQ(styled.runs[2].format.size, 30);
    // The first font tag is closed by now, so +2 counts from the base size: 20 + 2 = 22.
    EXPECT_EQ(styled.runs[3].format.size, 22);
    EXPECT_EQ(styled.runs[4].url, "http://x");
    EXPECT_EQ(styled.runs[5].format.align, "center");
}

TEST(HtmlTextTest, BadAttributeValuesAreIgnored) {
    const StyledText styled = HtmlText::parse("<font size='big' color='red'>x</font>", base());
    ASSERT_EQ(styled.runs.size(), 1u);
    // Neither value can be read as a size or a colour, so the run must equal the base in full.
    EXPECT_EQ(styled.runs[0].format, base());
}

TEST(HtmlTextTest, WrittenHtmlReadsBackToTheSameText) {
    const StyledText styled =
        HtmlText::parse("<b>1 &lt; 2</b><br><font color='#00FF00'>\"ok\"</font>", base());
    const StyledText again = HtmlText::parse(HtmlText::write(styled), base());
    EXPECT_EQ(again.text, styled.text);
    ASSERT_EQ(again.runs.size(), styled.runs.size());
    EXPECT_EQ(again.runs[0].format.bold, true);
    EXPECT_EQ(again.runs[2].format.color, 0x00FF00u); // after the line break's run
}

TEST(HtmlTextTest, EscapedTextStaysInsideEitherKindOfQuotedAttribute) {
    // The value holds both kinds of quote, a tag and a ready-made entity. The entity's own
    // ampersand must be escaped too, or it would read back as a bare &.
    const std::string value = "x' onclick=\"y\" <b>&amp;";
    for (const char quote : {'\'', '"'}) {
        const std::string html = std::string("<a href=") + quote + HtmlText::escape(value) + quote + ">" +
                                 HtmlText::escape(value) + "</a>";
        const StyledText styled = HtmlText::parse(html, base());
        // A quote that ended the attribute early would spill the rest into the tag and drop the link.
        ASSERT_EQ(styled.runs.size(), 1u) << html;
        EXPECT_FALSE(styled.runs[0].url.empty()) << html;
        EXPECT_EQ(styled.text, value) << html;
    }
}
