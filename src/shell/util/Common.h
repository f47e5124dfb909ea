#pragma once

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace util {

// The shell's helpers for the one global sound switch, for popups in the message box without a
// GUI service object, and for stopping every sound. The sound state is the global mixer's.
class Common {
public:
    // The global volume becomes 1 when it is 0, and 0 otherwise.
    static void toggleSound();
    static bool isSoundOn();
    // Shows the popup through a message box of its own, so no other popup is weighed against it
    // by level; turned by the chosen game's rotation, with nothing locked beneath it. Without a
    // parent it goes onto the stage clip.
    static void
    feedBackForm(const std::string& title, const std::string& message, int messageType, int optionType,
                 const std::shared_ptr<platform::display::DisplayObjectContainer>& parentMc = nullptr,
                 client::interfaces::gui::FormCallback callBack = {}, int messageLevel = -1);
    static void killAllSounds();
};

} // namespace util
