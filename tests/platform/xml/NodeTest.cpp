/*
 * Node handles build, move and write XML trees here, and most checks compare the written text
 * character by character. A handle refers to a node in its document, so a change made through one
 * handle shows in the text written from another. The NodeView test walks a parsed tree with the
 * cursor, and the steps tests compare each low-level step with pugixml's own call on the same
 * struct. Refused operations throw XmlError and must leave the tree as it was.
 */
#include "platform/xml/Node.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string_view>

namespace platform::xml {
namespace {

TEST(Node, WritesIndentedWithSelfClosingEmptyElementsAndNoProlog) {
    // message stays on the root while command moves down to the grandchild, so writing message
    // shows everything that was set through command.
    auto message = Node::createElement("Message");
    auto command = message.appendElement("GeneralServices").appendElement("GetGameConfiguration");
    command.setAttribute("CommandId", "7");
    command.setAttribute("CommandType", "ComplexRequest");
    command.setAttribute("CommandRetry", "0");
    auto parameter = command.appendElement("Parameter");
    parameter.setAttribute("Type", "String");
    parameter.setAttribute("Value", "base");
    command.appendElement("Restore").appendText("true");

    // An element that holds only text stays on one line, while child elements each get their own
    // line, two spaces deeper per level. No line break follows the last closing tag.
    EXPECT_EQ(message.toXmlString(),
              "<Message>\n"
              "  <GeneralServices>\n"
              "    <GetGameConfiguration CommandId=\"7\" CommandType=\"ComplexRequest\" "
              "CommandRetry=\"0\">\n"
              "      <Parameter Type=\"String\" Value=\"base\"/>\n"
              "      <Restore>true</Restore>\n"
              "    </GetGameConfiguration>\n"
              "  </GeneralServices>\n"
              "</Message>");
}

TEST(Node, ReplacedAttributeKeepsItsPlace) {
    auto command = Node::createElement("Init");
    command.setAttribute("CommandId", "3");
    command.setAttribute("CommandType", "Request");
    command.setAttribute("CommandRetry", "0");
    // Setting a name that is already there changes the value in place. CommandId goes from 3 to 4
    // below and is still written first, because the order comes from the first setting of each
    // name.
    command.setAttribute("CommandRetry", "1");
    command.setAttribute("CommandId", "4");
    EXPECT_EQ(command.toXmlString(), R"(<Init CommandId="4" CommandType="Request" CommandRetry="1"/>)");
}

TEST(Node, EscapesMarkupCharactersAndSurvivesARoundTrip) {
    auto element = Node::createElement("a");
    // XML readers turn a plain line break or tab in an attribute value into a space, so both must
    // be written as character references to come back unchanged. The single quotes can stay
    // because the value is written between double quotes.
    element.setAttribute("v", "x & y < z > \"q\" 's'\nnext\ttab");
    element.appendText("1 < 2 & \"3\" > 0");
    auto written = element.toXmlString();
    EXPECT_EQ(written, "<a v=\"x &amp; y &lt; z &gt; &quot;q&quot; 's'&#xA;next&#x9;tab\">"
                       "1 &lt; 2 &amp; \"3\" &gt; 0</a>");
    auto read = XmlParser::parse(written);
    EXPECT_EQ(read.attribute("v"), "x & y < z > \"q\" 's'\nnext\ttab");
    EXPECT_EQ(read.text(), "1 < 2 & \"3\" > 0");
}

TEST(Node, WritesNamespaceDeclarationsWhereTheyStand) {
    // One declaration stands before targetNamespace and one after it, so equal output shows that
    // declarations are neither gathered nor reordered. The input already has the writer's own
    // layout, since white space between elements is dropped on reading and made anew on writing.
    const char* text = R"(<xs:schema xmlns:xs="urn:xs" targetNamespace="urn:t" xmlns:t="urn:t">)"
                       "\n  <xs:element name=\"a\"/>\n</xs:schema>";
    EXPECT_EQ(XmlParser::parse(text).toXmlString(), text);
}

TEST(Node, WritesMixedContentOneNodeALine) {
    // Once text stands beside an element it gets an indented line of its own. That adds white
    // space around x, so mixed content does not read back exactly as it was.
    EXPECT_EQ(XmlParser::parse("<a>x<b/></a>").toXmlString(), "<a>\n  x\n  <b/>\n</a>");
}

TEST(Node, AppendingFromAnotherDocumentCopiesAndAnswersThePlacedNode) {
    auto service = Node::createElement("GeneralServices");
    auto received = XmlParser::parse("<Init CommandId=\"9\"><Parameter Value=\"1\"/></Init>");
    // received belongs to another document, so its whole subtree is copied and the answer is a
    // handle on the copy. The attribute set through placed therefore shows under service and not
    // on received.
    auto placed = service.appendChild(received);
    placed.setAttribute("CommandType", "Response");
    EXPECT_EQ(placed.parent(), service);
    EXPECT_EQ(service.elements().front().attribute("CommandType"), "Response");
    EXPECT_EQ(received.attribute("CommandType"), std::nullopt) << "the received element is left as it was";
    EXPECT_EQ(placed.elements().size(), 1u);
}

TEST(Node, AppendingWithinADocumentMovesTheSameNode) {
    auto root = XmlParser::parse("<r><a/><b/></r>");
    auto a = root.elements("a").front();
    auto b = root.elements("b").front();
    // Both nodes share a document, so a leaves its old place under r and the old handle stays
    // valid and equal to the returned one.
    EXPECT_EQ(b.appendChild(a), a);
    EXPECT_EQ(a.parent(), b);
    EXPECT_EQ(root.toXmlString(), "<r>\n  <b>\n    <a/>\n  </b>\n</r>");
    EXPECT_THROW(a.appendChild(root), XmlError) << "a node cannot hold its own ancestor";
}

TEST(Node, RefusesNamesThatWouldBreakTheMarkup) {
    EXPECT_THROW(Node::createElement(""), XmlError);
    EXPECT_THROW(Node::createElement("a b"), XmlError);
    auto element = Node::createElement("a");
    // Names are checked and not escaped. Written as it stands, this one would come out as two
    // attributes, x="1" and y="2".
    EXPECT_THROW(element.setAttribute("x=\"1\" y", "2"), XmlError);
    EXPECT_THROW(element.appendElement("b><c"), XmlError);
    EXPECT_THROW(element.appendText("t").appendElement("c"), XmlError) << "a text node holds no children";
    // The refused calls leave nothing behind: only the text t remains, which was appended before
    // its handle refused a child.
    EXPECT_EQ(element.toXmlString(), "<a>t</a>");
}

// The cursor must see exactly the nodes and attributes the handles see: comments, processing
// instructions and namespace declarations are skipped wherever they stand, also first or last.
TEST(NodeView, WalksTheNodesAndAttributesTheHandlesSee) {
    auto root = XmlParser::parse("<p:a xmlns:p=\"urn:p\" x=\"1\" xmlns=\"urn:d\" y=\"2\"><!--c--><?pi?>one"
                                 "<p:b z=\"3\" xmlns:q=\"urn:q\"/><![CDATA[x<y]]><c/><!--last--></p:a>");
    std::string walk;
    const NodeView view = root.view();
    ASSERT_TRUE(view);
    walk += std::string(view.localName());
    for (auto attribute = view.firstAttribute(); attribute; attribute = attribute.next()) {
        walk += " " + std::string(attribute.name()) + "=" + std::string(attribute.value());
    }
    for (NodeView child = view.firstChild(); child; child = child.nextSibling()) {
        walk += child.isText() ? " text:" + std::string(child.text())
                               : " element:" + std::string(child.localName());
        // A text node has no name and the elements here have no content, so the accessor that does
        // not fit the kind gives an empty string.
        EXPECT_EQ(child.isText() ? child.localName() : child.text(), "");
        for (auto attribute = child.firstAttribute(); attribute; attribute = attribute.next()) {
            walk += " " + std::string(attribute.name()) + "=" + std::string(attribute.value());
        }
    }
    EXPECT_EQ(walk, "a x=1 y=2 text:one element:b z=3 text:x<y element:c");
    // A default view tests false, just like the view reached after the last sibling, which is what
    // ends the loops above.
    EXPECT_FALSE(NodeView{});
    EXPECT_FALSE(root.elements()[1].view().firstChild()) << "an empty element has no first child";
}

} // namespace
} // namespace platform::xml

namespace steps_test {

// Every step the cursors take on the library's structs as laid out, beside the library's own call,
// over every node and attribute of documents with each kind of node.
void expectStepsAsTheLibraryTakesThem(pugi::xml_node_struct* node) {
    using namespace platform::xml::steps;
    // The unqualified names come from steps, and library:: is the namespace inside it that asks
    // pugixml. Names and values are compared by content, but links are compared as pointers, so
    // every step must reach the very same struct.
    EXPECT_EQ(typeOf(node), library::typeOf(node));
    EXPECT_STREQ(nameOf(node), library::nameOf(node));
    EXPECT_STREQ(valueOf(node), library::valueOf(node));
    EXPECT_EQ(parentOf(node), library::parentOf(node));
    EXPECT_EQ(nextSiblingOf(node), library::nextSiblingOf(node));
    EXPECT_EQ(firstAttributeOf(node), library::firstAttributeOf(node));
    for (auto* attribute = firstAttributeOf(node); attribute; attribute = nextOf(attribute)) {
        EXPECT_STREQ(nameOf(attribute), library::nameOf(attribute));
        EXPECT_STREQ(valueOf(attribute), library::valueOf(attribute));
        EXPECT_EQ(nextOf(attribute), library::nextOf(attribute));
    }
    EXPECT_EQ(firstChildOf(node), library::firstChildOf(node));
    // The function calls itself for each child, so one call on a document's root struct covers the
    // whole tree.
    for (auto* child = firstChildOf(node); child; child = nextSiblingOf(child)) {
        expectStepsAsTheLibraryTakesThem(child);
    }
}

TEST(NodeSteps, ReadTheLaidOutStructsAsTheLibrarysCallsDo) {
    EXPECT_TRUE(platform::xml::steps::layoutKnown()) << "the cursors fall back on the library's calls";
    for (const char* text :
         {"<a/>", "<a x=\"1\" y=\"\" xmlns:p=\"urn:p\"><p:b z=\"&amp;\"/>text<![CDATA[<c>]]><d/></a>",
          "<?pi x?><!--c--><r><s><t u=\"v\">w</t></s><!--d--><x/></r>", "just text"}) {
        pugi::xml_document document;
        // pugixml drops comments and processing instructions by default and rejects input without
        // an element, so the extra flags are needed to keep those nodes and to load the last
        // sample, which is text only.
        ASSERT_TRUE(document.load_string(text, pugi::parse_default | pugi::parse_comments | pugi::parse_pi |
                                                   pugi::parse_fragment));
        expectStepsAsTheLibraryTakesThem(document.internal_object());
    }
}

TEST(NodeSteps, NamesAreComparedWholeWithoutBeingMeasured) {
    struct Case {
        const char* name;
        std::string_view expected;
        bool same;
    };
    // The name ends at its zero byte while expected carries its own length, so both directions of
    // a shared beginning need a case. "Symbols" against "Symbol" agrees for six characters and
    // must still fail on the seventh, and a prefix such as p: is part of the name.
    for (const Case& c : {Case{"Symbol", "Symbol", true}, Case{"Symbol", "Symbols", false},
                          Case{"Symbols", "Symbol", false}, Case{"", "", true}, Case{"a", "", false},
                          Case{"", "a", false}, Case{"p:Symbol", "Symbol", false}}) {
        EXPECT_EQ(platform::xml::steps::sameName(c.name, c.expected), c.same)
            << c.name << " / " << c.expected;
    }
}

} // namespace steps_test
