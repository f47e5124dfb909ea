#pragma once

#include "platform/display/StyledText.h"
#include "platform/display/TextFormat.h"

#include <string>

namespace platform::display {

// The small HTML subset of text fields: <b>, <i>, <u>, <font face size color>, <a href>,
// <p align>, <br> and the entities &amp; &lt; &gt; &quot; &apos; &nbsp;. Unknown tags are
// dropped, their text is kept; malformed markup is read as text, never rejected.
class HtmlText {
public:
    static StyledText parse(const std::string& html, const TextFormat& base);
    static std::string write(const StyledText& text);
    // Spells the characters markup reads as tags, entities or quote ends as entities, so the
    // result is safe as element text and inside either kind of quoted attribute.
    static std::string escape(const std::string& text);
};

} // namespace platform::display
