/*
 * Writes and reads the id of a withdrawn announcement. Only ids above 0 are written, which leaves
 * 0 and -1 free as results of getAnnouncementId() for a missing id and an unreadable command.
 */
#include "session/client/general/msg/CancelAnnouncementMsg.h"

#include "session/client/general/msg/ReadingRules.h"

#include <optional>

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.CancelAnnouncementMsg");
    return *instance;
}

} // namespace

CancelAnnouncementMsg::CancelAnnouncementMsg(std::int32_t id) {
    // Returns before newCommand, so for 0 or -3 neither a command nor its id and type are added.
    if (id <= 0) {
        return;
    }
    auto command = newCommand(CANCEL_ANNOUNCEMENT_MESSAGE_TYPE);
    command.setAttribute(CANCEL_ANNOUNCEMENT_MESSAGE_TYPE_ID, std::to_string(id));
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

std::int32_t CancelAnnouncementMsg::getAnnouncementId() const {
    // The stated return type makes the result an optional, which is empty after a failed read and
    // so stays distinct from a parsed 0.
    const auto id = guardedRead(logger(), [this]() -> std::optional<std::int32_t> {
        const auto value = ReadingRules::wholeNumber(
            text(commandElement(CANCEL_ANNOUNCEMENT_MESSAGE_TYPE), CANCEL_ANNOUNCEMENT_MESSAGE_TYPE_ID));
        logger().fine("Parsed id is: " + std::to_string(value));
        return value;
    });
    return id.value_or(-1);
}

} // namespace client::general::msg
