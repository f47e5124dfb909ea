/*
 * Hosts a chat component and connects it to a chat service. loadChat and configureChat both store
 * the settings first and end in setUp, the former by way of componentLoaded once the component is
 * there. From there the chat gets either the existing factory's chat service at once or, for an
 * allowed external server, the service of a second factory when its creation event arrives. Both
 * paths meet in finishSetUp, which configures the component and runs the callback. Afterwards
 * enterChat and leaveChat switch the connection, guarded by _connected.
 */
#include "livetable/client/chatGUI/ChatGUIServices.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/transport/TransportServiceInfo.h"
#include "foundation/client/service/ServiceFactoryCreatedAndInitializedEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/HostList.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "session/client/interfaces/chatGUI/event/ChatUsersListEvent.h"

namespace client::chatGUI {

namespace {

using interfaces::chatGUI::event::ChatUsersListEvent;
using interfaces::chatGUI::model::ChatExternalServerInfo;
using service::ServiceFactoryCreatedAndInitializedEvent;

// Named by the chat service's package, as the chat's log configuration expects.
logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.chat.ChatGUIServices");
    return *instance;
}

} // namespace

std::shared_ptr<ChatGUIServices>
ChatGUIServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    return std::make_shared<ChatGUIServices>(Passkey{}, serviceFactory);
}

ChatGUIServices::ChatGUIServices(Passkey,
                                 const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {
    if (serviceFactory) {
        _guiService = serviceFactory->getGuiServices();
        _chatService = serviceFactory->getChatService();
    }
}

ChatGUIServices::~ChatGUIServices() {
    closeSecondConnection();
}

// The values wait here because componentLoaded receives nothing but the child. A later call
// replaces them all, even for a component that is still being loaded.
void ChatGUIServices::store(const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
                            const ExternalServer& chatServer, std::function<void()> callback,
                            bool initialVisibility, bool connectWhenLoaded) {
    _configModel = configModel;
    _callback = std::move(callback);
    _connectWhenLoaded = connectWhenLoaded;
    _initialVisibility = initialVisibility;
    _externalChatServer = chatServer;
}

void ChatGUIServices::loadChat(
    const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
    const ExternalServer& chatServer, std::function<void()> callback,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie, bool initialVisibility,
    bool connectWhenLoaded) {
    store(configModel, chatServer, std::move(callback), initialVisibility, connectWhenLoaded);
    // A GUI service that was not there at construction is asked for once more; without one the
    // callback is not run.
    if (!_guiService) {
        auto factory = Factory();
        _guiService = factory ? factory->getGuiServices() : nullptr;
    }
    if (!_guiService) {
        logger().severe("No GUI service to load the chat with");
        return;
    }
    platform::ObjectPtr request;
    // Without a model or a skin name the request is the plain component name; with one, a
    // ComponentLoadModel pairs the name with the skin.
    const std::string skin = configModel ? configModel->SkinName : std::string();
    if (!skin.empty()) {
        logger().fine("Loading chat with skin " + skin);
        request = std::make_shared<interfaces::gui::ComponentLoadModel>(CHAT_COMPONENT, skin);
    } else {
        request = std::make_shared<platform::Text>(CHAT_COMPONENT);
    }
    _guiService->loadComponents(
        {request}, std::dynamic_pointer_cast<interfaces::gui::IDisplayDrawing>(shared_from_this()),
        destMovie);
}

void ChatGUIServices::configureChat(
    const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
    const ExternalServer& chatServer, std::function<void()> callBack,
    const std::shared_ptr<interfaces::chatGUI::IChat>& component, bool initialVisibility,
    bool connectWhenLoaded) {
    store(configModel, chatServer, std::move(callBack), initialVisibility, connectWhenLoaded);
    setUp(component);
}

void ChatGUIServices::componentLoaded(const platform::display::DisplayObjectPtr& child) {
    if (auto chat = std::dynamic_pointer_cast<interfaces::chatGUI::IChat>(child)) {
        setUp(chat);
    }
}

// Binds the component and chooses its connection. A refused server leaves the component held but
// unconfigured, and the callback is not run.
void ChatGUIServices::setUp(const std::shared_ptr<interfaces::chatGUI::IChat>& component) {
    if (!component) {
        return;
    }
    _chat = component;
    // Cleared first, so that a replaced component's user lists are no longer passed on and the
    // same component set up twice is not heard twice.
    _componentListeners.clear();
    if (auto dispatcher = std::dynamic_pointer_cast<platform::events::EventDispatcher>(component)) {
        _componentListeners.add(
            *dispatcher, ChatUsersListEvent::CHAT_USER_LIST_EVENT,
            [this](const platform::events::EventPtr& event) { handleChatUsersListEvent(event); });
    }
    if (!_externalChatServer) {
        logger().fine("_externalChatServer is null, proceeding with existing connection");
        _chat->ChatService(_chatService);
        finishSetUp();
        return;
    }
    logger().fine("_externalChatServer is not null, connecting to server: " +
                  _externalChatServer->toString());
    if (!serverAllowed(_externalChatServer->server)) {
        // The server names the chat host; a host the operator did not allow gets no connection.
        logger().severe("The chat server " + _externalChatServer->server + " is not an allowed game host");
        return;
    }
    openSecondConnection(*_externalChatServer);
}

// Compares the name as an exact string with the host of the game connection, then looks it up in
// the start parameter's list. With no factory, transport or data, only the list decides.
bool ChatGUIServices::serverAllowed(const std::string& server) const {
    if (auto factory = Factory()) {
        auto transport = factory->getTransportService();
        auto data = transport ? transport->getData() : nullptr;
        if (data && data->server() == server) {
            return true;
        }
    }
    const auto parameters = params::MobileParameter::getParams();
    return params::HostList::contains(
        params::HostList::parse(parameters ? parameters->get("allowedGameHosts") : std::nullopt), server);
}

void ChatGUIServices::openSecondConnection(const ChatExternalServerInfo& server) {
    closeSecondConnection();
    auto transportInfo = std::make_shared<transport::TransportServiceInfo>();
    transportInfo->server(server.server);
    transportInfo->port(server.port);
    _creator = std::make_unique<service::ServiceFactoryCreator>(
        transportInfo, server.contentId, server.configuredContentId,
        settings::VariableHolder::getInstance().loginId(), -1, -1, std::nullopt);
    // The listener is added before CreateAndInitializeSF, because an event raised during that call
    // would otherwise be missed. The creator is a member so that it outlives this method.
    _creatorListeners.add(*_creator, ServiceFactoryCreatedAndInitializedEvent::CREATED_AND_INITIALIZED,
                          [this](const platform::events::EventPtr& event) { secondConnectionOpened(event); });
    _creator->CreateAndInitializeSF();
}

// Ends the subscription at the first event, so the set-up runs once per connection. An event of
// another type or without a factory leaves the chat unconfigured. The creator is kept, since it is
// still dispatching this event.
void ChatGUIServices::secondConnectionOpened(const platform::events::EventPtr& event) {
    _creatorListeners.clear();
    auto opened = std::dynamic_pointer_cast<ServiceFactoryCreatedAndInitializedEvent>(event);
    _chatServiceFactory = opened ? opened->CreatedServiceFactory() : nullptr;
    if (!_chat || !_chatServiceFactory) {
        return;
    }
    _chat->ChatService(_chatServiceFactory->getChatService());
    finishSetUp();
}

void ChatGUIServices::finishSetUp() {
    // Without a default view there is no size mode to read, so neither configure nor the callback
    // runs.
    if (!_configModel || !_configModel->DefaultView) {
        logger().severe("The chat configuration has no default view: the chat is not set up");
        return;
    }
    const auto& view = *_configModel->DefaultView;
    const auto& sizeMode = view.DefaultMinimized ? view.Minimized : view.Maximized;
    // Null when the component is not a display object; it is then configured without being placed
    // or shown.
    auto clip = getChatMC();
    if (clip) {
        clip->setX(sizeMode.Size.x);
        clip->setY(sizeMode.Size.y);
    }
    _chat->configure(_configModel, _connectWhenLoaded);
    if (_connectWhenLoaded) {
        logger().fine("configuring chat");
        _connected = true;
    } else {
        logger().fine("delaying chat configuration");
    }
    if (clip) {
        clip->setVisible(_initialVisibility);
    }
    // Run from a copy: the callback may call stopContent, which clears _callback and would destroy
    // the function while it is running.
    if (_callback) {
        auto callback = _callback;
        callback();
    }
}

void ChatGUIServices::showChatWindow() {
    if (!_chat) {
        logger().warning("chat is null, cannot show window. ");
        return;
    }
    _chat->showChatWindow();
}

void ChatGUIServices::hideChatWindow() {
    if (_chat) {
        _chat->hideChatWindow();
    }
}

bool ChatGUIServices::ChatIsVisible() const {
    return _chat && _chat->ChatIsVisible();
}

// Setting false also resets the component; setting true only changes the flag and connects
// nothing.
void ChatGUIServices::IsConfigured(bool value) {
    if (!value && _chat) {
        _chat->resetChat();
    }
    _connected = value;
}

std::shared_ptr<platform::display::DisplayObject> ChatGUIServices::getChatMC() const {
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(_chat);
}

void ChatGUIServices::enterChat(const std::string& chatRoomName) {
    if (!_configModel) {
        logger().severe("Chat config model is null. Cannot enter chatroom");
        return;
    }
    // Written before connecting, as connectChat takes no room name. While already connected, the
    // new name is stored but no reconnection follows, so moving to another room needs leaveChat
    // first.
    _configModel->ChatRoomName = chatRoomName;
    if (_chat && !_connected) {
        _chat->connectChat();
        _connected = true;
    } else {
        logger().warning("IChat null or already configured, ignorring configure");
    }
}

// Keeps the component, the model and any second connection, so a later enterChat can connect
// again.
void ChatGUIServices::leaveChat() {
    if (_chat && _connected) {
        _chat->disconnectChat();
        _connected = false;
    } else {
        logger().warning("IChat null or not connected, ignorring leave");
    }
}

void ChatGUIServices::viewSwitched(const std::string& view) {
    if (_chat) {
        _chat->viewSwitched(view);
    }
}

bool ChatGUIServices::IsMinimized() const {
    const auto* sideView = _configModel ? _configModel->GetChatView(SIDE_VIEW) : nullptr;
    // Compares addresses, not contents: the component must be using the very size mode object
    // inside this model's side view, so an equal copy does not count as minimized.
    return _chat && sideView && _chat->SizeMode() == &sideView->Minimized;
}

void ChatGUIServices::stopContent() {
    _callback = nullptr;
    _componentListeners.clear();
    _chat = nullptr;
    closeSecondConnection();
}

// Changes nothing when nothing is open. It closes only the transport of the factory that the
// creator delivered. Listeners are dropped before the creator they are attached to.
void ChatGUIServices::closeSecondConnection() {
    _creatorListeners.clear();
    _creator.reset();
    if (_chatServiceFactory) {
        if (auto transport = _chatServiceFactory->getTransportService()) {
            transport->close();
        }
        _chatServiceFactory = nullptr;
    }
}

void ChatGUIServices::UpdateWithUserInformationFromContent(const platform::ObjectPtr& gamePlayers) {
    if (!gamePlayers) {
        return;
    }
    if (!_chat) {
        logger().fine("Chat is null, user information were not updated.");
        return;
    }
    _chat->playerInformationUpdate(gamePlayers);
}

void ChatGUIServices::handleChatUsersListEvent(const platform::events::EventPtr& event) {
    if (auto users = std::dynamic_pointer_cast<ChatUsersListEvent>(event)) {
        // Passes on a clone, because the component is still dispatching the original.
        dispatchEvent(users->clone());
    }
}

} // namespace client::chatGUI
