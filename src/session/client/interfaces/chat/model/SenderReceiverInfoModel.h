#pragma once

#include "platform/Object.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The records of the chat service. Addresses are plain texts: a user by name, a room by name, a
// user in a room as the room's name, "/" and the user's name. Received texts are plain text.
namespace client::interfaces::chat::model {

class SenderReceiverInfoModel : public platform::Object {
public:
    std::string From;
    std::string To;
    std::string className() const override { return "SenderReceiverInfoModel"; }
};

class PresenceModel : public SenderReceiverInfoModel {
public:
    std::string Type;
    std::string Reason;

    // Absent until the first group is added.
    const std::optional<std::vector<std::string>>& GroupTypes() const { return _groupTypes; }
    void addGroupType(const std::string& groupType) {
        if (!_groupTypes) {
            _groupTypes.emplace();
        }
        _groupTypes->push_back(groupType);
    }
    bool isInGroup(const std::string& groupType) const {
        return _groupTypes &&
               std::find(_groupTypes->begin(), _groupTypes->end(), groupType) != _groupTypes->end();
    }

    std::string className() const override { return "PresenceModel"; }

private:
    std::optional<std::vector<std::string>> _groupTypes;
};
using PresenceModelPtr = std::shared_ptr<PresenceModel>;

class ChatMessageModel : public SenderReceiverInfoModel {
public:
    // The message's text; decoded, plain text, once the message event is raised.
    std::string Data;
    std::string className() const override { return "ChatMessageModel"; }
};
using ChatMessageModelPtr = std::shared_ptr<ChatMessageModel>;

class ChatRoomModel : public platform::Object {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::string className() const override { return "ChatRoomModel"; }
};

class ChatRoomsModel : public SenderReceiverInfoModel {
public:
    std::vector<std::shared_ptr<ChatRoomModel>> ChatRooms;
    std::string className() const override { return "ChatRoomsModel"; }
};

class UserListModel : public SenderReceiverInfoModel {
public:
    const std::vector<std::string>& UserList() const { return _userList; }
    void addUser(const std::string& name) { _userList.push_back(name); }
    std::string className() const override { return "UserListModel"; }

private:
    std::vector<std::string> _userList;
};

class UserInfoModel : public SenderReceiverInfoModel {
public:
    const std::map<std::string, std::string>& UserInfoParams() const { return _params; }
    // A repeated name keeps the last value.
    void addUserInfoParam(const std::string& name, const std::string& value) { _params[name] = value; }
    std::string className() const override { return "UserInfoModel"; }

private:
    std::map<std::string, std::string> _params;
};

class CustomPropertiesModel : public SenderReceiverInfoModel {
public:
    const std::map<std::string, std::string>& CustomProperties() const { return _properties; }
    // A repeated name keeps the last value.
    void addCustomPropertyItem(const std::string& name, const std::string& value) {
        _properties[name] = value;
    }
    std::string className() const override { return "CustomPropertiesModel"; }

private:
    std::map<std::string, std::string> _properties;
};

class CautionUserResponseModel : public SenderReceiverInfoModel {
public:
    std::string User;
    std::string Status;
    std::string CautionId;
    std::string className() const override { return "CautionUserResponseModel"; }
};

} // namespace client::interfaces::chat::model
