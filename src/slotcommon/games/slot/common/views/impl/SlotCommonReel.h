#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <optional>

namespace games::slot::common::views::impl {

// The reel element of the generic slot view; a game's reel sets the inner size from which the
// reel mediator places its symbols.
class SlotCommonReel : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::optional<double> ReelWidth;
    std::optional<double> ReelHeight;

    std::string className() const override { return "SlotCommonReel"; }
};

} // namespace games::slot::common::views::impl
