/*
 * Builds the chat requests and reads back presences and chat messages. A sending constructor opens
 * its command element under the envelope, gives it the command id and type, and appends one child
 * per model; the three query commands carry no children. The readers walk the children of the
 * received command inside guardedRead, so a failed read gives none instead of a partial list.
 */
#include "livetable/client/chat/msg/PresencesMsg.h"

#include "foundation/client/util/ServerText.h"

#include <stdexcept>

namespace client::chat::msg {

namespace model = interfaces::chat::model;

namespace {

// Throws on a null entry. The callers are constructors, so a list of three whose second entry is
// null yields no command at all, not one with a single child.
template <typename Model> const Model& required(const std::shared_ptr<Model>& entry) {
    if (!entry) {
        throw std::invalid_argument("a missing entry cannot be sent");
    }
    return *entry;
}

} // namespace

PresencesMsg::PresencesMsg(const std::vector<model::PresenceModelPtr>& presences) {
    auto command = newCommand(PRESENCES_MESSAGE_TYPE);
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
    for (const auto& entry : presences) {
        const auto& presence = required(entry);
        auto element = command.appendElement("Presence");
        element.setAttribute(TYPE, presence.Type);
        element.setAttribute(REASON, presence.Reason);
        addSenderAndReceiver(element, presence.From, presence.To);
        // A presence without group types is treated as an empty list and gets no group children.
        for (const auto& group : presence.GroupTypes().value_or(std::vector<std::string>{})) {
            element.appendElement(GROUP).setAttribute(GROUP_NAME, group);
        }
    }
}

std::optional<std::vector<model::PresenceModelPtr>> PresencesMsg::getPresences() const {
    return guardedRead(readerLog(), [this] {
        std::vector<model::PresenceModelPtr> presences;
        for (const auto& element : receivedCommand().elements()) {
            auto presence = std::make_shared<model::PresenceModel>();
            getSenderAndReceiver(element, *presence);
            presence->Type = text(element, TYPE);
            presence->Reason = text(element, REASON);
            // Unlike the outer loop, this one takes only children with the group name.
            for (const auto& group : element.elements(GROUP)) {
                presence->addGroupType(text(group, GROUP_NAME));
            }
            presences.push_back(presence);
        }
        // A command without children gives an empty list, which callers can tell from none.
        return std::optional(presences);
    });
}

ChatMessagesMsg::ChatMessagesMsg(const std::vector<model::ChatMessageModelPtr>& messages) {
    auto command = newCommand(MESSAGES_MESSAGE_TYPE);
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
    for (const auto& entry : messages) {
        const auto& message = required(entry);
        auto element = command.appendElement(MESSAGE);
        // Escaping happens only on this sending side; getChatMessages does not undo it.
        element.setAttribute(DATA, util::ServerText::escape(message.Data));
        addSenderAndReceiver(element, message.From, message.To);
    }
}

std::optional<std::vector<model::ChatMessageModelPtr>> ChatMessagesMsg::getChatMessages() const {
    return guardedRead(readerLog(), [this] {
        std::vector<model::ChatMessageModelPtr> messages;
        for (const auto& element : receivedCommand().elements()) {
            auto message = std::make_shared<model::ChatMessageModel>();
            message->Data = text(element, DATA);
            getSenderAndReceiver(element, *message);
            messages.push_back(message);
        }
        return std::optional(messages);
    });
}

GetChatroomsMsg::GetChatroomsMsg() {
    addCommandIdAndType(newCommand(GET_CHAT_ROOMS_MESSAGE_TYPE), MESSAGE_TYPE_COMPLEX_REQUEST);
}

GetUserListMsg::GetUserListMsg() {
    addCommandIdAndType(newCommand(GET_USER_LIST_MESSAGE_TYPE), MESSAGE_TYPE_COMPLEX_REQUEST);
}

GetUserInfoMsg::GetUserInfoMsg(const std::optional<std::string>& user) {
    auto command = newCommand(GET_USER_INFO_MESSAGE_TYPE);
    // The attribute is written even without a user, so the command has the same shape either way.
    command.setAttribute(USER, textOrNull(user));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::chat::msg
