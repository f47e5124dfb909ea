/*
 * Turns received chat commands into typed events that listeners tell apart by their type string.
 * Events for a single command share the ChatModelEvent template, which stores the model at
 * construction and offers no way to replace it; each subclass fixes the type constant and adds a
 * getter with a telling name over the same pointer. Presences and chat messages work differently:
 * their events are created empty, and the raiser fills the public vectors before dispatching, so
 * one event can carry a whole batch.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/chat/model/SenderReceiverInfoModel.h"

#include <memory>
#include <vector>

// The events of the chat service. They are raised on the service itself with Timestamp 0 and
// reach no logic; a single-command event is without its model when the command could not be
// read.
namespace client::interfaces::chat::event {

// An event of one received command, carrying its model.
template <typename Model> class ChatModelEvent : public client::event::BaseEvent {
public:
    // A null model is accepted and stored as it is, so an event can still be raised when there is
    // nothing to carry.
    explicit ChatModelEvent(const char* type, std::shared_ptr<Model> model)
        : BaseEvent(type), _model(std::move(model)) {}

    // The reference points into the event; copy the shared_ptr to keep the model after the event
    // is gone, and test it for null before use.
    const std::shared_ptr<Model>& model() const { return _model; }
    // No constructor takes this, so whoever raises the event assigns it afterwards.
    platform::ObjectPtr correlation;

private:
    std::shared_ptr<Model> _model;
};

class ChatRoomsEvent : public ChatModelEvent<model::ChatRoomsModel> {
public:
    static constexpr const char* CHAT_ROOMS = "chatRooms";
    explicit ChatRoomsEvent(std::shared_ptr<model::ChatRoomsModel> model)
        : ChatModelEvent(CHAT_ROOMS, std::move(model)) {}
    // The inherited function model() does not hide the namespace here, because a name before :: is
    // looked up only among namespaces, types and templates.
    const std::shared_ptr<model::ChatRoomsModel>& chatRoomsModel() const { return model(); }
    std::string className() const override { return "ChatRoomsEvent"; }
};

class UserListEvent : public ChatModelEvent<model::UserListModel> {
public:
    static constexpr const char* USER_LIST = "userList";
    explicit UserListEvent(std::shared_ptr<model::UserListModel> model)
        : ChatModelEvent(USER_LIST, std::move(model)) {}
    const std::shared_ptr<model::UserListModel>& userListModel() const { return model(); }
    std::string className() const override { return "UserListEvent"; }
};

class CautionUserResponseEvent : public ChatModelEvent<model::CautionUserResponseModel> {
public:
    static constexpr const char* CAUTION_USER_RESPONSE = "cautionUserResponse";
    explicit CautionUserResponseEvent(std::shared_ptr<model::CautionUserResponseModel> model)
        : ChatModelEvent(CAUTION_USER_RESPONSE, std::move(model)) {}
    const std::shared_ptr<model::CautionUserResponseModel>& cautionUserResponseModel() const {
        return model();
    }
    std::string className() const override { return "CautionUserResponseEvent"; }
};

class UserInfoEvent : public ChatModelEvent<model::UserInfoModel> {
public:
    static constexpr const char* USER_INFO = "userInfo";
    explicit UserInfoEvent(std::shared_ptr<model::UserInfoModel> model)
        : ChatModelEvent(USER_INFO, std::move(model)) {}
    const std::shared_ptr<model::UserInfoModel>& userInfoModel() const { return model(); }
    std::string className() const override { return "UserInfoEvent"; }
};

class CustomPropertiesEvent : public ChatModelEvent<model::CustomPropertiesModel> {
public:
    static constexpr const char* CUSTOM_PROPERTIES = "customProperties";
    explicit CustomPropertiesEvent(std::shared_ptr<model::CustomPropertiesModel> model)
        : ChatModelEvent(CUSTOM_PROPERTIES, std::move(model)) {}
    const std::shared_ptr<model::CustomPropertiesModel>& customPropertiesModel() const { return model(); }
    std::string className() const override { return "CustomPropertiesEvent"; }
};

// All presences of one incoming message, command by command.
class PresenceReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* PRESENCE_RECEIVED = "presenceReceived";
    PresenceReceivedEvent() : BaseEvent(PRESENCE_RECEIVED) {}
    // A handler must loop: three commands with one presence each give one event with three
    // entries, in the order they were added.
    std::vector<model::PresenceModelPtr> presences;
    platform::ObjectPtr correlation;
    std::string className() const override { return "PresenceReceivedEvent"; }
};

// All chat messages of one incoming message, command by command, their texts decoded.
class ChatMessageReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* CHAT_MESSAGE_RECEIVED = "chatMessageReceived";
    ChatMessageReceivedEvent() : BaseEvent(CHAT_MESSAGE_RECEIVED) {}
    // Listeners share these records through the pointers, so a change made by one is seen by the
    // next.
    std::vector<model::ChatMessageModelPtr> messages;
    platform::ObjectPtr correlation;
    std::string className() const override { return "ChatMessageReceivedEvent"; }
};

} // namespace client::interfaces::chat::event
