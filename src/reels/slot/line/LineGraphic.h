#pragma once

#include <cstdint>

#include "reels/slot/line/ILineGraphic.h"

namespace slot::line {

class LineGraphic final {
public:
    LineGraphic() = delete;

    // Shows or hides the graphic. Showing another line than the selected one selects it and
    // redraws; hiding keeps the selection and never redraws.
    static void showLine(ILineGraphic& lineGraphic, bool on, std::int32_t line = -1);
};

} // namespace slot::line
