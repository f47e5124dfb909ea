/*
 * Declares one class for each of these commands, holding the element and value names it reads and
 * a getter for its model. ChatServicesProtocolManager chooses the class by its message type
 * constant, and ChatServices calls the getter to build the matching event.
 */
#pragma once

#include "livetable/client/chat/msg/ChatServiceMsg.h"

#include <memory>

// The chat commands that the server sends and the client only reads. Each getter gives a new
// model, or none after "Error parsing XML: " and the error at SEVERE.
namespace client::chat::msg {

// The getter reads the command anew at each call and gives a separate model, so a caller that
// needs one shared model should keep the first.
class ChatRoomsMsg : public ChatServiceMsg {
public:
    // Also the key of this class in the protocol manager's table, so it has to match the element
    // name the server sends.
    static constexpr const char* CHAT_ROOMS_MESSAGE_TYPE = "ChatRooms";
    static constexpr const char* CHAT_ROOM = "ChatRoom";
    static constexpr const char* ID = "Id";
    static constexpr const char* NAME = "Name";

    // Explicit, so that a bare XML node is not silently turned into a message where one is
    // expected.
    explicit ChatRoomsMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    // Children of other names than "ChatRoom" are ignored; a room without a number has Id 0.
    std::shared_ptr<interfaces::chat::model::ChatRoomsModel> getChatRoomsModel() const;
};

// Takes one name from each "User" child; other children are ignored.
class UserListMsg : public ChatServiceMsg {
public:
    static constexpr const char* USER_LIST_MESSAGE_TYPE = "UserList";
    static constexpr const char* USER = "User";
    static constexpr const char* USERNAME = "Username";

    explicit UserListMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    std::shared_ptr<interfaces::chat::model::UserListModel> getUserListModel() const;
};

// Carries details of a user as name and value pairs, both kept as text and not interpreted here.
class UserInfoMsg : public ChatServiceMsg {
public:
    static constexpr const char* USER_INFO_MESSAGE_TYPE = "UserInfo";
    static constexpr const char* USER_INFO_PARAM = "UserInfoParam";
    static constexpr const char* NAME = "Name";
    static constexpr const char* VALUE = "Value";

    explicit UserInfoMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    std::shared_ptr<interfaces::chat::model::UserInfoModel> getUserInfoModel() const;
};

// Pairs as in UserInfoMsg, but the two classes are unrelated, so that ChatServices can tell them
// apart by a cast.
class CustomPropertiesMsg : public ChatServiceMsg {
public:
    static constexpr const char* CUSTOM_PROPERTIES_MESSAGE_TYPE = "CustomProperties";
    static constexpr const char* CUSTOM_PROPERTY = "CustomProperty";
    static constexpr const char* NAME = "Name";
    static constexpr const char* VALUE = "Value";

    explicit CustomPropertiesMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    std::shared_ptr<interfaces::chat::model::CustomPropertiesModel> getCustomPropertiesModel() const;
};

class CautionUserResponseMsg : public ChatServiceMsg {
public:
    static constexpr const char* CAUTION_USER_RESPONSE_MESSAGE_TYPE = "CautionUserResponse";
    // Names a value of the command itself here, whereas in UserListMsg the same word names the
    // child elements.
    static constexpr const char* USER = "User";
    static constexpr const char* CAUTION_ID = "CautionId";
    static constexpr const char* STATUS = "Status";

    explicit CautionUserResponseMsg(const platform::xml::Node& command) : ChatServiceMsg(command) {}

    std::shared_ptr<interfaces::chat::model::CautionUserResponseModel> getCautionUserResponseModel() const;
};

} // namespace client::chat::msg
