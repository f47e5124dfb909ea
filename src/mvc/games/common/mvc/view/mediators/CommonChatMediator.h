#pragma once

#include "mvc/games/common/mvc/view/mediators/CommonComponentMediator.h"
#include "session/client/interfaces/chatGUI/IChat.h"
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace games::common::mvc::view::mediators {

// Takes the chat component when it arrives, builds its configuration and starts its set-up,
// and puts the chat into its placeholder once the chat GUI service has it ready. A game's chat
// mediator changes the fields (the room name, the sizes) before a chat arrives.
class CommonChatMediator : public CommonComponentMediator {
public:
    CommonChatMediator();
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    using ChatStyle = client::interfaces::chatGUI::model::ChatStyleConfigModel;

    void componentLoaded(const platform::display::DisplayObjectPtr& component) override;
    virtual void createChatConfiguration();
    virtual void configureChat();
    virtual void chatConfigured();
    virtual ChatStyle getStyle1ChatConfig() const;
    virtual ChatStyle getStyle2ChatConfig() const;
    virtual ChatStyle getStyle3ChatConfig() const;
    virtual ChatStyle getCustomFontStyle1() const;
    virtual ChatStyle getCustomFontStyle2() const;
    virtual ChatStyle getCustomFontStyle3() const;
    virtual ChatStyle getBackgroundStyle1() const;
    virtual ChatStyle getBackgroundStyle2() const;
    virtual ChatStyle getBackgroundStyle3() const;

    std::shared_ptr<client::interfaces::chatGUI::IChat> _chat;
    double CHAT_WINDOW_WIDTH = 250;
    double CHAT_WINDOW_HEIGHT = 300;
    double CHAT_WINDOW_MAXIMIZED_WIDTH = 336;
    double CHAT_WINDOW_X_POS = 0;
    double CHAT_WINDOW_MAXIMIZED_X_POS = 0;
    double CHAT_WINDOW_Y_POS = 0;
    std::optional<std::string> _chatRoomName;
    std::string _viewName = "Global";
    std::uint32_t _initialBackgroundColor = 0xD9C79D;
    std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel> _chatConfig;
    client::interfaces::chatGUI::model::ChatViewModel _chatView;
    client::interfaces::chatGUI::model::ChatResizeModel _minimizedSize;
    client::interfaces::chatGUI::model::ChatResizeModel _maximizedSize;
};

} // namespace games::common::mvc::view::mediators
