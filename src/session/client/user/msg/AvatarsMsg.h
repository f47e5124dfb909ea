#pragma once

#include "session/client/interfaces/general/model/PlayerModel.h"
#include "session/client/interfaces/user/model/AvatarsModel.h"
#include "session/client/user/msg/UserServiceMsg.h"

#include <memory>
#include <vector>

namespace client::user::msg {

// The avatar catalogue: "PredefinedAvatar" children and "PredefinedAvatarPartType" children, each
// type with its "Id", "Name" and "PredefinedAvatarPart" children.
class AvatarsMsg : public UserServiceMsg {
public:
    static constexpr const char* AVATARS_MESSAGE_TYPE = "Avatars";

    explicit AvatarsMsg(const platform::xml::Node& command) : UserServiceMsg(command) {}

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::user::model::AvatarsModel> getAvatarsModel() const;
};

// The players at a table, pushed by the server.
class GamePlayersMsg : public UserServiceMsg {
public:
    static constexpr const char* GAME_PLAYER_MESSAGE_TYPE = "GamePlayers";

    explicit GamePlayersMsg(const platform::xml::Node& command) : UserServiceMsg(command) {}

    // One player per "Player" child in document order; none when the push cannot be read.
    std::optional<std::vector<interfaces::general::model::PlayerModelPtr>> getPlayerList() const;
};

} // namespace client::user::msg
