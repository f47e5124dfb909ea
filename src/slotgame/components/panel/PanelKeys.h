#pragma once

#include <cstdint>

namespace components::panel {

// What a key does on the panel: it acts as a press of the button it stands for.
enum class PanelKey { None, Primary, AutoStart, BetMinus, BetPlus, Winplan, Payout };

// From the fixed key lists of the keyboard commands; every other key, the sound key among them,
// does nothing on the panel.
PanelKey panelKeyOf(std::uint32_t keyCode);

} // namespace components::panel
