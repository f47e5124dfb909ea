#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
} // namespace pugi

// The steps of the document cursors, inline, for readers that walk a whole document: even
// inlined handles call into the library for every step, and a walk makes a handful per node and
// attribute, as many as the parse spends on it. So the steps read the node and attribute structs
// of the library as it lays them out (its default, non-compact build): links, names and values in
// plain fields, the node type in the low bits of the header, a null name or value standing for
// "". That layout is checked once against the library's own accessors on a document with every
// kind of node; where it does not hold, the steps are the library's calls.
// Each step is a load or two, and a reader makes several per node: a large reader must not be
// left calling them out of line, which the compiler's growth limits otherwise decide.
#define PLATFORM_XML_STEP [[gnu::always_inline]] inline

namespace platform::xml::steps {

struct LaidOutAttribute {
    std::uintptr_t header;
    const char* name;
    const char* value;
    LaidOutAttribute* previousInCycle;
    LaidOutAttribute* next;
};

struct LaidOutNode {
    std::uintptr_t header;
    const char* name;
    const char* value;
    LaidOutNode* parent;
    LaidOutNode* firstChild;
    LaidOutNode* previousInCycle;
    LaidOutNode* nextSibling;
    LaidOutAttribute* firstAttribute;
};

// The library's node types that the cursors tell apart (checked against its own in Node.cpp).
constexpr int ELEMENT = 2;
constexpr int TEXT = 3;
constexpr int CHARACTER_DATA = 4;
constexpr std::uintptr_t NODE_TYPE_MASK = 15;

// Whether the library lays its structs out as above; worked out once, when the program starts.
// A plain flag rather than a function's static: a reader makes several steps per node, and each
// would test the static's guard. Read before it is set (by another static initialiser), it is
// false, and the steps take the library's calls, which are always right.
bool probeLayout();
inline const bool LAYOUT_KNOWN = probeLayout();
PLATFORM_XML_STEP bool layoutKnown() {
    return LAYOUT_KNOWN;
}

// The same steps through the library's calls.
namespace library {
int typeOf(pugi::xml_node_struct* node);
const char* nameOf(pugi::xml_node_struct* node);
const char* valueOf(pugi::xml_node_struct* node);
pugi::xml_node_struct* parentOf(pugi::xml_node_struct* node);
pugi::xml_node_struct* firstChildOf(pugi::xml_node_struct* node);
pugi::xml_node_struct* nextSiblingOf(pugi::xml_node_struct* node);
pugi::xml_attribute_struct* firstAttributeOf(pugi::xml_node_struct* node);
const char* nameOf(pugi::xml_attribute_struct* attribute);
const char* valueOf(pugi::xml_attribute_struct* attribute);
pugi::xml_attribute_struct* nextOf(pugi::xml_attribute_struct* attribute);
} // namespace library

PLATFORM_XML_STEP const LaidOutNode* laidOut(const pugi::xml_node_struct* node) {
    return reinterpret_cast<const LaidOutNode*>(node);
}

PLATFORM_XML_STEP const LaidOutAttribute* laidOut(const pugi::xml_attribute_struct* attribute) {
    return reinterpret_cast<const LaidOutAttribute*>(attribute);
}

PLATFORM_XML_STEP const char* orEmpty(const char* text) {
    return text ? text : "";
}

PLATFORM_XML_STEP int typeOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? static_cast<int>(laidOut(node)->header & NODE_TYPE_MASK) : library::typeOf(node);
}

PLATFORM_XML_STEP const char* nameOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? orEmpty(laidOut(node)->name) : library::nameOf(node);
}

PLATFORM_XML_STEP const char* valueOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? orEmpty(laidOut(node)->value) : library::valueOf(node);
}

PLATFORM_XML_STEP pugi::xml_node_struct* parentOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? reinterpret_cast<pugi::xml_node_struct*>(laidOut(node)->parent)
                         : library::parentOf(node);
}

PLATFORM_XML_STEP pugi::xml_node_struct* firstChildOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? reinterpret_cast<pugi::xml_node_struct*>(laidOut(node)->firstChild)
                         : library::firstChildOf(node);
}

PLATFORM_XML_STEP pugi::xml_node_struct* nextSiblingOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? reinterpret_cast<pugi::xml_node_struct*>(laidOut(node)->nextSibling)
                         : library::nextSiblingOf(node);
}

PLATFORM_XML_STEP pugi::xml_attribute_struct* firstAttributeOf(pugi::xml_node_struct* node) {
    return layoutKnown() ? reinterpret_cast<pugi::xml_attribute_struct*>(laidOut(node)->firstAttribute)
                         : library::firstAttributeOf(node);
}

PLATFORM_XML_STEP const char* nameOf(pugi::xml_attribute_struct* attribute) {
    return layoutKnown() ? orEmpty(laidOut(attribute)->name) : library::nameOf(attribute);
}

PLATFORM_XML_STEP const char* valueOf(pugi::xml_attribute_struct* attribute) {
    return layoutKnown() ? orEmpty(laidOut(attribute)->value) : library::valueOf(attribute);
}

PLATFORM_XML_STEP pugi::xml_attribute_struct* nextOf(pugi::xml_attribute_struct* attribute) {
    return layoutKnown() ? reinterpret_cast<pugi::xml_attribute_struct*>(laidOut(attribute)->next)
                         : library::nextOf(attribute);
}

// Whether an attribute name as the document holds it declares a namespace ("xmlns", "xmlns:p"),
// without measuring the whole name first.
PLATFORM_XML_STEP bool isDeclaration(const char* attributeName) {
    return attributeName[0] == 'x' && std::strncmp(attributeName, "xmlns", 5) == 0 &&
           (attributeName[5] == '\0' || attributeName[5] == ':');
}

// Whether a name as the document holds it is exactly that text, without measuring it first.
PLATFORM_XML_STEP bool sameName(const char* name, std::string_view expected) {
    for (const char c : expected) {
        if (*name++ != c) {
            return false;
        }
    }
    return *name == '\0';
}

} // namespace platform::xml::steps
