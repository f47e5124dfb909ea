#pragma once

#include "platform/Object.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::localization {
class ILocalizationServices;
}

namespace client::interfaces::chatGUI::model {

// The look of one part of the chat window.
struct ChatStyleConfigModel {
    double FontSize = 14;
    std::string FontName = "Myriad Pro";
    std::uint32_t BackgroundColor = 0;
    std::uint32_t FontColor = 0;
};

// One size of a chat view and what the window offers in it.
struct ChatResizeModel {
    bool InputEnabled = false;
    bool UserListEnabled = false;
    bool ResizeEnabled = false;
    bool SlideOutEnabled = false;
    platform::display::Rectangle Size;
    std::int32_t InputMaxChars = 200;
    std::int32_t SpamTimeInterval = 3000;
    std::int32_t SpamNumberOfMessages = 3;
};

// A named chat view with its minimised and maximised sizes.
struct ChatViewModel {
    std::string Name;
    ChatResizeModel Minimized;
    ChatResizeModel Maximized;
    bool DefaultMinimized = false;
};

// The configuration of a chat component.
class ChatConfigModel : public platform::Object {
public:
    void AddChatView(const std::string& viewName, const ChatViewModel& view) { ChatViews[viewName] = view; }
    std::string className() const override { return "ChatConfigModel"; }

    std::optional<std::string> ChatRoomName;
    bool PresencesEnabled = true;
    bool SittingPlayersOptionAvailable = false;
    bool PrivateMessagesInPublicChannelAvailable = false;
    std::int32_t HistoryLength = 200;
    ChatStyleConfigModel InputFieldStyle;
    ChatStyleConfigModel HistoryStyle;
    ChatStyleConfigModel UserListStyle;
    ChatStyleConfigModel CustomFontStyle_1;
    ChatStyleConfigModel CustomFontStyle_2;
    ChatStyleConfigModel CustomFontStyle_3;
    ChatStyleConfigModel CustomBackgroundColor_1;
    ChatStyleConfigModel CustomBackgroundColor_2;
    ChatStyleConfigModel CustomBackgroundColor_3;
    std::map<std::string, ChatViewModel> ChatViews;
    std::optional<ChatViewModel> DefaultView;
    std::string LocalizationLanguage = "en";
    std::string LocalizationClassName = "chat";
    std::string LocalizationFilePath;
    std::shared_ptr<localization::ILocalizationServices> LocalizationService;
};

// A chat server of its own, apart from the game's connection.
struct ChatExternalServerInfo {
    std::string server;
    std::int32_t port = 0;
    std::int32_t contentId = 0;
    std::int32_t configuredContentId = 0;
};

} // namespace client::interfaces::chatGUI::model
