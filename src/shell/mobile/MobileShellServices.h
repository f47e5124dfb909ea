#pragma once

#include "host/content/init/IShellServices.h"

namespace mobile {

// The shell's side of the host: the update check, the start menu, the global sound switch and the
// panel's click.
class MobileShellServices : public content::init::ShellServices {
public:
    std::shared_ptr<content::init::IStartMenu> startMenu() override;
    std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() override;
    content::init::IShellSound& sound() override;
    bool feedBackForm(const std::string& title, const std::string& message, int messageType, int optionType,
                      client::interfaces::gui::FormCallback callback, int messageLevel) override;
};

} // namespace mobile
