/*
 * Declares the chat GUI service, which stands between the game and a chat component made
 * elsewhere. Callers hand over a configuration through loadChat or configureChat and then steer
 * the chat through the remaining calls, which act on the one component held. The set-up may finish
 * later than the call that started it, so the settings, the component and the second connection
 * are kept as fields until their turn comes.
 */
#pragma once

#include "foundation/client/service/BaseService.h"
#include "foundation/client/service/ServiceFactoryCreator.h"
#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/chat/IChatServices.h"
#include "session/client/interfaces/chatGUI/IChatGUIServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::chatGUI {

// The chat GUI service of a factory: hosts an outside chat component. A separate chat server
// is reached over a connection of its own, only when the server is the game connection's host
// or one that the start parameter "allowedGameHosts" lists; that connection and the listener
// on the component end with stopContent.
class ChatGUIServices : public service::BaseService,
                        public interfaces::chatGUI::IChatGUIServices,
                        public interfaces::gui::IDisplayDrawing {
    // Private, so that construction goes through create although std::make_shared needs a public
    // constructor. loadChat relies on it: shared_from_this works only on an object held by a
    // shared_ptr.
    struct Passkey {};

public:
    static inline const std::string CHAT_COMPONENT = "CHAT";
    static inline const std::string SIDE_VIEW = "sideview";

    static std::shared_ptr<ChatGUIServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);
    ChatGUIServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);
    ~ChatGUIServices() override;

    void loadChat(const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
                  const ExternalServer& chatServer, std::function<void()> callback,
                  const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie,
                  bool initialVisibility = true, bool connectWhenLoaded = true) override;
    // Takes a component that already exists, where loadChat first has one loaded; with a null
    // component it only stores the settings.
    void configureChat(const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
                       const ExternalServer& chatServer, std::function<void()> callBack,
                       const std::shared_ptr<interfaces::chatGUI::IChat>& component,
                       bool initialVisibility = true, bool connectWhenLoaded = true) override;
    void showChatWindow() override;
    void hideChatWindow() override;
    bool ChatIsVisible() const override;
    bool IsConfigured() const override { return _connected; }
    void IsConfigured(bool value) override;
    std::shared_ptr<platform::display::DisplayObject> getChatMC() const override;
    void enterChat(const std::string& chatRoomName) override;
    void leaveChat() override;
    void viewSwitched(const std::string& view) override;
    bool IsMinimized() const override;
    void stopContent() override;
    void UpdateWithUserInformationFromContent(const platform::ObjectPtr& gamePlayers) override;

    // A loaded child that is a chat component is set up; any other is ignored.
    void componentLoaded(const platform::display::DisplayObjectPtr& child) override;
    void handleChatUsersListEvent(const platform::events::EventPtr& event);

    std::string className() const override { return "ChatGUIServices"; }

private:
    void store(const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
               const ExternalServer& chatServer, std::function<void()> callback, bool initialVisibility,
               bool connectWhenLoaded);
    void setUp(const std::shared_ptr<interfaces::chatGUI::IChat>& component);
    bool serverAllowed(const std::string& server) const;
    void openSecondConnection(const interfaces::chatGUI::model::ChatExternalServerInfo& server);
    void secondConnectionOpened(const platform::events::EventPtr& event);
    void finishSetUp();
    void closeSecondConnection();

    // Null until a component is set up and again after stopContent, so the public calls test it
    // before use.
    std::shared_ptr<interfaces::chatGUI::IChat> _chat;
    std::shared_ptr<interfaces::gui::IGuiServices> _guiService;
    std::shared_ptr<interfaces::chat::IChatServices> _chatService;
    // Shared with the caller; enterChat writes the room name into this same object.
    std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel> _configModel;
    // Empty means that the chat uses _chatService of the existing connection.
    ExternalServer _externalChatServer;
    std::function<void()> _callback;
    bool _initialVisibility = true;
    bool _connectWhenLoaded = true;
    // Tells whether the chat was asked to connect, not whether a connection is up; enterChat
    // connects only while it is false, and leaveChat disconnects only while it is true.
    bool _connected = false;
    std::unique_ptr<service::ServiceFactoryCreator> _creator;
    // The second connection's factory; null while the existing connection serves the chat or the
    // second is still opening.
    std::shared_ptr<interfaces::service::IServiceFactory> _chatServiceFactory;
    platform::events::Subscriptions _componentListeners;
    // Separate from the component's listeners, because it ends at the first event while those last
    // until the component is replaced or dropped.
    platform::events::Subscriptions _creatorListeners;
};

} // namespace client::chatGUI
