#pragma once

#include <memory>
#include <string>

#include "reels/ui/ButtonController.h"
#include "reels/ui/external/IExternalControl.h"

namespace ui::external {

// A button the hosting page can press by its name. The page's call is a click on the button,
// as if the player had made it, and only while the button is enabled.
class ExternalButton : public IExternalControl {
public:
    // The page functions a button may be offered under. A page calls in from outside, so no
    // other name is ever registered, whatever a caller passes.
    static bool isKnownName(const std::string& name);

    // Registers the page function under name with the current page bridge; nothing is
    // registered when the name is not a known one or no page is available.
    ExternalButton(std::shared_ptr<ButtonController> button, std::string name);

    // The name while the button is enabled, "" while it is disabled.
    std::optional<std::string> state() const override;
    utils::MultiFunction<>& updateSignal() override { return _button->enabledChangedSignal; }

private:
    std::shared_ptr<ButtonController> _button;
    std::string _name;
};

} // namespace ui::external
