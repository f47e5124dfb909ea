/*
 * Reads five kinds of received chat commands into models. Each getter works the same way: inside
 * guardedRead it fetches the command, fills a new model with sender and receiver through
 * getSenderAndReceiver, and adds the command's own data. Four of them walk the child elements of
 * one name; the caution response takes its values from the command itself.
 */
#include "livetable/client/chat/msg/ChatRoomsMsg.h"

#include "session/client/general/msg/ReadingRules.h"

namespace client::chat::msg {

namespace model = interfaces::chat::model;
using general::msg::ReadingRules;

std::shared_ptr<model::ChatRoomsModel> ChatRoomsMsg::getChatRoomsModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = receivedCommand();
        auto rooms = std::make_shared<model::ChatRoomsModel>();
        // The model is passed by reference and filled in place, so it has to exist before this
        // call.
        getSenderAndReceiver(command, *rooms);
        for (const auto& element : command.elements(CHAT_ROOM)) {
            auto room = std::make_shared<model::ChatRoomModel>();
            room->Id = ReadingRules::wholeNumber(text(element, ID));
            room->Name = text(element, NAME);
            rooms->ChatRooms.push_back(room);
        }
        return rooms;
    });
}

std::shared_ptr<model::UserListModel> UserListMsg::getUserListModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = receivedCommand();
        auto users = std::make_shared<model::UserListModel>();
        getSenderAndReceiver(command, *users);
        // Without any matching child the loop does not run, and the caller gets a model with no
        // users added; no model at all means a failed read.
        for (const auto& element : command.elements(USER)) {
            users->addUser(text(element, USERNAME));
        }
        return users;
    });
}

std::shared_ptr<model::UserInfoModel> UserInfoMsg::getUserInfoModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = receivedCommand();
        auto info = std::make_shared<model::UserInfoModel>();
        getSenderAndReceiver(command, *info);
        for (const auto& element : command.elements(USER_INFO_PARAM)) {
            // Parameters are added in the order of the command, and a repeated name is passed on
            // again; what becomes of it is up to the model.
            info->addUserInfoParam(text(element, NAME), text(element, VALUE));
        }
        return info;
    });
}

std::shared_ptr<model::CustomPropertiesModel> CustomPropertiesMsg::getCustomPropertiesModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = receivedCommand();
        auto properties = std::make_shared<model::CustomPropertiesModel>();
        getSenderAndReceiver(command, *properties);
        for (const auto& element : command.elements(CUSTOM_PROPERTY)) {
            // Same shape as the user info above, but with its own child element name, so neither
            // getter picks up the other's entries.
            properties->addCustomPropertyItem(text(element, NAME), text(element, VALUE));
        }
        return properties;
    });
}

std::shared_ptr<model::CautionUserResponseModel> CautionUserResponseMsg::getCautionUserResponseModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = receivedCommand();
        auto response = std::make_shared<model::CautionUserResponseModel>();
        // There is no loop here, because a response concerns one user and one caution.
        response->User = text(command, USER);
        response->CautionId = text(command, CAUTION_ID);
        response->Status = text(command, STATUS);
        getSenderAndReceiver(command, *response);
        return response;
    });
}

} // namespace client::chat::msg
