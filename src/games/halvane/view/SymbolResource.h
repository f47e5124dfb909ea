#pragma once

#include "platform/display/DisplayObject.h"
#include "reels/slot/spin/SymbolSetBase.h"

#include <functional>
#include <string>

namespace halvane::view {

// The nine reel symbols by symbol id, each still drawn at its first frame into an opaque bitmap
// on black; the set takes the size of the first (the seven). A still the art lacks leaves a
// black bitmap of that size.
class SymbolResource final : public slot::spin::SymbolSetBase {
public:
    using ArtClass = std::function<platform::display::DisplayObjectPtr(const std::string& className)>;

    explicit SymbolResource(const ArtClass& create);
};

} // namespace halvane::view
