/*
 * Turns a configured chip text into a toolbar request, and plays a stake by clicking display
 * objects in code. Both entry points are static and share no state: one fills a model and a list
 * from the text, the other works only on the clips and values it is given. Its clicks are
 * dispatched as mouse CLICK events, so the clips' own listeners do the betting.
 */
#include "host/client/interfaces/content/ContentRequests.h"

#include "host/client/menutoolbar/components/MenuToolbarModels.h"
#include "host/client/menutoolbar/components/MenuToolbarParts.h"
#include "platform/input/MouseEvent.h"

#include <cstdlib>
#include <sstream>

namespace client::interfaces::content {

namespace {

// Reads the leading number and ignores what follows: "5x" gives 5, while "x" or an empty text
// gives 0.
double numberOf(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

} // namespace

ContentRequests::ChipRequest
ContentRequests::chipReconfiguration(const std::optional<std::string>& configuredChips) {
    ChipRequest request;
    request.model = std::make_shared<client::menutoolbar::CommonToolbarConfigurationModel>();
    if (!configuredChips || configuredChips->empty()) {
        return request;
    }
    auto map = std::make_shared<client::menutoolbar::components::MenuChipMap>();
    std::istringstream entries(*configuredChips);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        const auto bar = entry.find('|');
        const std::string name = entry.substr(0, bar);
        const double value = bar == std::string::npos ? 0 : numberOf(entry.substr(bar + 1));
        request.chips.emplace_back(name, value);
        // A repeated name keeps its place in the map but takes the later value, while the list
        // keeps both: "red|1;red|2" gives the map red 2 and the list red 1, red 2.
        bool replaced = false;
        for (auto& [color, stored] : map->entries) {
            if (color == name) {
                stored = std::make_shared<platform::Number>(value);
                replaced = true;
            }
        }
        if (!replaced) {
            map->add(name, std::make_shared<platform::Number>(value));
        }
    }
    request.model->setShowChips(true);
    request.model->setMenuChips(map);
    return request;
}

void ContentRequests::omAutobetCycle(const platform::display::DisplayObjectContainer& mainClip,
                                     const platform::display::DisplayObjectPtr& positionClip, double stake,
                                     const std::vector<double>& chipValues) {
    double remainder = stake;
    while (remainder > 0) {
        const double* fitting = nullptr;
        // The scan from the back finds the largest fitting chip only when the values ascend. With
        // chips 1 and 5, a stake of 7 is clicked as 5, 1, 1.
        for (auto value = chipValues.rbegin(); value != chipValues.rend(); ++value) {
            if (*value <= remainder) {
                fitting = &*value;
                break;
            }
        }
        // A chip of 0 or less would never use up the remainder, and the loop would not end.
        if (!fitting || *fitting <= 0) {
            return;
        }
        auto chip =
            mainClip.getChildByName("chip" + client::menutoolbar::components::plainDecimal(*fitting) + "_mc");
        if (!chip) {
            return;
        }
        click(chip);
        if (positionClip) {
            click(positionClip);
        }
        remainder -= *fitting;
    }
}

} // namespace client::interfaces::content
