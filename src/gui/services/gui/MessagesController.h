#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/forms/winForm/WinForm.h"
#include "platform/display/Point.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>

namespace services::gui {

// Decides which popup is on screen: at most one, a request below the level of the shown one is
// refused, any other replaces it (there is no queue). Numbers, sizes and places each popup and
// turns the form's result into the request's callback.
class MessagesController {
public:
    static constexpr int REFUSED = -2;

    MessagesController();
    ~MessagesController();
    MessagesController(const MessagesController&) = delete;
    MessagesController& operator=(const MessagesController&) = delete;

    // The new popup's id (0 to 9), or REFUSED.
    int showMessage(const client::interfaces::gui::ConfigFormModelPtr& request,
                    const std::shared_ptr<forms::winform::WinForm>& form);
    // -1 hides whichever popup is visible, another id only the popup of that id.
    void hideMessage(int messageId = -1);
    int generateNewId();
    int LastMessageid() const { return _lastMessageId; }
    std::shared_ptr<forms::winform::WinForm> VisibleMessageRef() const { return _visibleForm; }

    // The top-left corner that centres a box of that size on the stage, or in a parent clip
    // scaled by the stage scale.
    static platform::display::Point calculateWindowPosition(double formHeight, double formWidth,
                                                            bool hasParentMC = false);

private:
    void placeForm(const client::interfaces::gui::ConfigFormModel& request);
    void putLockBeneath(const client::interfaces::gui::ConfigFormModel& request,
                        const std::shared_ptr<platform::display::DisplayObjectContainer>& target);
    void onFormClosed(const platform::events::EventPtr& event);

    std::shared_ptr<forms::winform::WinForm> _visibleForm;
    client::gui::components::LockScreenPtr _visibleLock;
    std::optional<platform::events::ListenerId> _closedListener;
    int _lastMessageId = 0;
};

} // namespace services::gui
