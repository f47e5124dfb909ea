#pragma once

#include "content/init/IShellServices.h"

namespace mobile {

// The shell's side of the host: the start menu, the global sound switch and the panel's click.
// The update check screen is not part of this shell yet, so the host goes on without one.
class MobileShellServices : public content::init::ShellServices {
public:
    std::shared_ptr<content::init::IStartMenu> startMenu() override;
    std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() override { return nullptr; }
    content::init::IShellSound& sound() override;
};

} // namespace mobile
