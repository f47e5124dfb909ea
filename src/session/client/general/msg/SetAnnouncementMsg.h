#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/AnnouncementModel.h"

namespace client::general::msg {

// The server's push of an announcement.
class SetAnnouncementMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE = "SetAnnouncement";
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE_ID = "Id";
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE_CONFIGURED_CONTENET_ID = "ConfiguredContentId";
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE_TYPE = "Type";
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE_STYLE = "Style";
    static constexpr const char* SET_ANNOUNCEMENT_MESSAGE_TYPE_TEXT = "Text";

    explicit SetAnnouncementMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
    // The push written as a "Request", its text unchanged; "Id" only for an id above 0.
    explicit SetAnnouncementMsg(const interfaces::general::model::AnnouncementModel& record);

    // The text with its %-escapes decoded and one trailing blank dropped; none when the command
    // cannot be read.
    interfaces::general::model::AnnouncementModelPtr getAnnouncementModel() const;
};

} // namespace client::general::msg
