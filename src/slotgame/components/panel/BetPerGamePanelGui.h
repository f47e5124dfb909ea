#pragma once

#include "slotgame/components/panel/DrawnPanelGui.h"

namespace components::panel {

// The panel contract of the bet-per-game panels; it adds nothing to the common one.
using IBetPerGamePanelGui = ICommonPanelGui;

// The horizontal panel of the portrait games, drawn from "Panel".
class BetPerGamePanelGui : public DrawnPanelGui {
public:
    BetPerGamePanelGui() : DrawnPanelGui("Panel") {}
    std::string className() const override { return "BetPerGamePanelGui"; }
};

// The vertical panel of the games played turned, drawn from "PanelVertical".
class BetPerGamePanelGuiVertical : public DrawnPanelGui {
public:
    BetPerGamePanelGuiVertical() : DrawnPanelGui("PanelVertical") {}
    std::string className() const override { return "BetPerGamePanelGuiVertical"; }
};

} // namespace components::panel
