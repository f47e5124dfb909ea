/*
 * Connects the panel to the hosting page in both directions. wire puts the state and the four
 * buttons into the shared ExternalPanel and registers the getters as page callbacks, while call
 * sends a named request out; both first check available and do nothing without a page.
 */
#include "slotgame/components/panel/PanelPageBridge.h"

#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/app/PageBridge.h"
#include "reels/ui/external/ExternalButton.h"
#include "reels/ui/external/ExternalPanel.h"

#include <limits>

namespace components::panel {

namespace {

// The panel holds the controls of one game only.
[[maybe_unused]] const bool panelReset = online::mvc::client::interfaces::ClassSlots::keepStartState(
    [] { ui::external::ExternalPanel::instance().reset(); });

// Turns an unset value into NaN, so the page can tell it from a real 0.
platform::reflect::Value shown(const std::optional<double>& points) {
    return points.value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

bool PanelPageBridge::available() {
    return platform::app::PageBridge::current().available();
}

void PanelPageBridge::wire(const Controls& controls, Meters meters) {
    if (!available()) {
        return;
    }
    auto& page = ui::external::ExternalPanel::instance();
    page.addControl(0, controls.state);
    page.addControl(1, std::make_shared<ui::external::ExternalButton>(controls.primary, START));
    page.addControl(2, std::make_shared<ui::external::ExternalButton>(controls.autoStart, AUTOSTART));
    page.addControl(3, std::make_shared<ui::external::ExternalButton>(controls.betPlus, BETPLUS));
    page.addControl(4, std::make_shared<ui::external::ExternalButton>(controls.betMinus, BETMINUS));
    // Each getter is copied into its callback, so the callback does not depend on meters outliving
    // wire, and the value is fetched afresh at each request.
    auto& bridge = platform::app::PageBridge::current();
    // The page's arguments are never read.
    bridge.addCallback(GET_CREDIT, [get = meters.credit](const auto&) { return shown(get()); });
    bridge.addCallback(GET_WIN, [get = meters.win](const auto&) { return shown(get()); });
    bridge.addCallback(GET_BET, [get = meters.bet](const auto&) { return shown(get()); });
    // The last win is a plain double and cannot be unset, so it skips shown.
    bridge.addCallback(GET_LAST_WIN,
                       [get = meters.lastWin](const auto&) { return platform::reflect::Value(get()); });
}

void PanelPageBridge::call(const std::string& name) {
    if (available()) {
        platform::app::PageBridge::current().call(name, {});
    }
}

} // namespace components::panel
