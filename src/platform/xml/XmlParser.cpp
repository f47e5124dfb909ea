/*
 * Turns XML text into a Node: the single root element, or a text node when there is no element.
 * The text is loaded, checked for nesting depth, then its top level is scanned. Each refusal is
 * thrown as an XmlError.
 */
#include "platform/xml/XmlParser.h"

#include "platform/xml/XmlError.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform::xml {

namespace {

std::string position(std::string_view text, std::ptrdiff_t offset) {
    auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    auto line = std::count(text.begin(), end, '\n') + 1;
    auto lineStart = std::find(std::make_reverse_iterator(end), text.rend(), '\n').base();
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

} // namespace

Node XmlParser::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // Fragment mode accepts a text without a root element, which the last return needs.
    auto result = document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment,
                                        pugi::encoding_utf8);
    if (!result) {
        throw XmlError(std::string("XML is not well-formed: ") + result.description() + " at " +
                       position(text, result.offset));
    }
    // The root stands at level 0, so a node at level 255 passes and one at level 256 is refused.
    if (Node::nestsAtLeast(document->internal_object(), MAX_DEPTH)) {
        throw XmlError("XML nests elements deeper than " + std::to_string(MAX_DEPTH) + " levels");
    }
    pugi::xml_node root;
    std::string looseText;
    bool hasLooseText = false;
    for (auto node : document->children()) {
        if (node.type() == pugi::node_element) {
            if (root) {
                throw XmlError("XML holds more than one root element: <" + std::string(root.name()) +
                               "> and <" + node.name() + ">");
            }
            root = node;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // Kept apart from the text, since an empty CDATA section adds no characters but still
            // counts.
            hasLooseText = true;
            looseText += node.value();
        }
    }
    if (root && hasLooseText) {
        throw XmlError("XML holds text outside its root element <" + std::string(root.name()) + ">");
    }
    if (root) {
        return Node(std::move(document), root.internal_object());
    }
    return Node::createText(looseText);
}

} // namespace platform::xml
