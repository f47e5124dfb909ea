#pragma once

#include "host/client/interfaces/content/IAnnouncements.h"
#include "platform/events/Event.h"
#include "session/client/interfaces/general/model/AnnouncementModel.h"

#include <functional>
#include <memory>

namespace client::interfaces::content {

// The base content's handling of the server's announcements: general and cancel ones go to the
// announcement bar, pop-ups to the message box unless a message of a higher level is up.
class ContentAnnouncements {
public:
    struct Hooks {
        // The level of the visible message, -1 when none is visible.
        std::function<int()> lastMessageLevel;
        // Shows the announcement's text as a message of that type and level, the text plain;
        // gives the message's id.
        std::function<int(const general::model::AnnouncementModel&, int messageType, int level)> showPopup;
        // Doubles the shown message's clip in size, centred for the content's main clip.
        std::function<void(int messageId)> enlargePopup;
        std::function<void(const platform::events::EventPtr&)> reportDone;
    };

    explicit ContentAnnouncements(Hooks hooks);

    void handleAnnouncementEvent(const platform::events::EventPtr& event);
    void handleCancelAnnouncement(const general::model::AnnouncementModel& model);
    void handleSetAnnouncement(const general::model::AnnouncementModelPtr& model);
    // An enlarged pop-up (isOM) is for a table shown at half its size; no caller asks for one.
    void handlePopUpAnnouncement(const general::model::AnnouncementModel& model, bool isOM = false);

    std::shared_ptr<IAnnouncements> AnnouncementGui;
    general::model::AnnouncementModelPtr AnnouncementData;

private:
    Hooks _hooks;
};

} // namespace client::interfaces::content
