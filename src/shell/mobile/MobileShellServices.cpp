/*
 * Connects the host's service interface to the mobile shell: the calls are forwarded to the start
 * menu and update mediators, the shared Common helpers and the panel button's sound. The class
 * holds no state of its own.
 */
#include "shell/mobile/MobileShellServices.h"

#include "platform/sound/Sound.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "shell/mobile/view/UpdateMediator.h"
#include "shell/util/Common.h"
#include "slotgame/components/panel/PanelButton.h"

namespace mobile {

namespace {

class ShellSound : public content::init::IShellSound {
public:
    void toggleSound() override { ::util::Common::toggleSound(); }
    void killAllSounds() override { ::util::Common::killAllSounds(); }
    void playClickSound() override {
        // The click is played only when the panel button has a sound to offer; otherwise the call
        // does nothing.
        if (const auto& click = components::panel::PanelButton::clickSound()) {
            click->play();
        }
    }
};

} // namespace

std::shared_ptr<content::init::IStartMenu> MobileShellServices::startMenu() {
    return view::StartMenuMediator::init();
}

std::shared_ptr<platform::display::DisplayObject> MobileShellServices::createUpdateCheck() {
    return view::UpdateMediator::create();
}

content::init::IShellSound& MobileShellServices::sound() {
    // One stateless object serves all callers and lives until the process ends, so the returned
    // reference may be kept.
    static ShellSound sound;
    return sound;
}

// The result is true as soon as the form has been requested and says nothing of the user's choice,
// which is reported through the callback.
bool MobileShellServices::feedBackForm(const std::string& title, const std::string& message, int messageType,
                                       int optionType, client::interfaces::gui::FormCallback callback,
                                       int messageLevel) {
    ::util::Common::feedBackForm(title, message, messageType, optionType, nullptr, std::move(callback),
                                 messageLevel);
    return true;
}

} // namespace mobile
