#pragma once

#include "slotgame/components/panel/CommonPanelMediator.h"
#include "slotgame/components/panel/DrawnPanelGui.h"

#include <memory>

namespace components::panel {

// The bet-per-game panel: the common panel with the play-mode look and the clock hands of its
// own clip.
class BetPerGamePanelMediator : public CommonPanelMediator {
public:
    void setGuiInstance(const platform::ObjectPtr& gui) override;

protected:
    void updateClock() override;

private:
    std::shared_ptr<DrawnPanelGui> _view;
};

// The same on the vertical panel, whose clock is the vertical clip's.
class BetPerGamePanelMediatorVertical : public BetPerGamePanelMediator {};

} // namespace components::panel
