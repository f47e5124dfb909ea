#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

#include <cstdint>

namespace client::general::msg {

// The server's push that withdraws an announcement.
class CancelAnnouncementMsg : public GeneralServiceMsg {
public:
    static constexpr const char* CANCEL_ANNOUNCEMENT_MESSAGE_TYPE = "CancelAnnouncement";
    static constexpr const char* CANCEL_ANNOUNCEMENT_MESSAGE_TYPE_ID = "Id";

    explicit CancelAnnouncementMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
    // The push written as a "Request"; an id of 0 or below writes no command.
    explicit CancelAnnouncementMsg(std::int32_t id);

    // 0 without an "Id", -1 when the command cannot be read.
    std::int32_t getAnnouncementId() const;
};

} // namespace client::general::msg
