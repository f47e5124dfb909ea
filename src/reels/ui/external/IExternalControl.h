#pragma once

#include <optional>
#include <string>

#include "reels/utils/MultiFunction.h"

namespace ui::external {

// One control whose state the hosting page is told about.
class IExternalControl {
public:
    virtual ~IExternalControl() = default;

    // What the page is told about this control; none while it has no state yet.
    virtual std::optional<std::string> state() const = 0;
    // Called with no arguments whenever the state may have changed.
    virtual utils::MultiFunction<>& updateSignal() = 0;
};

} // namespace ui::external
