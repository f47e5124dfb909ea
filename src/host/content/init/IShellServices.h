#pragma once

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace content::init {

// The start menu as the host sees it: one screen at a time over the game, a dimming overlay and
// the credit it shows. The mobile shell builds it.
class IStartMenu : public platform::display::Sprite {
public:
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* LAST_SCREEN = "Last Screen";
    static constexpr const char* CONNECTION_ERROR = "Connection Error";
    static constexpr const char* FINISHED_LOG_PROCESS = "FINISHED_LOG_PROCESS";

    // Removes every screen and the overlay, then builds the named one; none leaves no screen.
    virtual void switchScreen(const std::optional<std::string>& type) = 0;
    virtual void switchMist(bool on) = 0;
    virtual void setUserCredit(double credit) = 0;
    virtual void setGameActive(bool active) = 0;
    // Makes the game of the content id the player's choice, as a tap on its button does: the
    // content id and game class name that the host reads, and the game its screens show. False,
    // and nothing changes, when no game has that id.
    virtual bool chooseGame(const std::string& contentId) = 0;
};

// The shell's sound operations that the host uses: the global volume and the panel's click.
class IShellSound {
public:
    virtual ~IShellSound() = default;
    // Flips the global volume between 0 and 1.
    virtual void toggleSound() = 0;
    virtual void killAllSounds() = 0;
    virtual void playClickSound() = 0;
};

// What the host needs of the shell: the start menu singleton, the update check screen (which
// ends with one bubbling update outcome) and the sounds. The shell installs its own; until then
// the host runs without a start menu or update screen.
class ShellServices {
public:
    virtual ~ShellServices() = default;
    // The start menu, made on the first call.
    virtual std::shared_ptr<IStartMenu> startMenu() = 0;
    // A new update check screen; its construction starts the request.
    virtual std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() = 0;
    virtual IShellSound& sound() = 0;
    // Shows a popup in a message box of its own, weighed against no other popup; false when the
    // shell has none, and the caller shows it itself.
    virtual bool feedBackForm(const std::string& title, const std::string& message, int messageType,
                              int optionType, client::interfaces::gui::FormCallback callback,
                              int messageLevel) {
        (void)title, (void)message, (void)messageType, (void)optionType, (void)callback, (void)messageLevel;
        return false;
    }

    static ShellServices& current();
    static void install(ShellServices* services);
};

} // namespace content::init
