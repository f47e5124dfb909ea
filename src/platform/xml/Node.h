#pragma once

#include "platform/xml/NodeSteps.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
} // namespace pugi

namespace platform::xml {

// A namespace declared on an element; the default namespace has the prefix "".
struct Namespace {
    std::string prefix;
    std::string uri;
    bool operator==(const Namespace&) const = default;
};

struct Attribute {
    std::string name; // as written, with its prefix
    std::string localName;
    std::string namespaceUri; // "" for an unprefixed attribute
    std::string value;
};

// One attribute of an element as written, seen in its document without a copy: valid while the
// document lives and the attribute is not changed. Namespace declarations are not attributes.
class AttributeView {
public:
    explicit operator bool() const { return _attribute != nullptr; }
    std::string_view name() const { return _name; }
    // Whether the name is exactly that text, told without measuring the name.
    PLATFORM_XML_STEP bool nameIs(std::string_view expected) const {
        return steps::sameName(_name, expected);
    }
    PLATFORM_XML_STEP std::string_view value() const { return steps::valueOf(_attribute); }
    // The value as the document holds it, ended by a NUL.
    PLATFORM_XML_STEP const char* valueText() const { return steps::valueOf(_attribute); }
    // The element's next attribute, or an empty view after the last.
    PLATFORM_XML_STEP AttributeView next() const { return from(steps::nextOf(_attribute)); }

private:
    friend class Node;
    friend class NodeView;
    // The first attribute from this one on that is no namespace declaration.
    PLATFORM_XML_STEP static AttributeView from(pugi::xml_attribute_struct* attribute);

    pugi::xml_attribute_struct* _attribute = nullptr;
    // Kept from the declaration test, which has read it already.
    const char* _name = "";
};

// A cursor over an element or a text node for readers that walk a whole document once: it
// shares no document, so a step copies no handle, and names and texts are views into the
// document. Valid while the document lives and is not changed. A step past the last child
// gives an empty cursor.
class NodeView {
public:
    explicit operator bool() const { return _node != nullptr; }
    bool isText() const { return _isText; }
    // The name without its prefix; "" for a text node.
    std::string_view localName() const;
    // Whether an element's name as written, prefix and all, is exactly that text.
    PLATFORM_XML_STEP bool nameIs(std::string_view expected) const {
        return !_isText && steps::sameName(_content, expected);
    }
    // A text node's text; "" for an element.
    std::string_view text() const { return _isText ? std::string_view(_content) : std::string_view{}; }
    // Whether both are elements with the same name as written.
    bool sameNameAs(const NodeView& other) const {
        return !_isText && !other._isText && std::strcmp(_content, other._content) == 0;
    }
    PLATFORM_XML_STEP AttributeView firstAttribute() const {
        return AttributeView::from(steps::firstAttributeOf(_node));
    }
    // Whether the element or any element below it declares a namespace, which their attributes
    // do not show.
    bool declaresNamespaceWithin() const;
    // The first child element or text node.
    PLATFORM_XML_STEP NodeView firstChild() const { return from(steps::firstChildOf(_node)); }
    // The next child element or text node of the same parent.
    PLATFORM_XML_STEP NodeView nextSibling() const { return from(steps::nextSiblingOf(_node)); }

private:
    friend class Node;
    // The first element or text node from this one on.
    PLATFORM_XML_STEP static NodeView from(pugi::xml_node_struct* node);

    pugi::xml_node_struct* _node = nullptr;
    // The element's name or the text, kept from the kind test, which has read the node already.
    const char* _content = "";
    bool _isText = false;
};

PLATFORM_XML_STEP AttributeView AttributeView::from(pugi::xml_attribute_struct* attribute) {
    AttributeView view;
    for (; attribute != nullptr; attribute = steps::nextOf(attribute)) {
        const char* name = steps::nameOf(attribute);
        if (!steps::isDeclaration(name)) {
            view._attribute = attribute;
            view._name = name;
            break;
        }
    }
    return view;
}

inline std::string_view NodeView::localName() const {
    if (_isText) {
        return {};
    }
    const std::string_view name = _content;
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

PLATFORM_XML_STEP NodeView NodeView::from(pugi::xml_node_struct* node) {
    NodeView view;
    for (; node != nullptr; node = steps::nextSiblingOf(node)) {
        const int type = steps::typeOf(node);
        if (type == steps::ELEMENT) {
            view._node = node;
            view._content = steps::nameOf(node);
            break;
        }
        if (type == steps::TEXT || type == steps::CHARACTER_DATA) {
            view._node = node;
            view._content = steps::valueOf(node);
            view._isText = true;
            break;
        }
    }
    return view;
}

// A handle to an element or a text node of an XML document. Handles share their document and
// keep it alive, so an element stays valid however long a caller holds it. Copies of a handle
// refer to the same node. Whitespace-only text between elements, comments and processing
// instructions are never part of a document.
class Node {
public:
    enum class Kind { Element, Text };

    // A new element that is the root of its own document.
    static Node createElement(const std::string& name);
    // A text node standing on its own, as a parse of text without markup gives.
    static Node createText(const std::string& text);

    Kind kind() const;
    bool isElement() const { return kind() == Kind::Element; }
    bool isText() const { return kind() == Kind::Text; }

    // The qualified name as written ("xs:element"); "" for a text node.
    std::string name() const;
    std::string localName() const;
    std::string prefix() const;
    // The namespace the element's prefix (or the default namespace) resolves to on it or its
    // ancestors; "" when none.
    std::string namespaceUri() const;

    // The attribute of that name as written; namespace declarations are not attributes.
    std::optional<std::string> attribute(std::string_view name) const;
    // The attribute in that namespace with that local name; "" is no namespace, which is where
    // every unprefixed attribute is.
    std::optional<std::string> attribute(std::string_view namespaceUri, std::string_view localName) const;
    // The attributes in document order, without the namespace declarations.
    std::vector<Attribute> attributes() const;
    // The namespaces declared on this element, in declaration order.
    std::vector<Namespace> namespaceDeclarations() const;
    // True when the element's name has a prefix or it declares a namespace, that is when its
    // namespace can differ from its parent's.
    bool mayChangeNamespace() const;

    // The same reads without copies, for readers that walk every node of a message. The views
    // stay valid while the document lives and the node is not changed.
    std::string_view localNameView() const;
    // A text node's text; "" for an element.
    std::string_view textView() const;
    AttributeView firstAttribute() const;
    // A cursor on this node, valid while this document lives and is not changed.
    NodeView view() const;

    // Child elements and text nodes in document order.
    std::vector<Node> children() const;
    std::vector<Node> elements() const;
    // Child elements with that local name, in document order.
    std::vector<Node> elements(std::string_view localName) const;
    std::optional<Node> firstChild() const;
    // The next child element or text node of the same parent.
    std::optional<Node> nextSibling() const;
    std::optional<Node> parent() const;

    // A text node's text; an element's text children joined.
    std::string text() const;
    // The node as indented XML text: two spaces a level, an element whose only child is text
    // on one line, empty elements self-closing, no prolog, no trailing line break.
    std::string toXmlString() const;

    // Adds or replaces an attribute; a replaced one keeps its place in the order.
    void setAttribute(const std::string& name, const std::string& value);
    // A new child element at the end of this element's children.
    Node appendElement(const std::string& name);
    Node appendText(const std::string& text);
    // Places child as the last child of this element and answers the placed node. A node of
    // the same document is moved and stays the same node; a node of another document is
    // copied, and the answer is the copy.
    Node appendChild(const Node& child);

    // True when both handles refer to the same node.
    bool operator==(const Node& other) const;

private:
    friend class XmlParser;
    Node(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);
    // Whether any node below the document node stands depth or more levels down, its children
    // standing at level 0.
    static bool nestsAtLeast(pugi::xml_node_struct* document, int depth);
    void requireElement(const char* operation) const;

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node;
};

} // namespace platform::xml
