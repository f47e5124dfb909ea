#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>

namespace components::panel {

// The named controls of a drawn control panel that the panel mediator drives. Button clips
// follow the eight frames of the button controller.
class ICommonPanelGui : public virtual online::mvc::client::interfaces::views::IGui {
public:
    using Clip = platform::display::MovieClipPtr;
    using Field = std::shared_ptr<platform::display::TextField>;
    using Container = std::shared_ptr<platform::display::DisplayObjectContainer>;

    static constexpr std::int32_t AUTO_START_MENU_BUTTONS = 9;

    // The stage the panel clip is on; none while it is on none.
    virtual platform::display::StagePtr displayStage() const = 0;
    virtual Clip demoPanelGui() const = 0;
    // Frame labels "normal" and "demo".
    virtual Clip panelBackgroundGui() const = 0;
    // The primary button, with the children "label" and "icon".
    virtual Clip spinButtonGui() const = 0;
    virtual Clip autoStartButtonGui() const = 0;
    virtual Clip goToStartMenuButtonGui() const = 0;
    virtual Clip winTableButtonGui() const = 0;
    virtual Field creditValueGui() const = 0;
    virtual Field creditLabelGui() const = 0;
    virtual Field winValueGui() const = 0;
    virtual Field winLabelGui() const = 0;
    virtual Field betValueGui() const = 0;
    virtual Field betLabelGui() const = 0;
    virtual Clip betPlusButtonGui() const = 0;
    virtual Clip betMinusButtonGui() const = 0;
    // The status line.
    virtual Field gameOverLabelGui() const = 0;
    // The value of one point.
    virtual Field denominationLabelGui() const = 0;
    virtual Container gamblePlaceHolderGui() const = 0;
    virtual platform::display::DisplayObjectPtr autoStartMenuGui() const = 0;
    virtual Field autoStartMenuLabelGui() const = 0;
    // button0 to button8 of the menu, each with a text child "label"; none out of range.
    virtual Clip autoStartMenuButtonGui(std::int32_t index) const = 0;
    virtual Container youWonPlaceHolderGui() const = 0;
};

} // namespace components::panel
