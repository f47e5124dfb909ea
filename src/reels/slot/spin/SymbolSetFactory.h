#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "reels/slot/spin/SymbolSet.h"

namespace slot::spin {

// Renders a symbol set from picture classes, once.
class SymbolSetFactory final {
public:
    // Makes one picture instance, a display container; none leaves the entry empty.
    using SymbolClass = std::function<std::shared_ptr<platform::display::DisplayObject>()>;
    using FrameSelect = std::function<bool(std::int32_t pictureIndex)>;

    SymbolSetFactory() = delete;

    // Entry i renders an instance of class i, scaled to width and height when they are above 0,
    // over the background when one is given (each instance in turn takes it as its bottom
    // child), at its last frame when frameSelect says so. The set takes entry 0's size.
    static std::shared_ptr<SymbolSet>
    create(const std::vector<SymbolClass>& symbolClasses, bool transparent = false,
           std::uint32_t backgroundColor = 0,
           std::shared_ptr<platform::display::DisplayObject> background = nullptr, std::int32_t width = -1,
           std::int32_t height = -1, const FrameSelect& frameSelect = nullptr);
};

} // namespace slot::spin
