#pragma once

#include "livetable/client/chat/msg/ChatServiceMsg.h"

#include <string>
#include <vector>

// The chat commands that the client sends, the first two also read when the server pushes them.
namespace client::chat::msg {

// Presences: joining and leaving rooms, bans and voice.
class PresencesMsg : public ChatServiceMsg {
public:
    static constexpr const char* PRESENCES_MESSAGE_TYPE = "Presences";
    static constexpr const char* TYPE = "Type";
    static constexpr const char* REASON = "Reason";
    static constexpr const char* GROUP = "Group";
    static constexpr const char* GROUP_NAME = "Name";

    // One "Presence" per model, in list order; a request.
    explicit PresencesMsg(const std::vector<interfaces::chat::model::PresenceModelPtr>& presences);
    explicit PresencesMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    // Every child element is one presence, whatever its name; none after a failed read.
    std::optional<std::vector<interfaces::chat::model::PresenceModelPtr>> getPresences() const;
};

// Chat messages, to a room or to one user in a room.
class ChatMessagesMsg : public ChatServiceMsg {
public:
    static constexpr const char* MESSAGES_MESSAGE_TYPE = "Messages";
    static constexpr const char* MESSAGE = "Message";
    static constexpr const char* DATA = "Data";

    // One "Message" per model, in list order, its text escaped; a request.
    explicit ChatMessagesMsg(const std::vector<interfaces::chat::model::ChatMessageModelPtr>& messages);
    explicit ChatMessagesMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    // Every child element is one message, whatever its name, its text as it came; none after a
    // failed read.
    std::optional<std::vector<interfaces::chat::model::ChatMessageModelPtr>> getChatMessages() const;
};

// A request for the room list.
class GetChatroomsMsg : public ChatServiceMsg {
public:
    static constexpr const char* GET_CHAT_ROOMS_MESSAGE_TYPE = "GetChatRooms";
    GetChatroomsMsg();
};

// A request for the user list.
class GetUserListMsg : public ChatServiceMsg {
public:
    static constexpr const char* GET_USER_LIST_MESSAGE_TYPE = "GetUserList";
    GetUserListMsg();
};

// A request for one user's information.
class GetUserInfoMsg : public ChatServiceMsg {
public:
    static constexpr const char* GET_USER_INFO_MESSAGE_TYPE = "GetUserInfo";
    static constexpr const char* USER = "User";
    // An absent user is written as "null".
    explicit GetUserInfoMsg(const std::optional<std::string>& user);
};

} // namespace client::chat::msg
