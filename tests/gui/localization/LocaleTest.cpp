/*
 * Parses a small XML document and checks which of its entries reach the table and in what form.
 * Only direct trans-unit children that have a source count; nested units and other elements are
 * left out.
 */
#include "gui/localization/Locale.h"

#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

using localization::Locale;

namespace {

TEST(LocaleTest, ReadsTheTransUnitChildrenOfTheRootOnly) {
    const auto root = platform::xml::XmlParser::parse(R"(<texts>
        <trans-unit id="ok"><source>  OK  </source></trans-unit>
        <trans-unit id="twice"><source>first</source></trans-unit>
        <trans-unit id="twice"><source>later</source></trans-unit>
        <trans-unit id="entity"><source>Tom &amp; Jerry &#x00E9;</source></trans-unit>
        <trans-unit id="markup"><source>a <b>bold</b> word</source></trans-unit>
        <trans-unit id="two"><source>one</source><source>other</source></trans-unit>
        <trans-unit><source>no id</source></trans-unit>
        <trans-unit id="noSource"><target>ignored</target></trans-unit>
        <group><trans-unit id="deeper"><source>ignored</source></trans-unit></group>
        <other id="ok2"><source>ignored</source></other>
    </texts>)");
    const auto table = Locale::readEntries(root);

    // The spaces around the text are trimmed. Reading with at() throws if the entry is missing,
    // which fails the test.
    EXPECT_EQ(table.at("ok"), "OK");
    // For a repeated id the last unit wins, whereas for two sources in one unit the first does.
    EXPECT_EQ(table.at("twice"), "later");
    // U+00E9 is the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(table.at("entity"), "Tom & Jerry \xC3\xA9");
    // A source with child elements is kept as XML, including its own source tags, instead of being
    // reduced to text.
    const std::string& markup = table.at("markup");
    EXPECT_TRUE(markup.starts_with("<source>")) << markup;
    EXPECT_NE(markup.find("<b>bold</b>"), std::string::npos) << markup;
    EXPECT_TRUE(markup.ends_with("</source>")) << markup;
    EXPECT_EQ(table.at("two"), "one");
    EXPECT_EQ(table.at(""), "no id");
    EXPECT_FALSE(table.contains("noSource"));
    EXPECT_FALSE(table.contains("deeper"));
    EXPECT_FALSE(table.contains("ok2"));
}

} // namespace
