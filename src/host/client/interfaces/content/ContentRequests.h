#pragma once

#include "gui/client/menutoolbar/CommonToolbarConfigurationModel.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::content {

// What the base content asks of its host and its toolbar, worked out from its texts and lists.
class ContentRequests {
public:
    struct ChipRequest {
        std::shared_ptr<client::menutoolbar::CommonToolbarConfigurationModel> model;
        // The chips' values in the order of the text.
        std::vector<std::pair<std::string, double>> chips;
    };

    // "red|1;blue|5": ShowChips with the map red 1, blue 5; an empty text: no chips.
    static ChipRequest chipReconfiguration(const std::optional<std::string>& configuredChips);
    // Clicks the largest chip of `chipValues` that fits what is left of the stake, then the
    // position, until nothing fits or the chip clip "chip<value>_mc" is missing.
    static void omAutobetCycle(const platform::display::DisplayObjectContainer& mainClip,
                               const platform::display::DisplayObjectPtr& positionClip, double stake,
                               const std::vector<double>& chipValues);
};

} // namespace client::interfaces::content
