#pragma once

#include "session/client/interfaces/lobby/model/LaunchContentModel.h"
#include "session/client/lobby/msg/LobbyServiceMsg.h"

#include <memory>

namespace client::lobby::msg {

// Asks the server to launch a content: "ContentId", "ConfiguredContentId", "ContentGroupId" and
// "OnlyForFake", then the command attributes; answered by "ContentLaunchConfiguration".
class LaunchContentMsg : public LobbyServiceMsg {
public:
    static constexpr const char* LAUNCH_GAME_MESSAGE_TYPE = "LaunchContent";
    static constexpr const char* LAUNCH_GAME_CONTENT_ID = "ContentId";
    static constexpr const char* LAUNCH_GAME_CONFIGURED_CONTENT_ID = "ConfiguredContentId";
    static constexpr const char* LAUNCH_GAME_GROUP_CONTENT_ID = "ContentGroupId";
    static constexpr const char* LAUNCH_GAME_ONLY_FOR_FAKE = "OnlyForFake";

    // Throws for a missing model.
    explicit LaunchContentMsg(const std::shared_ptr<interfaces::lobby::model::LaunchContentModel>& model);
};

// Asks for the configured games and game types; answered by "ConfiguredGamesInfo".
class GetConfiguredGamesInfoMsg : public LobbyServiceMsg {
public:
    static constexpr const char* GET_CONFIGURED_GAMES_INFO_MESSAGE_TYPE = "GetConfiguredGamesInfo";

    GetConfiguredGamesInfoMsg() {
        addCommandIdAndType(newCommand(GET_CONFIGURED_GAMES_INFO_MESSAGE_TYPE), MESSAGE_TYPE_COMPLEX_REQUEST);
    }
};

} // namespace client::lobby::msg
