#pragma once

#include "client/interfaces/content/IAnnouncements.h"
#include "client/interfaces/general/model/AnnouncementModel.h"
#include "platform/events/Event.h"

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
        // Shows the announcement's text as a message of that type and level; the text is plain.
        std::function<void(const general::model::AnnouncementModel&, int messageType, int level)> showPopup;
        std::function<void(const platform::events::EventPtr&)> reportDone;
    };

    explicit ContentAnnouncements(Hooks hooks);

    void handleAnnouncementEvent(const platform::events::EventPtr& event);
    void handleCancelAnnouncement(const general::model::AnnouncementModel& model);
    void handleSetAnnouncement(const general::model::AnnouncementModelPtr& model);
    void handlePopUpAnnouncement(const general::model::AnnouncementModel& model);

    std::shared_ptr<IAnnouncements> AnnouncementGui;
    general::model::AnnouncementModelPtr AnnouncementData;

private:
    Hooks _hooks;
};

} // namespace client::interfaces::content
