/*
 * Reads the status text of the session command into a new record, inside guardedRead.
 */
#include "session/client/general/msg/SessionStatusMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SessionStatusMsg");
    return *instance;
}

} // namespace

interfaces::general::model::SessionStatusModelPtr SessionStatusMsg::getSessionStatusModel() const {
    return guardedRead(logger(), [this] {
        auto model = std::make_shared<interfaces::general::model::SessionStatusModel>();
        // No value is checked or translated here, so users of the record must expect any text,
        // including an empty one.
        model->status = text(commandElement(SESSION_STATUS_MESSAGE_TYPE), SESSION_STATUS_STATUS);
        return model;
    });
}

} // namespace client::general::msg
