#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/IPopup.h"
#include "platform/display/DisplayObjectContainer.h"

#include <string>

namespace forms::winform {

// The message box's contract.
class IWinForm : public client::interfaces::gui::IPopup {
public:
    virtual int Height() const = 0;
    virtual int Width() const = 0;
    virtual void initProgress(double total, double current) = 0;
    virtual void changeProgress(double current) = 0;
    virtual void removeAllChildren() = 0;
    virtual void configure(const client::interfaces::gui::ConfigFormModelPtr& request) = 0;
    // Configures a request of these four values, every other field at its default; the lock
    // overlay and the parent clip are not taken into it.
    virtual void
    configureWinForm(const std::string& title, const std::string& message, int messageType, int optionType,
                     const client::gui::components::LockScreenPtr& lock = nullptr,
                     const std::shared_ptr<platform::display::DisplayObjectContainer>& parent = nullptr) = 0;
    // Takes the lock overlay off the display, keeping the reference.
    virtual void removeLocker() = 0;
    virtual int MessageId() const = 0;
    virtual void setMessageId(int messageId) = 0;
    virtual int MessageType() const = 0;
};

} // namespace forms::winform
