/*
 * Sets up a chat in two stages, with the chat GUI service in between. When a chat component loads,
 * its configuration is filled in and sent out with CONFIGURE_CHAT_GUI_SERVICE; the component joins
 * the placeholder only when CHAT_GUI_SERVICE_READY comes back. The configuration object is created
 * once in the constructor and shared with the set-up model. Each stage is a virtual method, as is
 * each style, so a game can replace one without touching the rest.
 */
#include "mvc/games/common/mvc/view/mediators/CommonChatMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;
using client::interfaces::chatGUI::model::ChatResizeModel;

namespace {
constexpr const char* CHAT_FONT = "Myriad Pro";
constexpr const char* CHAT_LOCALIZATION_PATH =
    "Components/resources/net/lumora/online/live/components/chat/localization/";

// Both window sizes come from here, so they share the input, slide-out and spam settings and
// differ only in user list and rectangle.
ChatResizeModel resized(bool userList, double x, double y, double width, double height) {
    ChatResizeModel size;
    size.InputEnabled = true;
    size.UserListEnabled = userList;
    size.ResizeEnabled = false;
    size.SlideOutEnabled = true;
    size.SpamTimeInterval = 3000;
    size.SpamNumberOfMessages = 3;
    size.Size = {x, y, width, height};
    return size;
}
} // namespace

CommonChatMediator::CommonChatMediator()
    : _chatConfig(std::make_shared<client::interfaces::chatGUI::model::ChatConfigModel>()) {}

void CommonChatMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    _logger->fine("CommonChatMediator handleAction invoked. actionId = " + actionId);
    // The ready action is used up here; all others, the loading of the component among them, go to
    // the base class, which calls componentLoaded.
    if (actionId == CommonActionsCreator::CHAT_GUI_SERVICE_READY) {
        chatConfigured();
        return;
    }
    CommonComponentMediator::handleAction(actionId, model, injectedData);
}

void CommonChatMediator::componentLoaded(const platform::display::DisplayObjectPtr& component) {
    auto chat = std::dynamic_pointer_cast<client::interfaces::chatGUI::IChat>(component);
    // Other components are ignored, and a chat taken earlier stays in use.
    if (!chat) {
        return;
    }
    _chat = std::move(chat);
    // The base version is not called, because it would add the component to the placeholder right
    // away, before the service has set the chat up.
    _component = component;
    // The configuration has to be complete before configureChat sends it out.
    createChatConfiguration();
    configureChat();
}

void CommonChatMediator::createChatConfiguration() {
    _logger->fine("chat room NAME: " + _chatRoomName.value_or("null"));
    // A reference to the shared object, so what is written here is what configureChat passes on. A
    // later load fills the same object again.
    auto& config = *_chatConfig;
    config.ChatRoomName = _chatRoomName;
    config.PresencesEnabled = true;
    config.SittingPlayersOptionAvailable = false;
    config.PrivateMessagesInPublicChannelAvailable = false;
    config.InputFieldStyle = getStyle1ChatConfig();
    config.HistoryStyle = getStyle2ChatConfig();
    config.UserListStyle = getStyle3ChatConfig();
    // The window fields are read now, so changing them afterwards has no effect until another chat
    // loads. By default the small window is 250 wide without a user list, the large one 336 wide
    // with it, and both are 300 high.
    _minimizedSize =
        resized(false, CHAT_WINDOW_X_POS, CHAT_WINDOW_Y_POS, CHAT_WINDOW_WIDTH, CHAT_WINDOW_HEIGHT);
    _maximizedSize = resized(true, CHAT_WINDOW_MAXIMIZED_X_POS, CHAT_WINDOW_Y_POS,
                             CHAT_WINDOW_MAXIMIZED_WIDTH, CHAT_WINDOW_HEIGHT);
    // The view needs its name and both sizes before it is added and made the default below.
    _chatView.Name = _viewName;
    _chatView.DefaultMinimized = true;
    _chatView.Minimized = _minimizedSize;
    _chatView.Maximized = _maximizedSize;
    config.CustomFontStyle_1 = getCustomFontStyle1();
    config.CustomFontStyle_2 = getCustomFontStyle2();
    config.CustomFontStyle_3 = getCustomFontStyle3();
    config.CustomBackgroundColor_1 = getBackgroundStyle1();
    config.CustomBackgroundColor_2 = getBackgroundStyle2();
    config.CustomBackgroundColor_3 = getBackgroundStyle3();
    config.AddChatView(_viewName, _chatView);
    config.DefaultView = _chatView;
    config.LocalizationLanguage = "en";
    config.LocalizationClassName = "chat";
    config.LocalizationFilePath = CHAT_LOCALIZATION_PATH;
    _logger->fine("ChatConfigModel configured.");
}

void CommonChatMediator::configureChat() {
    auto setUp = std::make_shared<models::CommonChatLoadingConfigModel>(_chatConfig);
    setUp->ComponentRef = _chat;
    setUp->InitialVisibility = true;
    setUp->ConnectWhenLoaded = true;
    // Without a views factory the request is dropped silently, and the chat stays out of the
    // placeholder until a ready action arrives.
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(CommonActionsCreator::CONFIGURE_CHAT_GUI_SERVICE, setUp);
    }
}

void CommonChatMediator::chatConfigured() {
    // A ready action that comes before the chat, or after destroy has released the placeholder,
    // does nothing and is not remembered.
    if (!_gui || !_component) {
        return;
    }
    // The offset is cleared so that the chat sits at the placeholder's origin.
    _component->setX(0);
    _component->setY(0);
    _gui->addChild(_component);
}

// The three text styles and the first background style take _initialBackgroundColor, so a game
// that changes this field before the chat loads recolours all four. The getters run on each load,
// not in the constructor, so overrides take effect.
CommonChatMediator::ChatStyle CommonChatMediator::getStyle1ChatConfig() const {
    return {14, CHAT_FONT, _initialBackgroundColor, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getStyle2ChatConfig() const {
    return {16, CHAT_FONT, _initialBackgroundColor, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getStyle3ChatConfig() const {
    return {16, CHAT_FONT, _initialBackgroundColor, 0};
}
// The custom font styles differ only in their first value, 14, 18 or 22, and do not follow
// _initialBackgroundColor.
CommonChatMediator::ChatStyle CommonChatMediator::getCustomFontStyle1() const {
    return {14, CHAT_FONT, 0, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getCustomFontStyle2() const {
    return {18, CHAT_FONT, 0, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getCustomFontStyle3() const {
    return {22, CHAT_FONT, 0, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getBackgroundStyle1() const {
    return {14, CHAT_FONT, _initialBackgroundColor, 0};
}
// This background and the next are fixed colours; changing them takes an override.
CommonChatMediator::ChatStyle CommonChatMediator::getBackgroundStyle2() const {
    return {14, CHAT_FONT, 0xFFFFFF, 0};
}
CommonChatMediator::ChatStyle CommonChatMediator::getBackgroundStyle3() const {
    return {14, CHAT_FONT, 0xD5C094, 0};
}

} // namespace games::common::mvc::view::mediators
