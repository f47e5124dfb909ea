#pragma once

#include "client/interfaces/chatGUI/IChat.h"
#include "client/interfaces/chatGUI/model/ChatConfigModel.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>

namespace client::interfaces::chatGUI {

// The chat GUI service, which hosts an outside chat component.
class IChatGUIServices : public virtual platform::events::EventDispatcher {
public:
    // Connects the component to a chat service (of the game's connection, or of a connection of
    // its own to the chat server), places, configures and shows it, then calls back.
    virtual void configureChat(const std::shared_ptr<model::ChatConfigModel>& configModel,
                               const std::optional<model::ChatExternalServerInfo>& chatServer,
                               std::function<void()> callBack, const std::shared_ptr<IChat>& component,
                               bool initialVisibility = true, bool connectWhenLoaded = true) = 0;
    virtual void showChatWindow() = 0;
    virtual void hideChatWindow() = 0;
};

} // namespace client::interfaces::chatGUI
