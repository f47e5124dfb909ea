/*
 * Passes the screen a game asks for to the start menu, or drops the request once that menu is
 * gone.
 */
#include "shell/mobile/mobile/MobileActionMobileLogin.h"

namespace mobile::mobile {

void MobileActionMobileLogin::doAction(const std::optional<std::string>& type) {
    if (auto startMenu = _startMenu.lock()) {
        startMenu->switchScreen(type);
    }
}

} // namespace mobile::mobile
