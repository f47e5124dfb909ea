/*
 * Turns a message type into a popup level with one stateless switch.
 */
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"

namespace client::interfaces::gui {

using enums::MessageTypes;

int MessageLevelsEnum::getLevelFromType(int type) {
    switch (type) {
    case MessageTypes::PLAIN_MESSAGE:
        return GAME_MESSAGE;
    case MessageTypes::QUESTION_MESSAGE:
        return NOTIFICATION;
    // Both share level 5, so a warning outranks a question, which gets 3.
    case MessageTypes::ERROR_MESSAGE:
    case MessageTypes::WARNING_MESSAGE:
        return ERROR;
    case MessageTypes::INFORMATION_MESSAGE:
        return SERVER_MESSAGE;
    // An unlisted type gets 7, the highest level.
    default:
        return FATAL_ERROR;
    }
}

} // namespace client::interfaces::gui
