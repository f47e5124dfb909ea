/*
 * Checks that an action asked for by a game reaches the start menu through the shared action
 * handler, and that an action outliving its menu does nothing.
 */
#include "shell/mobile/mobile/MobileActionMobileLogin.h"

#include "slotgame/common/mobile/MobileActionHandler.h"

#include <gtest/gtest.h>

#include <vector>

using content::init::IStartMenu;

namespace {

// A start menu that remembers the screen it showed last, as the real one does.
class StartMenuDouble : public IStartMenu {
public:
    // Asking for the last screen shows the remembered one without replacing it, and no type hides
    // the screen but keeps the memory. After "Logout" and then no type, "Last Screen" therefore
    // shows "Logout" again.
    void switchScreen(const std::optional<std::string>& type) override {
        requests.push_back(type);
        if (type && *type == LAST_SCREEN) {
            shown = last;
            return;
        }
        shown = type;
        if (type) {
            last = type;
        }
    }
    void switchMist(bool) override {}
    void setUserCredit(double) override {}
    void setGameActive(bool) override {}
    bool chooseGame(const std::string&) override { return false; }

    std::vector<std::optional<std::string>> requests;
    std::optional<std::string> shown;
    std::optional<std::string> last;
};

} // namespace

TEST(MobileActionMobileLoginTest, AGameAskingForTheLastScreenGetsTheStartMenusLastScreen) {
    auto menu = std::make_shared<StartMenuDouble>();
    common::mobile::MobileActionHandler::getInstance().setAction(
        std::make_shared<mobile::mobile::MobileActionMobileLogin>(menu));
    menu->switchScreen("Logout");
    // The game is shown: the host removes every screen.
    menu->switchScreen(std::nullopt);

    common::mobile::MobileActionHandler::getInstance().doAction("Last Screen");

    EXPECT_EQ(menu->requests.back(), "Last Screen");
    EXPECT_EQ(menu->shown, "Logout");
    // The handler is shared by the whole process, so the action is taken out again.
    common::mobile::MobileActionHandler::getInstance().setAction(nullptr);
}

TEST(MobileActionMobileLoginTest, AnActionWhoseStartMenuIsGoneDoesNothing) {
    auto menu = std::make_shared<StartMenuDouble>();
    mobile::mobile::MobileActionMobileLogin action(menu);
    // Drops the test's reference; the action must not keep the menu alive or use it afterwards.
    menu.reset();
    action.doAction("Login");
}
