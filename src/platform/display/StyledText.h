#pragma once

#include "platform/display/TextFormat.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::display {

// A stretch of text in one format; begin and end are byte offsets into the UTF-8 text.
struct TextRun {
    std::size_t begin;
    std::size_t end;
    TextFormat format;
    std::string url; // the address of a link, or empty

    bool operator==(const TextRun&) const = default;
};

// UTF-8 text with its formats: runs cover the text from start to end without gaps.
struct StyledText {
    std::string text;
    std::vector<TextRun> runs;
};

} // namespace platform::display
