/*
 * XML text goes through XmlParser::parse, and the tests look at the Node that comes back: the root
 * element, or a single text node if the input has no markup. They cover names and namespaces, the
 * order and kind of children, and the input that is refused with an XmlError. Several tests keep
 * only a handle on an inner node after the root's handle is gone, so they lean on the rule that
 * the last test checks by itself.
 */
#include "platform/xml/XmlParser.h"
#include "platform/xml/XmlError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The root mixes namespace declarations with ordinary attributes, and Item carries Kind both with
// and without a prefix. The two tests that read this sample need both to tell prefix, local name
// and namespace apart.
constexpr const char* SCHEMA = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the protocol -->
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:proto" xmlns:p="urn:proto" xmlns="urn:default" elementFormDefault="qualified">
  <?editor keep-this-out?>
  <xs:complexType name="Bet">
    <xs:attribute name="Amount" type="xs:double" use="optional"/>
  </xs:complexType>
  <p:Item p:Kind="k" Kind="plain"/>
  <Plain/>
</xs:schema>
)";

TEST(XmlParser, ReadsLocalNamesNamespacesAndDeclarations) {
    auto schema = XmlParser::parse(SCHEMA);
    EXPECT_EQ(schema.name(), "xs:schema");
    EXPECT_EQ(schema.localName(), "schema");
    EXPECT_EQ(schema.prefix(), "xs");
    EXPECT_EQ(schema.namespaceUri(), "http://www.w3.org/2001/XMLSchema");
    // Declarations come in document order, and the default namespace is the one with the empty
    // prefix.
    EXPECT_THAT(schema.namespaceDeclarations(),
                ElementsAre(Namespace{"xs", "http://www.w3.org/2001/XMLSchema"}, Namespace{"p", "urn:proto"},
                            Namespace{"", "urn:default"}));
    std::vector<std::string> attributeNames;
    for (const auto& attribute : schema.attributes()) {
        attributeNames.push_back(attribute.name);
    }
    EXPECT_THAT(attributeNames, ElementsAre("targetNamespace", "elementFormDefault"));
    EXPECT_EQ(schema.attribute("targetNamespace"), "urn:proto");
    EXPECT_EQ(schema.attribute("xmlns:xs"), std::nullopt) << "declarations are not attributes";

    auto children = schema.children();
    ASSERT_EQ(children.size(), 3u) << "comment, processing instruction and whitespace are dropped";
    EXPECT_EQ(children[0].localName(), "complexType");
    EXPECT_EQ(children[0].elements().front().attribute("use"), "optional");
    // The prefix p is declared only on the root, so Item's namespace has to be looked up through
    // its ancestors.
    EXPECT_EQ(children[1].namespaceUri(), "urn:proto");
    EXPECT_EQ(children[2].namespaceUri(), "urn:default")
        << "the default namespace reaches unprefixed elements";
    EXPECT_EQ(children[2].parent(), schema);
}

TEST(XmlParser, FindsAttributesByNamespaceAndLocalName) {
    auto item = XmlParser::parse(SCHEMA).elements("Item").front();
    EXPECT_EQ(item.attribute("urn:proto", "Kind"), "k");
    EXPECT_EQ(item.attribute("", "Kind"), "plain") << "an unprefixed attribute is in no namespace";
    // A default namespace applies to elements and not to attributes, so urn:default finds nothing
    // even though it is in force on Item.
    EXPECT_EQ(item.attribute("urn:default", "Kind"), std::nullopt);
    // The form with one argument takes the name as written, prefix included.
    EXPECT_EQ(item.attribute("p:Kind"), "k");
}

TEST(XmlParser, TellsTextFromElementsInDocumentOrder) {
    auto root = XmlParser::parse("<a>one<b/> two <![CDATA[x<y]]><c>in</c></a>");
    auto children = root.children();
    // The CDATA section is not joined to the text before it, so the five are one, b, two, the
    // section and c.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_TRUE(children[0].isText());
    EXPECT_EQ(children[0].text(), "one");
    EXPECT_EQ(children[1].localName(), "b");
    EXPECT_EQ(children[2].text(), " two ") << "text with content keeps its white space";
    EXPECT_EQ(children[3].text(), "x<y");
    // This child is the element c, and text() gives the content inside it.
    EXPECT_EQ(children[4].text(), "in");
    EXPECT_EQ(root.elements().size(), 2u);
    EXPECT_EQ(root.firstChild()->text(), "one");
}

TEST(XmlParser, ReadsTextWithoutMarkupAsOneTextNode) {
    auto escaped = XmlParser::parse("&lt;Message/&gt;");
    EXPECT_TRUE(escaped.isText());
    EXPECT_EQ(escaped.text(), "<Message/>");
    // A message carried as escaped text needs two passes: the first undoes the escaping and the
    // second reads the markup that this uncovers.
    EXPECT_EQ(XmlParser::parse(escaped.text()).localName(), "Message");
    // Empty input is not an error, unlike the broken input further down, and its text is empty.
    EXPECT_EQ(XmlParser::parse("").text(), "");
}

TEST(XmlParser, NeverExpandsEntitiesOfADocumentType) {
    auto root = XmlParser::parse(
        R"(<!DOCTYPE a [<!ENTITY boom "expanded"><!ENTITY ext SYSTEM "file:///etc/passwd">]>)"
        "<a>&boom;&ext;</a>");
    // Both references stay in the text as they were written, so neither the inline definition nor
    // the named file ever reaches the content.
    EXPECT_EQ(root.text(), "&boom;&ext;");
}

TEST(XmlParser, RefusesTextThatIsNotOneWellFormedElement) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"unclosed", "<a>\n  <b>", "line 2"},
        {"mismatched tags", "<a></b>", "mismatch"},
        {"broken tag", "<a", "not well-formed"},
        {"two roots", "<a/><b/>", "more than one root"},
        {"text beside the root", "text<a/>", "outside its root"},
        {"bad attribute", "<a b=c/>", "not well-formed"},
    };
    for (const auto& c : cases) {
        // The exception is caught by hand because its text is checked too, and the failure after
        // parse is reached only when nothing was thrown.
        try {
            XmlParser::parse(c.text);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const XmlError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

// Gives depth elements, one inside the other, with nothing else in them: nested(2) is
// <a><a></a></a>.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

TEST(XmlParser, RefusesNestingThatWouldExhaustTheStack) {
    auto deepest = XmlParser::parse(nested(XmlParser::MAX_DEPTH));
    // With the limit at 256 the innermost element has 255 others around it, so it is written
    // behind 510 spaces. The line breaks in the search make that indentation exact.
    auto innermost = std::string(2 * (XmlParser::MAX_DEPTH - 1), ' ') + "<a/>";
    EXPECT_NE(deepest.toXmlString().find("\n" + innermost + "\n"), std::string::npos);
    EXPECT_THROW(XmlParser::parse(nested(XmlParser::MAX_DEPTH + 1)), XmlError);
    // The levels are counted along every branch, after shallow ones and for text too.
    const std::string deepSecond = nested(XmlParser::MAX_DEPTH - 1);
    // deepSecond is 255 levels deep, so inside r it reaches 256 and passes. The extra b in the
    // next check makes it 257, which is refused.
    EXPECT_NO_THROW(XmlParser::parse("<r><s><t/></s>" + deepSecond + "<u/></r>"));
    EXPECT_THROW(XmlParser::parse("<r><s><t/></s><b>" + deepSecond + "</b></r>"), XmlError);
    EXPECT_THROW(XmlParser::parse("<r><s/>" + deepSecond.substr(0, deepSecond.size() / 2) + "text" +
                                  deepSecond.substr(deepSecond.size() / 2) + "</r>"),
                 XmlError);
    try {
        // Recursion this deep could use up the call stack, so even 200,000 levels must end in the
        // ordinary error that names the limit.
        XmlParser::parse(nested(200'000));
        ADD_FAILURE() << "parsed";
    } catch (const XmlError& error) {
        EXPECT_THAT(error.what(), HasSubstr("deeper than 256"));
    }
}

TEST(XmlParser, KeepsTheDocumentAliveForAnyHandle) {
    // The root handle and the list of elements are temporaries that are gone after this line, so
    // child alone must keep the document, and with it the parent, alive.
    auto child = XmlParser::parse("<a><b x=\"1\"/></a>").elements().front();
    EXPECT_EQ(child.attribute("x"), "1");
    EXPECT_EQ(child.parent()->localName(), "a");
}

} // namespace
} // namespace platform::xml
