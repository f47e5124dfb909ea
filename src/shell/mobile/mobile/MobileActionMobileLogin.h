#pragma once

#include "host/content/init/IShellServices.h"
#include "slotgame/common/mobile/IMobileAction.h"

#include <memory>
#include <optional>
#include <string>

namespace mobile::mobile {

// The start menu's side of the way back from a game: the screen a game asks for is shown by
// the start menu that made this action.
class MobileActionMobileLogin : public common::mobile::IMobileAction {
public:
    explicit MobileActionMobileLogin(std::weak_ptr<content::init::IStartMenu> startMenu)
        : _startMenu(std::move(startMenu)) {}

    void doAction(const std::optional<std::string>& type) override;

private:
    std::weak_ptr<content::init::IStartMenu> _startMenu;
};

} // namespace mobile::mobile
