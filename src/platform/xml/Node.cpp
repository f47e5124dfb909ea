/*
 * Reads, edits and writes XML trees held by pugixml. A Node pairs a raw node pointer with a share
 * in the document that owns the memory, so a Node keeps its whole tree alive and an edit shows
 * through other Nodes on that tree. Elements, text and CDATA count as content; comments and
 * processing instructions are passed over. Namespaces are not stored but resolved from the xmlns
 * attributes in scope at each call, so moving a node can change its answer. The raw steps read
 * pugixml's structs directly, and probeLayout compares that reading with the library's own.
 */
#include "platform/xml/Node.h"

#include "platform/xml/XmlError.h"

#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform::xml {

namespace {

constexpr std::string_view XML_NAMESPACE = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XMLNS = "xmlns";
constexpr std::string_view XMLNS_PREFIX = "xmlns:";
constexpr const char* INDENT = "  ";

// Splits at the first colon: "p:a" gives "p", and a name without a colon gives an empty prefix.
// The result points into the argument, so that text must outlive it; localPartOf follows the same
// rule.
std::string_view prefixOf(std::string_view name) {
    auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

std::string_view localPartOf(std::string_view name) {
    auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isDeclaration(std::string_view attributeName) {
    return attributeName == XMLNS || attributeName.starts_with(XMLNS_PREFIX);
}

// Refuses names that would change the markup around them when written.
const std::string& checkedName(const std::string& name) {
    // A name with a space, such as "a b", would be read back as an element a with something after
    // it. The colon is let through, since prefixed names like "p:a" are passed in whole.
    if (name.empty() || name.find_first_of(" \t\r\n<>&\"'=/") != std::string::npos) {
        throw XmlError("invalid XML name \"" + name + "\"");
    }
    return name;
}

// pugixml's handles hold nothing but the pointer to their node or attribute, so the cursors turn
// a pointer into a handle and back without the library's out-of-line constructor and accessor:
// a walk over a whole document makes several such steps per node.
template <typename Handle, typename Struct> Handle handleOf(Struct* object) {
    // The cast is only meaningful while a handle is exactly one pointer. A pugixml whose handles
    // hold more stops the build here instead of giving broken handles.
    static_assert(sizeof(Handle) == sizeof(Struct*) && std::is_trivially_copyable_v<Handle>);
    return std::bit_cast<Handle>(object);
}

template <typename Struct, typename Handle> Struct* objectOf(Handle handle) {
    static_assert(sizeof(Handle) == sizeof(Struct*) && std::is_trivially_copyable_v<Handle>);
    return std::bit_cast<Struct*>(handle);
}

// The library answers its own "" for a null name or value, so a text is compared by its content.
bool sameText(const char* laidOutText, const char* libraryText) {
    return std::strcmp(steps::orEmpty(laidOutText), libraryText) == 0;
}

// Compares each field read through the assumed struct layout with the library's answer for the
// same node, then does the same for its attributes and, by recursion, its children. One difference
// anywhere makes the result false. The recursion is as deep as the tree, which suits the small
// document probeLayout gives it.
bool sameAsLibrary(pugi::xml_node node) {
    const steps::LaidOutNode* fields = steps::laidOut(node.internal_object());
    if (static_cast<pugi::xml_node_type>(fields->header & steps::NODE_TYPE_MASK) != node.type() ||
        !sameText(fields->name, node.name()) || !sameText(fields->value, node.value()) ||
        fields->parent != steps::laidOut(node.parent().internal_object()) ||
        fields->firstChild != steps::laidOut(node.first_child().internal_object()) ||
        fields->nextSibling != steps::laidOut(node.next_sibling().internal_object()) ||
        fields->firstAttribute != steps::laidOut(node.first_attribute().internal_object())) {
        return false;
    }
    for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const steps::LaidOutAttribute* attributeFields = steps::laidOut(attribute.internal_object());
        if (!sameText(attributeFields->name, attribute.name()) ||
            !sameText(attributeFields->value, attribute.value()) ||
            attributeFields->next != steps::laidOut(attribute.next_attribute().internal_object())) {
            return false;
        }
    }
    for (auto child : node.children()) {
        if (!sameAsLibrary(child)) {
            return false;
        }
    }
    return true;
}

// The raw steps compare node types as plain numbers, so those numbers must match pugixml's enum; a
// mismatch fails the build.
static_assert(steps::ELEMENT == pugi::node_element && steps::TEXT == pugi::node_pcdata &&
              steps::CHARACTER_DATA == pugi::node_cdata);

using steps::firstAttributeOf;
using steps::firstChildOf;
using steps::nameOf;
using steps::nextOf;
using steps::nextSiblingOf;
using steps::parentOf;

bool isTextNode(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Decides what exists for callers: children, firstChild, nextSibling and writeNode all filter with
// it, so a change here changes both navigation and output.
bool isContent(pugi::xml_node node) {
    return node.type() == pugi::node_element || isTextNode(node);
}

// The namespace a prefix stands for at this element, looking outwards through its ancestors.
std::string resolvePrefix(pugi::xml_node element, std::string_view prefix) {
    // The xml prefix is bound by the XML standard and needs no declaration, so the search through
    // the ancestors would usually find nothing for it.
    if (prefix == "xml") {
        return std::string(XML_NAMESPACE);
    }
    std::string declaration =
        prefix.empty() ? std::string(XMLNS) : std::string(XMLNS_PREFIX) + std::string(prefix);
    // The nearest declaration wins, beginning with the element itself. For prefix "p" the
    // attribute looked for is "xmlns:p", for an empty prefix plain "xmlns". An undeclared prefix
    // gives an empty string, the same answer as xmlns="".
    for (auto node = element; node; node = node.parent()) {
        if (auto found = node.attribute(declaration.c_str())) {
            return found.value();
        }
    }
    return {};
}

void escapeInto(std::string& out, std::string_view text, bool inAttribute) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // An XML parser turns a bare carriage return into a line feed, so it is written as a
        // reference in both text and attributes to come back unchanged.
        case '\r':
            out += "&#xD;";
            break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        // In an attribute a parser turns raw line feeds and tabs into spaces, so there they need
        // references; in text they survive as they are.
        case '\n':
            out += inAttribute ? "&#xA;" : "\n";
            break;
        case '\t':
            out += inAttribute ? "&#x9;" : "\t";
            break;
        default:
            out += c;
        }
    }
}

void writeIndent(std::string& out, int depth) {
    for (int i = 0; i < depth; ++i) {
        out += INDENT;
    }
}

// Writes the node without a line break after it; the caller places the breaks. CDATA comes out as
// escaped text, not as a CDATA section. The recursion goes one call deeper per level of nesting.
void writeNode(std::string& out, pugi::xml_node node, int depth) {
    writeIndent(out, depth);
    if (isTextNode(node)) {
        escapeInto(out, node.value(), false);
        return;
    }
    out += '<';
    out += node.name();
    for (auto attribute : node.attributes()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        escapeInto(out, attribute.value(), true);
        out += '"';
    }
    // The content is collected first because its count and kind choose the form. An element
    // holding only a comment has none and is written as an empty tag.
    std::vector<pugi::xml_node> content;
    for (auto child : node.children()) {
        if (isContent(child)) {
            content.push_back(child);
        }
    }
    if (content.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // A lone text stays on the line of its tags, since indentation around it would become part of
    // the text when read back. Otherwise each child gets its own line, one step deeper than its
    // parent.
    if (content.size() == 1 && isTextNode(content.front())) {
        escapeInto(out, content.front().value(), false);
    } else {
        for (auto child : content) {
            out += '\n';
            writeNode(out, child, depth + 1);
        }
        out += '\n';
        writeIndent(out, depth);
    }
    out += "</";
    out += node.name();
    out += '>';
}

} // namespace

namespace steps {

// The probe mixes the node kinds with empty values, a prefixed name, siblings and nesting, so that
// each compared field is seen both set and null. Comments and processing instructions need their
// own flags, as parse_default drops them. A failed parse also gives false.
bool probeLayout() {
    static constexpr std::string_view PROBE =
        "<?pi x?><a x=\"1\" xmlns:p=\"urn:p\" y=\"\"><!--c--><p:b/>t<![CDATA[c]]><c z=\"3\">u</c></a>";
    pugi::xml_document document;
    return document.load_buffer(PROBE.data(), PROBE.size(),
                                pugi::parse_default | pugi::parse_comments | pugi::parse_pi) &&
           sameAsLibrary(document);
}

namespace library {

int typeOf(pugi::xml_node_struct* node) {
    return handleOf<pugi::xml_node>(node).type();
}

const char* nameOf(pugi::xml_node_struct* node) {
    return handleOf<pugi::xml_node>(node).name();
}

const char* valueOf(pugi::xml_node_struct* node) {
    return handleOf<pugi::xml_node>(node).value();
}

pugi::xml_node_struct* parentOf(pugi::xml_node_struct* node) {
    // Where the library has no such node it returns a null handle, which becomes nullptr here, so
    // loops can test plain pointers. The other pointer steps below work the same way.
    return objectOf<pugi::xml_node_struct>(handleOf<pugi::xml_node>(node).parent());
}

pugi::xml_node_struct* firstChildOf(pugi::xml_node_struct* node) {
    return objectOf<pugi::xml_node_struct>(handleOf<pugi::xml_node>(node).first_child());
}

pugi::xml_node_struct* nextSiblingOf(pugi::xml_node_struct* node) {
    return objectOf<pugi::xml_node_struct>(handleOf<pugi::xml_node>(node).next_sibling());
}

pugi::xml_attribute_struct* firstAttributeOf(pugi::xml_node_struct* node) {
    return objectOf<pugi::xml_attribute_struct>(handleOf<pugi::xml_node>(node).first_attribute());
}

const char* nameOf(pugi::xml_attribute_struct* attribute) {
    return handleOf<pugi::xml_attribute>(attribute).name();
}

const char* valueOf(pugi::xml_attribute_struct* attribute) {
    return handleOf<pugi::xml_attribute>(attribute).value();
}

pugi::xml_attribute_struct* nextOf(pugi::xml_attribute_struct* attribute) {
    return objectOf<pugi::xml_attribute_struct>(handleOf<pugi::xml_attribute>(attribute).next_attribute());
}

} // namespace library
} // namespace steps

bool NodeView::declaresNamespaceWithin() const {
    // Depth first without recursion, in the order of the document.
    pugi::xml_node_struct* node = _isText ? nullptr : _node;
    while (node != nullptr) {
        for (pugi::xml_attribute_struct* attribute = firstAttributeOf(node); attribute != nullptr;
             attribute = nextOf(attribute)) {
            if (steps::isDeclaration(nameOf(attribute))) {
                return true;
            }
        }
        pugi::xml_node_struct* next = firstChildOf(node);
        // Climbs until some ancestor has a next sibling, but stops at the starting node so that
        // its own siblings are never visited. In <a><b/><c/></a> started at a, b leads to c; after
        // c the climb reaches a with nothing next, and the walk ends.
        while (next == nullptr && node != _node) {
            next = nextSiblingOf(node);
            node = parentOf(node);
        }
        node = next;
    }
    return false;
}

Node::Node(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node) {}

// Tells whether some node has at least `depth` ancestors below the document. Top-level nodes are
// at level 0, so in <a><b><c/></b></a> node c is at level 2: a depth of 2 gives true, 3 gives
// false. Text and other node kinds count as levels too.
bool Node::nestsAtLeast(pugi::xml_node_struct* document, int depth) {
    // Depth first without recursion, so that a hostile nesting is found before anything recurses.
    int level = 0;
    pugi::xml_node_struct* node = firstChildOf(document);
    while (node != nullptr) {
        if (level >= depth) {
            return true;
        }
        pugi::xml_node_struct* next = firstChildOf(node);
        if (next != nullptr) {
            ++level;
        }
        // Going to a sibling keeps the level, going up lowers it by one. Reaching the document
        // means that all has been visited, so node becomes null and ends both loops.
        while (next == nullptr && node != nullptr) {
            next = nextSiblingOf(node);
            if (next == nullptr) {
                node = parentOf(node);
                --level;
                node = node == document ? nullptr : node;
            }
        }
        node = next;
    }
    return false;
}

// A new element gets a document of its own to own its memory, so appending it to another tree
// later makes a copy (see appendChild). A bad name throws before a Node exists.
Node Node::createElement(const std::string& name) {
    auto document = std::make_shared<pugi::xml_document>();
    auto element = document->append_child(checkedName(name).c_str());
    return Node(std::move(document), objectOf<pugi::xml_node_struct>(element));
}

Node Node::createText(const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    auto node = document->append_child(pugi::node_pcdata);
    node.set_value(text.c_str());
    return Node(std::move(document), objectOf<pugi::xml_node_struct>(node));
}

Node::Kind Node::kind() const {
    return handleOf<pugi::xml_node>(_node).type() == pugi::node_element ? Kind::Element : Kind::Text;
}

std::string Node::name() const {
    return isElement() ? handleOf<pugi::xml_node>(_node).name() : "";
}

std::string Node::localName() const {
    // name() returns a temporary that localPartOf only points into, so the copy into a string must
    // happen within this one expression.
    return std::string(localPartOf(name()));
}

std::string Node::prefix() const {
    return std::string(prefixOf(name()));
}

std::string Node::namespaceUri() const {
    if (!isElement()) {
        return {};
    }
    return resolvePrefix(handleOf<pugi::xml_node>(_node), prefix());
}

// Compares the name as written, prefix included: "p:x" finds p:x whatever p stands for. Namespace
// declarations are never reported as attributes, even when asked for by name.
std::optional<std::string> Node::attribute(std::string_view name) const {
    for (auto attribute : handleOf<pugi::xml_node>(_node).attributes()) {
        if (attribute.name() == name && !isDeclaration(name)) {
            return attribute.value();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Node::attribute(std::string_view namespaceUri, std::string_view localName) const {
    // Resolves the prefixes of all attributes on each call, so it costs more than the lookup by
    // written name. An empty namespaceUri matches attributes without a prefix.
    for (const auto& attribute : attributes()) {
        if (attribute.localName == localName && attribute.namespaceUri == namespaceUri) {
            return attribute.value;
        }
    }
    return std::nullopt;
}

std::vector<Attribute> Node::attributes() const {
    std::vector<Attribute> result;
    pugi::xml_node element(_node);
    for (auto attribute : element.attributes()) {
        std::string_view name = attribute.name();
        if (isDeclaration(name)) {
            continue;
        }
        auto prefix = prefixOf(name);
        // The default namespace does not apply to attributes, so one without a prefix gets an
        // empty URI and resolvePrefix is not asked; it would return the element's default
        // namespace.
        result.push_back({std::string(name), std::string(localPartOf(name)),
                          prefix.empty() ? std::string() : resolvePrefix(element, prefix),
                          attribute.value()});
    }
    return result;
}

// Lists only what this element itself declares, not what it inherits. The default namespace comes
// with an empty prefix, and xmlns:p with prefix "p".
std::vector<Namespace> Node::namespaceDeclarations() const {
    std::vector<Namespace> result;
    for (auto attribute : handleOf<pugi::xml_node>(_node).attributes()) {
        std::string_view name = attribute.name();
        if (name == XMLNS) {
            result.push_back({"", attribute.value()});
        } else if (name.starts_with(XMLNS_PREFIX)) {
            result.push_back({std::string(name.substr(XMLNS_PREFIX.size())), attribute.value()});
        }
    }
    return result;
}

// A cheap test without resolving anything. False means the element has no prefix and declares
// nothing, so its namespace is the default one already in scope around it. True is only a
// possibility: a prefix may stand for that same namespace.
bool Node::mayChangeNamespace() const {
    if (!isElement()) {
        return false;
    }
    pugi::xml_node element(_node);
    if (std::strchr(element.name(), ':')) {
        return true;
    }
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (isDeclaration(attribute.name())) {
            return true;
        }
    }
    return false;
}

// Unlike localName this makes no copy: the view points into the document's memory, so it must not
// outlive the tree or a change to the name.
std::string_view Node::localNameView() const {
    return isElement() ? localPartOf(handleOf<pugi::xml_node>(_node).name()) : std::string_view{};
}

std::string_view Node::textView() const {
    pugi::xml_node node(_node);
    return isTextNode(node) ? std::string_view(node.value()) : std::string_view{};
}

AttributeView Node::firstAttribute() const {
    return AttributeView::from(firstAttributeOf(_node));
}

NodeView Node::view() const {
    NodeView view = NodeView::from(_node);
    // from looks on along the siblings; a cursor on this node never stands on another.
    return view._node == _node ? view : NodeView{};
}

std::vector<Node> Node::children() const {
    std::vector<Node> result;
    for (auto child : handleOf<pugi::xml_node>(_node).children()) {
        if (isContent(child)) {
            result.push_back(Node(_document, objectOf<pugi::xml_node_struct>(child)));
        }
    }
    return result;
}

std::vector<Node> Node::elements() const {
    std::vector<Node> result;
    for (auto child : handleOf<pugi::xml_node>(_node).children()) {
        if (child.type() == pugi::node_element) {
            result.push_back(Node(_document, objectOf<pugi::xml_node_struct>(child)));
        }
    }
    return result;
}

std::vector<Node> Node::elements(std::string_view localName) const {
    std::vector<Node> result;
    for (auto child : handleOf<pugi::xml_node>(_node).children()) {
        if (child.type() == pugi::node_element && localPartOf(child.name()) == localName) {
            result.push_back(Node(_document, objectOf<pugi::xml_node_struct>(child)));
        }
    }
    return result;
}

std::optional<Node> Node::firstChild() const {
    for (auto child : handleOf<pugi::xml_node>(_node).children()) {
        if (isContent(child)) {
            return Node(_document, objectOf<pugi::xml_node_struct>(child));
        }
    }
    return std::nullopt;
}

std::optional<Node> Node::nextSibling() const {
    for (auto sibling = handleOf<pugi::xml_node>(_node).next_sibling(); sibling;
         sibling = sibling.next_sibling()) {
        if (isContent(sibling)) {
            return Node(_document, objectOf<pugi::xml_node_struct>(sibling));
        }
    }
    return std::nullopt;
}

std::optional<Node> Node::parent() const {
    auto parent = handleOf<pugi::xml_node>(_node).parent();
    // The parent of a top-level element is pugixml's document node, which is not an element, so
    // the root reports no parent.
    if (!parent || parent.type() != pugi::node_element) {
        return std::nullopt;
    }
    return Node(_document, objectOf<pugi::xml_node_struct>(parent));
}

std::string Node::text() const {
    pugi::xml_node node(_node);
    if (isTextNode(node)) {
        return node.value();
    }
    // Joins only the direct text and CDATA children: <a>x<b>y</b>z</a> gives "xz", without the y
    // inside b.
    std::string result;
    for (auto child : node.children()) {
        if (isTextNode(child)) {
            result += child.value();
        }
    }
    return result;
}

std::string Node::toXmlString() const {
    std::string out;
    writeNode(out, handleOf<pugi::xml_node>(_node), 0);
    return out;
}

void Node::setAttribute(const std::string& name, const std::string& value) {
    requireElement("setAttribute");
    pugi::xml_node element(_node);
    auto attribute = element.attribute(name.c_str());
    if (!attribute) {
        // Only a new name is checked, because a found attribute already carries it. The value is
        // stored raw and escaped by writeNode, so callers must not escape it themselves.
        attribute = element.append_attribute(checkedName(name).c_str());
    }
    attribute.set_value(value.c_str());
}

Node Node::appendElement(const std::string& name) {
    requireElement("appendElement");
    return Node(_document,
                handleOf<pugi::xml_node>(_node).append_child(checkedName(name).c_str()).internal_object());
}

Node Node::appendText(const std::string& text) {
    requireElement("appendText");
    auto node = handleOf<pugi::xml_node>(_node).append_child(pugi::node_pcdata);
    node.set_value(text.c_str());
    return Node(_document, objectOf<pugi::xml_node_struct>(node));
}

// Moves the child within one document but copies it from another. After a copy the returned Node
// is the one in this tree, while `child` still refers to the original, so later edits must go
// through the result.
Node Node::appendChild(const Node& child) {
    requireElement("appendChild");
    pugi::xml_node element(_node);
    pugi::xml_node node(child._node);
    if (child._document != _document) {
        return Node(_document, element.append_copy(node).internal_object());
    }
    // Walks from this element up to the top; meeting the child on the way would make a cycle. With
    // b inside a, b.appendChild(a) passes b, finds a and throws. A copy needs no such check, as
    // its source stays where it is.
    for (auto ancestor = element; ancestor; ancestor = ancestor.parent()) {
        if (ancestor == node) {
            throw XmlError("appendChild: a node cannot become a child of itself or of its descendant");
        }
    }
    return Node(_document, element.append_move(node).internal_object());
}

bool Node::operator==(const Node& other) const {
    // Identity, not content: two elements created with the same name are unequal, while two Nodes
    // reached by different paths to one place in a tree are equal.
    return _node == other._node;
}

// Called first by each editing method, so an edit on a text node throws before the tree is
// touched.
void Node::requireElement(const char* operation) const {
    if (!isElement()) {
        throw XmlError(std::string(operation) + ": a text node has no children or attributes");
    }
}

} // namespace platform::xml
