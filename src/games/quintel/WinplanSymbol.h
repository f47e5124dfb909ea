#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <memory>

namespace quintel {

// One pay table entry of the art: the win in points for the current bet, unlit or lit. Made
// over the entry's clip, it empties the value and shows the unlit frame.
class WinplanSymbol {
public:
    static constexpr int FRAME_NO_WIN = 1;
    static constexpr int FRAME_WIN = 2;
    static constexpr const char* VALUE = "value";

    explicit WinplanSymbol(platform::display::MovieClipPtr clip);

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    const std::shared_ptr<platform::display::TextField>& value() const { return _value; }

private:
    platform::display::MovieClipPtr _clip;
    std::shared_ptr<platform::display::TextField> _value;
};

} // namespace quintel
