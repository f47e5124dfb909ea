#pragma once

#include <cstdint>

#include "reels/slot/line/ILineBuilder.h"

namespace slot::line {

// The geometry of a set of win lines, handed out one line at a time.
class ILayout {
public:
    virtual ~ILayout() = default;

    virtual std::int32_t numberOfLines() const = 0;
    // Feeds the joints of the line to the builder.
    virtual void buildLine(std::int32_t line, ILineBuilder& builder) const = 0;
};

} // namespace slot::line
