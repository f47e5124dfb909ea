#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "reels/slot/line/ILayout.h"

namespace slot::line {

// A display object that draws a selection of a layout's lines.
class ILineGraphic {
public:
    virtual ~ILineGraphic() = default;

    virtual void setLayout(std::shared_ptr<const ILayout> layout) = 0;
    // The selection: a line index, a negative value for every line, or one at or above the
    // number of lines for none. Setting it does not redraw.
    virtual std::int32_t line() const = 0;
    virtual void setLine(std::int32_t line) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> displayObject() const = 0;
    // Clears the surface and draws the selected lines.
    virtual void updateGraphic() = 0;
};

} // namespace slot::line
