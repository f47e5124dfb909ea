#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include <memory>
#include <string>

namespace client::interfaces::chat {
class IChatServices;
}

namespace client::interfaces::chatGUI {

// The contract of an outside chat component. The component is also an event dispatcher (it
// raises "chatUserList") and a display clip, which the chat GUI service places and shows.
class IChat {
public:
    virtual ~IChat() = default;

    // The only way the component talks to the server; set before configure.
    virtual void ChatService(const std::shared_ptr<chat::IChatServices>& service) = 0;
    // With connect true the component enters the configured room at once.
    virtual void configure(const std::shared_ptr<model::ChatConfigModel>& configModel, bool connect) = 0;
    // Shows the messages of a chat message event.
    virtual void showMessage(const platform::events::EventPtr& messages) = 0;
    virtual void showChatWindow() = 0;
    virtual void hideChatWindow() = 0;
    virtual bool ChatIsVisible() const = 0;
    virtual void viewSwitched(const std::string& view) = 0;
    // Enters the room the configuration's ChatRoomName names.
    virtual void connectChat() = 0;
    virtual void disconnectChat() = 0;
    // The size mode in use: one of the Minimized and Maximized records of the configuration's
    // views, or none.
    virtual const model::ChatResizeModel* SizeMode() const = 0;
    // Back to the unconnected state, so that a later connectChat connects again.
    virtual void resetChat() = 0;
    virtual void playerInformationUpdate(const platform::ObjectPtr& gamePlayers) = 0;
};

} // namespace client::interfaces::chatGUI
