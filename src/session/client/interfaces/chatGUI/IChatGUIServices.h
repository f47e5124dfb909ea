#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/chatGUI/IChat.h"
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::chatGUI {

// The chat GUI service, which hosts an outside chat component: hands it a chat service (of the
// game's connection, or of a connection of its own to a separate chat server), configures,
// places and shows it, enters and leaves rooms through it and passes its "chatUserList" on.
class IChatGUIServices : public virtual platform::events::EventDispatcher {
public:
    using ExternalServer = std::optional<model::ChatExternalServerInfo>;

    // Asks the GUI service to load the chat component into destMovie and sets it up once loaded.
    virtual void loadChat(const std::shared_ptr<model::ChatConfigModel>& configModel,
                          const ExternalServer& chatServer, std::function<void()> callback,
                          const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie,
                          bool initialVisibility = true, bool connectWhenLoaded = true) = 0;
    // Sets up a component that is already loaded; without a separate chat server the callback
    // has run when this returns.
    virtual void configureChat(const std::shared_ptr<model::ChatConfigModel>& configModel,
                               const ExternalServer& chatServer, std::function<void()> callBack,
                               const std::shared_ptr<IChat>& component, bool initialVisibility = true,
                               bool connectWhenLoaded = true) = 0;
    virtual void showChatWindow() = 0;
    virtual void hideChatWindow() = 0;
    virtual bool ChatIsVisible() const = 0;
    // Whether the component is connected to its room.
    virtual bool IsConfigured() const = 0;
    // False resets the component's connection.
    virtual void IsConfigured(bool value) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> getChatMC() const = 0;
    // Stores the room in the configuration and, unless connected, connects.
    virtual void enterChat(const std::string& chatRoomName) = 0;
    virtual void leaveChat() = 0;
    virtual void viewSwitched(const std::string& view) = 0;
    // The component shows the minimised size of the view named "sideview".
    virtual bool IsMinimized() const = 0;
    virtual void stopContent() = 0;
    virtual void UpdateWithUserInformationFromContent(const platform::ObjectPtr& gamePlayers) = 0;
};

} // namespace client::interfaces::chatGUI
