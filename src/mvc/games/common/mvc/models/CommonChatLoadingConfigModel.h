#pragma once

#include "platform/Object.h"
#include "session/client/interfaces/chatGUI/IChat.h"
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include <memory>
#include <optional>

namespace games::common::mvc::models {

// The set-up of a chat component as it passes from the chat view through the logics and the
// content and back.
class CommonChatLoadingConfigModel : public platform::Object {
public:
    explicit CommonChatLoadingConfigModel(
        std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel> config)
        : ChatConfigModelInstance(std::move(config)) {}
    std::string className() const override { return "CommonChatLoadingConfigModel"; }

    std::shared_ptr<client::interfaces::chatGUI::model::ChatConfigModel> ChatConfigModelInstance;
    std::shared_ptr<client::interfaces::chatGUI::IChat> ComponentRef;
    bool InitialVisibility = false;
    bool ConnectWhenLoaded = false;
    std::optional<client::interfaces::chatGUI::model::ChatExternalServerInfo> ChatExternalServer;
};

} // namespace games::common::mvc::models
