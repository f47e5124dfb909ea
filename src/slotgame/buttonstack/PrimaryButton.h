#pragma once

#include "platform/display/DisplayObject.h"
#include "reels/ui/VerticalAlignTextField.h"
#include "slotgame/buttonstack/CommonButtonAdapter.h"

#include <memory>
#include <string>

namespace buttonstack {

// The panel's large button: without a label of its own it shows its icon and the default
// label; with one it hides the icon. Either way the label stays centred where it was drawn.
class PrimaryButton : public CommonButtonAdapter {
public:
    PrimaryButton(std::shared_ptr<ui::ButtonController> buttonController,
                  std::shared_ptr<platform::display::TextField> textField,
                  platform::display::DisplayObjectPtr icon, std::string defaultLabel);

    void setLabel(const std::optional<std::string>& label) override;

private:
    platform::display::DisplayObjectPtr _icon;
    std::string _defaultLabel;
    std::unique_ptr<ui::VerticalAlignTextField> _align;
};

} // namespace buttonstack
