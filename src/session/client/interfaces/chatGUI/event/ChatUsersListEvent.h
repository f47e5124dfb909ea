#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"

#include <memory>

namespace client::interfaces::chatGUI::event {

// The chat component's list of the users in its room, passed on by the chat GUI service.
class ChatUsersListEvent : public platform::events::Event {
public:
    static constexpr const char* CHAT_USER_LIST_EVENT = "chatUserList";

    explicit ChatUsersListEvent(std::shared_ptr<platform::List> chatUsers, bool bubbles = false,
                                bool cancelable = false)
        : Event(CHAT_USER_LIST_EVENT, bubbles, cancelable), chatUsers(std::move(chatUsers)) {}

    // A new event of the same type carrying the same list.
    std::shared_ptr<ChatUsersListEvent> clone() const {
        return std::make_shared<ChatUsersListEvent>(chatUsers);
    }

    std::shared_ptr<platform::List> chatUsers;

    std::string className() const override { return "ChatUsersListEvent"; }
};

} // namespace client::interfaces::chatGUI::event
