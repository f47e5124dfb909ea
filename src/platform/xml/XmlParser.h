#pragma once

#include "platform/xml/Node.h"

#include <string_view>

namespace platform::xml {

// Reads XML text into a document. Whitespace-only text between elements, comments, processing
// instructions and the prolog are dropped; a document type declaration is skipped, never
// processed, so no entity it declares is expanded and nothing outside the text is read.
class XmlParser {
public:
    // Deeper nesting is refused: reading and writing a document walk it recursively, and no
    // message or schema comes near this.
    static constexpr int MAX_DEPTH = 256;

    // The root element of the text, or a text node when the text holds no markup (an escaped
    // document, or ""). Throws XmlError, naming the line and column, for text that is not
    // well-formed, that holds more than the one root element, or that nests deeper than
    // MAX_DEPTH.
    static Node parse(std::string_view text);
};

} // namespace platform::xml
