/*
 * Converts between an announcement record and its command in both directions. The constructor
 * writes the record's fields as attributes and finishes with the command id and type;
 * getAnnouncementModel reads the same attributes inside guardedRead. Both use the same name
 * constants, so changing one changes what is written and what is read.
 */
#include "session/client/general/msg/SetAnnouncementMsg.h"

#include "foundation/client/util/Utils.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SetAnnouncementMsg");
    return *instance;
}

} // namespace

SetAnnouncementMsg::SetAnnouncementMsg(const interfaces::general::model::AnnouncementModel& record) {
    auto command = newCommand(SET_ANNOUNCEMENT_MESSAGE_TYPE);
    if (record.Id > 0) {
        command.setAttribute(SET_ANNOUNCEMENT_MESSAGE_TYPE_ID, std::to_string(record.Id));
    }
    command.setAttribute(SET_ANNOUNCEMENT_MESSAGE_TYPE_CONFIGURED_CONTENET_ID, record.ConfiguredContentId);
    command.setAttribute(SET_ANNOUNCEMENT_MESSAGE_TYPE_TYPE, record.Type);
    command.setAttribute(SET_ANNOUNCEMENT_MESSAGE_TYPE_STYLE, record.Style);
    command.setAttribute(SET_ANNOUNCEMENT_MESSAGE_TYPE_TEXT, record.Text);
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

interfaces::general::model::AnnouncementModelPtr SetAnnouncementMsg::getAnnouncementModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(SET_ANNOUNCEMENT_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::general::model::AnnouncementModel>();
        // A command without the attribute gives 0, which fits the constructor leaving out ids of 0
        // and below: an id of -3 is not written and reads back as 0.
        model->Id = ReadingRules::wholeNumber(text(command, SET_ANNOUNCEMENT_MESSAGE_TYPE_ID));
        model->ConfiguredContentId = text(command, SET_ANNOUNCEMENT_MESSAGE_TYPE_CONFIGURED_CONTENET_ID);
        model->Type = text(command, SET_ANNOUNCEMENT_MESSAGE_TYPE_TYPE);
        model->Style = text(command, SET_ANNOUNCEMENT_MESSAGE_TYPE_STYLE);
        // Only this direction decodes: a text of "50%25" is read as "50%", while the constructor
        // writes its text as given.
        model->Text = util::Utils::preformUnescape(text(command, SET_ANNOUNCEMENT_MESSAGE_TYPE_TEXT));
        return model;
    });
}

} // namespace client::general::msg
