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
    std::uint32_t BackgroundColor = 0x000000;
    std::uint32_t FontColor = 0x000000;
};

// The colours of the online and offline status.
struct ChatStatusStyleConfigModel {
    std::uint32_t OnlineColor = 0x1B8421;
    std::uint32_t OfflineColor = 0xB2301A;
};

// One size of a chat view and what the window offers in it.
struct ChatResizeModel {
    bool InputEnabled = false;
    bool UserListEnabled = false;
    bool ResizeEnabled = false;
    // Placement and size of the window; x and y place the component at set-up.
    platform::display::Rectangle Size;
    bool SlideOutEnabled = false;
    std::int32_t InputMaxChars = 200;
    double SpamTimeInterval = 3000;
    std::int32_t SpamNumberOfMessages = 3;
};

// A named chat view with its minimised and maximised sizes.
struct ChatViewModel {
    std::string Name;
    ChatResizeModel Minimized;
    ChatResizeModel Maximized;
    bool DefaultMinimized = false;
};

// The configuration of a chat component. The chat GUI service reads only the room, the views and
// the skin; the rest is carried for the component.
class ChatConfigModel : public platform::Object {
public:
    void AddChatView(const std::string& viewName, const ChatViewModel& view) { ChatViews[viewName] = view; }
    // None for a name never set.
    const ChatViewModel* GetChatView(const std::string& viewName) const {
        const auto found = ChatViews.find(viewName);
        return found == ChatViews.end() ? nullptr : &found->second;
    }
    std::string className() const override { return "ChatConfigModel"; }

    std::optional<std::string> ChatRoomName;
    ChatStyleConfigModel InputFieldStyle;
    ChatStyleConfigModel HistoryStyle;
    ChatStyleConfigModel UserListStyle;
    // Required by the set-up.
    std::optional<ChatViewModel> DefaultView;
    std::map<std::string, ChatViewModel> ChatViews;
    std::int32_t HistoryMaxLines = 200;
    ChatStyleConfigModel CustomFontStyle_1;
    ChatStyleConfigModel CustomFontStyle_2;
    ChatStyleConfigModel CustomFontStyle_3;
    ChatStyleConfigModel CustomBackgroundColor_1;
    ChatStyleConfigModel CustomBackgroundColor_2;
    ChatStyleConfigModel CustomBackgroundColor_3;
    ChatStatusStyleConfigModel StatusBackgroundStyle;
    bool PresencesEnabled = true;
    bool ShowPrivateInPublicEnabled = true;
    bool ShowSittingPlayersOnly = false;
    bool SittingPlayersOptionAvailable = false;
    bool PrivateMessagesInPublicChannelAvailable = false;
    std::shared_ptr<platform::List> userInfos;
    std::shared_ptr<localization::ILocalizationServices> LocalizationService;
    bool IsOM = false;
    bool isLiveGame = false;
    // The server decides who deals; nobody is the dealer by default.
    bool IsDealer = false;
    // Empty for none.
    std::string SkinName;
    std::string LocalizationClassName = "chat";
    std::string LocalizationLanguage = "en";
    std::string LocalizationFilePath;
};

// A chat server of its own, apart from the game's connection.
struct ChatExternalServerInfo {
    std::string server;
    std::int32_t port = 0;
    std::int32_t configuredContentId = 0;
    std::int32_t contentId = 0;

    // From a content's chat server text "host:port": the port is the whole number at the start
    // of the text after the first ":", 0 when there is none; none for an empty text.
    // The ids are kept when they are whole numbers of 32 bits, else 0.
    static std::optional<ChatExternalServerInfo> fromText(const std::string& text, double contentId,
                                                          double configuredContentId);
    // The form the log lines show.
    std::string toString() const;
};

} // namespace client::interfaces::chatGUI::model
