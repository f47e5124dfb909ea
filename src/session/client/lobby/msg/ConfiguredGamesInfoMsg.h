#pragma once

#include "session/client/interfaces/lobby/model/GameInfoModel.h"
#include "session/client/lobby/msg/LobbyServiceMsg.h"

#include <memory>
#include <optional>
#include <vector>

namespace client::lobby::msg {

// The server's configured games: a "GameInfoList", a "GameTypeList" or both.
class ConfiguredGamesInfoMsg : public LobbyServiceMsg {
public:
    static constexpr const char* CONFIGURED_GAMES_INFO_MESSAGE_TYPE = "ConfiguredGamesInfo";
    static constexpr const char* GAME_INFO_LIST_MESSAGE_TYPE = "GameInfoList";
    static constexpr const char* GAME_TYPE_LIST_MESSAGE_TYPE = "GameTypeList";

    explicit ConfiguredGamesInfoMsg(const platform::xml::Node& command) : LobbyServiceMsg(command) {}

    // The list children of the answer, in document order.
    std::vector<platform::xml::Node> lists() const;
    // One game per child of the game list, whatever its name; none when it cannot be read.
    static std::optional<std::vector<std::shared_ptr<interfaces::lobby::model::GameInfoModel>>>
    getGameInfoListModels(const platform::xml::Node& list);
    static std::optional<std::vector<std::shared_ptr<interfaces::lobby::model::GameTypeModel>>>
    getGameTypeListModels(const platform::xml::Node& list);
};

} // namespace client::lobby::msg
